#include "platform/content/ContentRoot.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../helpers/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An installed game reads share/prankhouse beside its bin folder, only when that holds the game's
// first scene; anywhere else (the build folder) it keeps the content it was built from.
TEST(ContentRootTest, FindsTheInstalledContentBesideTheExecutable) {
  test::TempFolder prefix;
  fs::create_directories(prefix / "share/prankhouse/scenes");
  fs::create_directories(prefix / "share/other/scenes");
  std::ofstream(prefix / "share/prankhouse/scenes/Boot.json") << "{}";
  fs::create_directories(prefix / "empty/share/prankhouse");

  struct Case {
    const char* what;
    fs::path executable;
    fs::path expected;
  };
  const Case cases[] = {
      {"games folder", prefix / "games/prankhouse", prefix / "share/prankhouse"},
      {"bin folder", prefix / "bin/prankhouse", prefix / "share/prankhouse"},
      {"no first scene", prefix / "empty/games/prankhouse", fs::path()},
      {"nothing beside", prefix / "share/prankhouse/scenes/prankhouse", fs::path()},
      {"no executable", fs::path(), fs::path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ContentRoot::InstalledBeside(c.executable), c.expected);
  }
}

TEST(ContentRootTest, TheTestsReadTheContentOfTheSourceTree) {
  EXPECT_TRUE(fs::is_regular_file(ContentRoot::Default() / "scenes" / "Boot.json"));
  EXPECT_EQ(ContentRoot::Default(), fs::path(PRANKHOUSE_CONTENT_DIR));
}

}  // namespace
}  // namespace engine
