#include "platform/prefs/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "../../helpers/ScopedEnv.h"
#include "../../helpers/TempFolder.h"
#include "platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using test::ScopedEnv;

TEST(DataDirectoryTest, PicksTheFlagThenXdgDataHomeThenHome) {
  test::TempFolder scratch;
  const std::string root = scratch.Path().string();
  struct Case {
    const char* what;
    std::optional<fs::path> flag;
    std::optional<std::string> xdg;
    fs::path expected;
  };
  const Case cases[] = {
      {"flag wins", scratch / "flagged", root + "/xdg", scratch / "flagged"},
      {"xdg when absolute", std::nullopt, root + "/xdg", scratch / "xdg" / "prankhouse"},
      {"relative xdg is ignored", std::nullopt, "relative/xdg", scratch / "home" / ".local/share/prankhouse"},
      {"empty xdg is ignored", std::nullopt, "", scratch / "home" / ".local/share/prankhouse"},
      {"no xdg", std::nullopt, std::nullopt, scratch / "home" / ".local/share/prankhouse"},
      {"empty flag is no flag", fs::path(), std::nullopt, scratch / "home" / ".local/share/prankhouse"},
  };
  ScopedEnv home("HOME", root + "/home");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const fs::path resolved = DataDirectory::Resolve(c.flag);
    EXPECT_EQ(resolved, c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST(DataDirectoryTest, ReturnsThePathAndLogsWhenItCannotBeCreated) {
  test::TempFolder scratch;
  std::ofstream(scratch / "file") << "in the way";
  const fs::path wanted = scratch / "file" / "data";

  Log::Capture log;
  EXPECT_EQ(DataDirectory::Resolve(wanted), wanted);
  EXPECT_EQ(log.Count("[error] [prefs] cannot create the data directory " + wanted.string()), 1u);
}

}  // namespace
}  // namespace engine
