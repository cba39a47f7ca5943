/*
 * Checks which folder DataDirectory::Resolve picks and that it is on disk afterwards. Each test
 * builds its paths in a temporary folder and sets the environment through ScopedEnv, so that both
 * the choice and the creation can be seen there. Two tests walk tables, one over the sources of
 * the path and one over the kinds of folder. The last puts a regular file in the way and checks
 * the returned path and the log.
 */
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
  // The fallback cases create folders below HOME, so it has to point into the scratch folder
  // before the first Resolve.
  ScopedEnv home("HOME", root + "/home");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty and an absent variable are separate cases, though both must end in the HOME
    // fallback.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    const fs::path resolved = DataDirectory::Resolve(c.flag);
    EXPECT_EQ(resolved, c.expected);
    // The test never makes these folders, so they exist only if Resolve did. The third case is the
    // first to use the HOME fallback and needs every missing parent created, .local/share
    // included; the later ones find the folder already there.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

// Settings and logs have their own XDG folders; --data-dir keeps everything in one place.
TEST(DataDirectoryTest, EachKindHasItsXdgFolderUnlessTheFlagIsGiven) {
  test::TempFolder scratch;
  const std::string root = scratch.Path().string();
  using Kind = DataDirectory::Kind;
  struct Case {
    Kind kind;
    const char* variable;
    fs::path withoutVariable;
  };
  const Case cases[] = {
      {Kind::Data, "XDG_DATA_HOME", scratch / "home" / ".local/share/prankhouse"},
      {Kind::Config, "XDG_CONFIG_HOME", scratch / "home" / ".config/prankhouse"},
      {Kind::State, "XDG_STATE_HOME", scratch / "home" / ".local/state/prankhouse"},
  };
  ScopedEnv home("HOME", root + "/home");
  // All three variables are cleared, because a value inherited from the shell running the tests
  // would replace the expected fallback.
  ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv state("XDG_STATE_HOME", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt, c.kind), c.withoutVariable);
    EXPECT_TRUE(fs::is_directory(c.withoutVariable));
    {
      // Set for these two checks only; the block's end restores it before the next kind.
      // XDG_STATE_HOME, for one, becomes root/XDG_STATE_HOME and must resolve to its prankhouse
      // subfolder, while the flag is returned as given, with nothing appended and whatever the
      // kind.
      ScopedEnv xdg(c.variable, root + "/" + c.variable);
      EXPECT_EQ(DataDirectory::Resolve(std::nullopt, c.kind), scratch / c.variable / "prankhouse");
      EXPECT_EQ(DataDirectory::Resolve(scratch / "flagged", c.kind), scratch / "flagged");
    }
  }
}

TEST(DataDirectoryTest, ReturnsThePathAndLogsWhenItCannotBeCreated) {
  test::TempFolder scratch;
  // The temporary stream closes at the end of this statement, leaving a regular file. No folder
  // can be made below a regular file, so creation fails even for root.
  std::ofstream(scratch / "file") << "in the way";
  const fs::path wanted = scratch / "file" / "data";

  Log::Capture log;
  EXPECT_EQ(DataDirectory::Resolve(wanted), wanted);
  EXPECT_EQ(log.Count("[error] [prefs] cannot create the data directory " + wanted.string()), 1u);
  EXPECT_EQ(DataDirectory::Resolve(wanted, DataDirectory::Kind::State), wanted);
  // The message depends on the kind: State speaks of the log directory, the default kind of the
  // data directory. Hence each text is counted once although both calls fail on the same path.
  EXPECT_EQ(log.Count("[error] [prefs] cannot create the log directory " + wanted.string()), 1u);
}

}  // namespace
}  // namespace engine
