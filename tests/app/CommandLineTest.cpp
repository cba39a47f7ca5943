/*
 * Feeds argument lists to ParseCommandLine and checks either the options it fills in or the
 * message it leaves in error, where an empty error means the line was accepted. The tests move
 * from single flags to flags that limit one another, then to refused lines and the usage text. No
 * parse result is shared between tests.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryFlagKind) {
  // Both ways of giving a value are mixed here: --report=- joins it with an equals sign, the
  // others take the next argument. The lone dash must come through as a value.
  const ParseResult r = ParseCommandLine({"--headless", "--frames", "60", "--report=-", "--seed", "42", "--seconds",
                                          "2.5", "--scene", "MainMenu", "--log-level", "debug", "--windowed",
                                          "800x600", "--strict-content", "--frame-time", "0.02"});
  // An assertion, not an expectation: a refused line stops the test here, before the seconds are
  // dereferenced below.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 60u);
  EXPECT_EQ(r.options.report, "-");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  EXPECT_EQ(r.options.scene, "MainMenu");
  EXPECT_EQ(r.options.logLevel, "debug");
  // One value fills two options: 800x600 is split at the x into width and height.
  EXPECT_EQ(r.options.windowWidth, 800);
  EXPECT_EQ(r.options.windowHeight, 600);
  EXPECT_TRUE(r.options.strictContent);
  EXPECT_DOUBLE_EQ(r.options.frameTime, 0.02);
}

TEST(CommandLineTest, RecordingFlags) {
  const ParseResult recorded = ParseCommandLine({"--record", "run.rec", "--clock", "2027-01-01T12:00:00Z", "--seed", "4"});
  ASSERT_EQ(recorded.error, "");
  EXPECT_EQ(recorded.options.record, std::filesystem::path("run.rec"));
  EXPECT_EQ(recorded.options.clock, "2027-01-01T12:00:00Z");
  // A replay may record again and may be windowed or stop early.
  const ParseResult replayed = ParseCommandLine({"--replay", "run.rec", "--record", "again.rec", "--frames", "9"});
  // The replay flag goes together with --record and --frames; the flags it refuses are among the
  // cases of RefusesBadCommandLines.
  ASSERT_EQ(replayed.error, "");
  EXPECT_EQ(replayed.options.replay, std::filesystem::path("run.rec"));
  EXPECT_EQ(replayed.options.record, std::filesystem::path("again.rec"));
}

TEST(CommandLineTest, BotPlaysTheLevelGiven) {
  const ParseResult r = ParseCommandLine({"--headless", "--level", "7", "--bot", "--seed", "3"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.bot);
  EXPECT_EQ(r.options.level, 7);
  // A level alone must not switch the bot on, although the bot cannot run without a level.
  EXPECT_FALSE(ParseCommandLine({"--level", "7"}).options.bot);
}

TEST(CommandLineTest, DefaultsWithoutFlags) {
  const ParseResult r = ParseCommandLine({});
  EXPECT_EQ(r.error, "");
  EXPECT_FALSE(r.options.headless);
  EXPECT_EQ(r.options.scene, "Boot");
  EXPECT_FALSE(r.options.frames);
  EXPECT_FALSE(r.help);
  EXPECT_FALSE(r.version);
}

TEST(CommandLineTest, VersionIsASwitchBesideTheOtherFlags) {
  const ParseResult r = ParseCommandLine({"--headless", "--version"});
  EXPECT_EQ(r.error, "");
  EXPECT_TRUE(r.version);
  // A switch takes no value, so even a harmless-looking =1 is an error.
  EXPECT_NE(ParseCommandLine({"--version=1"}).error, "");
}

// A replay refuses a seed, level, script or clock of its own; a recording's header already carries
// seed, level and clock start. The order on the line does not matter: --seed is tried after
// --replay, --level before it.
TEST(CommandLineTest, RefusesBadCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string fragment;
  };
  // A number followed by text, as in 12abc, is refused whole rather than read as 12, and a frame
  // time is refused both at 5 and at 0.00001. The bytes 01 and FF of the bad seed must come back
  // escaped in the message, while the valid UTF-8 letter in the unknown option is printed as it
  // stands.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--frames"}, "--frames needs N"},
      {{"--frames", "-3"}, "bad value for --frames"},
      {{"--frames", "12abc"}, "bad value for --frames"},
      {{"--seconds", "0"}, "bad value for --seconds"},
      {{"--seconds", "nan"}, "bad value for --seconds"},
      {{"--log-level", "loud"}, "bad value for --log-level"},
      {{"--windowed", "800"}, "bad value for --windowed"},
      {{"--windowed", "10x10"}, "bad value for --windowed"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"headless"}, "unknown option headless"},
      {{"--frame-time", "5"}, "bad value for --frame-time"},
      {{"--frame-time", "0.00001"}, "bad value for --frame-time"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the desktop game's window"},
      {{"--realtime", "--screenshot", "a.png"}, "--screenshot needs the desktop game's window"},
      {{"--seed=\x01\xff"}, "bad value for --seed: \\x01\\xFF"},
      {{"--headless", "--bot"}, "--bot needs --level N"},
      {{"--level", "3", "--bot", "--script", "a.script"}, "--bot and --script both drive the player"},
      {{"--caf\xc3\xa9"}, "unknown option --caf\xc3\xa9"},
      {{"--clock", "tomorrow"}, "bad value for --clock"},
      {{"--clock", "2027-01-01T12:00:00"}, "bad value for --clock"},
      {{"--replay", "run.rec", "--seed", "3"}, "cannot be used with --seed"},
      {{"--level", "7", "--replay", "run.rec"}, "cannot be used with --level"},
      {{"--replay", "run.rec", "--script", "a.script"}, "cannot be used with --script"},
      {{"--replay", "run.rec", "--clock", "2027-01-01T12:00:00Z"}, "cannot be used with --clock"},
      {{"--choose-level", "20"}, "bad value for --choose-level"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    // An accepted line fails here as well: its error is empty, so the fragment is not found in it.
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << "args[0]=" << c.args[0] << " error=" << r.error;
  }
}

TEST(CommandLineTest, ChoosingALevelLeavesItsPlayButtonToThePlayer) {
  struct Case {
    std::vector<std::string> args;
    int level;
    bool pressPlay;
  };
  // The last case gives both flags: --choose-level replaces the 4 with 0 and also takes back the
  // press of the play button. It shows too that 0 is a level that can be chosen.
  const Case cases[] = {
      {{"--level", "4"}, 4, true},
      {{"--choose-level", "1"}, 1, false},
      {{"--level", "4", "--choose-level", "0"}, 0, false},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    ASSERT_EQ(r.error, "") << c.args[0];
    EXPECT_EQ(r.options.level, c.level) << c.args[0];
    EXPECT_EQ(r.options.pressPlay, c.pressPlay) << c.args[0];
  }
}

TEST(CommandLineTest, UsageListsEveryFlag) {
  const std::string usage = Usage();
  // This list is kept by hand, so a new flag is checked only once its name is added here.
  for (const char* flag : {"--headless", "--realtime", "--scene", "--frames", "--seconds", "--report", "--seed",
                           "--data-dir", "--log-level", "--help", "--version", "--screenshot", "--windowed", "--record",
                           "--replay", "--clock", "--choose-level"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace app
