/*
 * Parses short scripts with ScriptRunner::Parse and checks the steps it produces, or the message
 * when it refuses one. No step is run here. A script holds one step to a line, and each step keeps
 * its line number so that a message can point back to it.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// One script covers many step kinds, and the checks below go by index, so a step added in the
// middle shifts those after it.
TEST(ScriptRunnerTest, ParsesEveryStepKind) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ScriptRunner::Parse("# a comment\n\nwait 1.5\nmove 0 1 2\nbutton U\nlook 5 -2\ntap \"Use Button\"\n"
                                  "key Escape  # pause\nfocus lost\nclock +90\nexpect profile.Coins >= 10\n"
                                  "expect level.outcome == \"not started\"\n"
                                  "until MainMenu\nuntil GamePlay 5\nad fail\n"
                                  "await scientist.player_distance > 12\nawait scientist.roam_point != Kitchen 90\n",
                                  "s", steps, error))
      << error;
  // Comments and blank lines make no step, so seventeen lines give fifteen steps. The count is
  // asserted because the indexing below relies on it.
  ASSERT_EQ(steps.size(), 15u);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[0].action.kind, engine::ScriptAction::Kind::Wait);
  EXPECT_EQ(steps[4].action.text, "Use Button");
  // A key step becomes the same kind of action as a button step, with the key's name as its text;
  // the trailing comment is cut off.
  EXPECT_EQ(steps[5].action.kind, engine::ScriptAction::Kind::Button);
  EXPECT_EQ(steps[5].action.text, "Escape");
  EXPECT_EQ(steps[6].kind, ScriptStep::Kind::Focus);
  EXPECT_FALSE(steps[6].focus);
  EXPECT_EQ(steps[7].kind, ScriptStep::Kind::Clock);
  EXPECT_DOUBLE_EQ(steps[7].seconds, 90);
  EXPECT_EQ(steps[8].path, "profile.Coins");
  EXPECT_EQ(steps[8].op, ">=");
  // The quotes let a value contain a space and are not part of it.
  EXPECT_EQ(steps[9].value, "not started");
  EXPECT_EQ(steps[10].kind, ScriptStep::Kind::Until);
  EXPECT_EQ(steps[10].state, "MainMenu");
  // Without a time of its own, an until step gets 30 seconds, and so does an await.
  EXPECT_DOUBLE_EQ(steps[10].seconds, 30);
  EXPECT_DOUBLE_EQ(steps[11].seconds, 5);
  EXPECT_EQ(steps[12].kind, ScriptStep::Kind::Ad);
  // The word "fail" means that the advert does not load.
  EXPECT_EQ(steps[12].ad, engine::ScriptedAd::LoadFail);
  EXPECT_EQ(steps[13].kind, ScriptStep::Kind::Await);
  EXPECT_EQ(steps[13].path, "scientist.player_distance");
  EXPECT_EQ(steps[13].op, ">");
  // The value is kept as text even when it looks like a number.
  EXPECT_EQ(steps[13].value, "12");
  EXPECT_DOUBLE_EQ(steps[13].seconds, 30);
  EXPECT_EQ(steps[14].value, "Kitchen");
  EXPECT_DOUBLE_EQ(steps[14].seconds, 90);
}

TEST(ScriptRunnerTest, StateNamesTheScreenToOpen) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ScriptRunner::Parse("state DailyReward\n", "s", steps, error)) << error;
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::State);
  EXPECT_EQ(steps[0].state, "DailyReward");
}

TEST(ScriptRunnerTest, RefusesBadStepsNamingTheLine) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // An await may end with one time in seconds, which must be above zero; a second number is
  // refused, and an expect takes no time at all. The control byte in the unknown step must come
  // back escaped in the message.
  const Case cases[] = {
      {"wait 1\nfly away\n", "s:2: unknown"},
      {"focus maybe\n", "s:1: focus takes lost or gained"},
      {"clock 5\n", "s:1: clock takes +SECONDS"},
      {"clock +x\n", "s:1: clock takes +SECONDS"},
      {"clock +1e10\n", "s:1: clock takes +SECONDS"},
      {"ju\x01mp\n", "s:1: unknown input step 'ju\\x01mp'"},
      {"expect frames ~ 3\n", "s:1: expect takes PATH OP VALUE"},
      {"expect frames\n", "s:1: expect takes PATH OP VALUE"},
      {"key\n", "s:1: key takes one key name"},
      {"await frames ~ 3\n", "s:1: await takes PATH OP VALUE [SECONDS]"},
      {"await frames > 3 0\n", "s:1: await takes PATH OP VALUE [SECONDS]"},
      {"await frames > 3 5 6\n", "s:1: await takes PATH OP VALUE [SECONDS]"},
      {"expect frames > 3 5\n", "s:1: expect takes PATH OP VALUE"},
      {"\n\nwait -1\n", "s:3:"},
      {"aim\n", "s:1: aim takes one object name"},
      {"goto Hall Door\n", "s:1: goto takes one object name"},
      {"until Lobby\n", "s:1: until takes a game state name"},
      {"until MainMenu 0\n", "s:1: until takes a game state name"},
      {"ad maybe\n", "s:1: ad takes complete, fail or timeout"},
      {"state Lobby\n", "s:1: state takes a game state name"},
      {"state SpinWheel now\n", "s:1: state takes a game state name"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(ScriptRunner::Parse(c.text, "s", steps, error)) << c.text;
    // The fragments begin with "s", the name passed to Parse, and the line, so a right message at
    // the wrong line also fails.
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " gave: " << error;
  }
}

}  // namespace
}  // namespace app
