/*
 * Checks how the bot's JSON solutions are read: a well-formed text becomes a level number and a
 * list of typed goals, and a malformed one is refused with a message naming the problem. The first
 * two tests parse text held in the test, and the last loads the real content files, so it fails
 * when a level's solution is absent or invalid.
 */
#include "bot/BotSolution.h"

#include <gtest/gtest.h>

#include "platform/content/ContentRoot.h"

namespace game {
namespace {

// Covers the optional fields as well: hide appears with and without an object, and operate with
// and without an answer.
TEST(BotSolutionTest, ReadsEveryGoalKind) {
  const std::string text = R"({"level": 4, "goals": [
    {"do": "goto", "object": "A"}, {"do": "look", "object": "B/C"}, {"do": "pickup", "object": "D"},
    {"do": "select", "slot": 1}, {"do": "use", "object": "E"}, {"do": "operate", "object": "F"},
    {"do": "throw"}, {"do": "wait", "seconds": 2.5}, {"do": "hide"}, {"do": "hide", "object": "G", "seconds": 4},
    {"do": "operate", "object": "H", "answer": "Yes"}]})";
  BotSolution s;
  std::string error;
  ASSERT_TRUE(BotSolution::Parse(text, "t.json", s, error)) << error;
  EXPECT_EQ(s.level, 4);
  // Listed in the order of the goals in the text, because they are compared index by index.
  const BotGoalKind kinds[] = {BotGoalKind::Goto,    BotGoalKind::Look,  BotGoalKind::Pickup, BotGoalKind::Select,
                               BotGoalKind::Use,     BotGoalKind::Operate, BotGoalKind::Throw, BotGoalKind::Wait,
                               BotGoalKind::Hide,    BotGoalKind::Hide,    BotGoalKind::Operate};
  // Must stop the test on a mismatch, since the loop indexes `kinds` by the goal count.
  ASSERT_EQ(s.goals.size(), std::size(kinds));
  for (size_t i = 0; i < s.goals.size(); ++i) EXPECT_EQ(s.goals[i].kind, kinds[i]) << i;
  EXPECT_EQ(s.goals[1].object, "B/C");
  EXPECT_EQ(s.goals[3].slot, 1);
  EXPECT_DOUBLE_EQ(s.goals[7].seconds, 2.5);
  // A hide without an object is valid and leaves the name empty.
  EXPECT_TRUE(s.goals[8].object.empty());
  EXPECT_EQ(s.goals[9].object, "G");
  EXPECT_EQ(s.goals[10].answer, "Yes");
  EXPECT_TRUE(s.goals[4].answer.empty());
}

TEST(BotSolutionTest, RefusesMalformedSolutions) {
  // A bad text and a piece of the message it must give; matching a piece leaves the rest of the
  // wording free.
  struct Case {
    const char* text;
    const char* fragment;
  };
  // Goals are numbered from zero, so the bad second goal is reported as "goal 1". A slot of -1
  // gets the same message as a missing one, and 9000 seconds breaks the upper limit of 600.
  const Case cases[] = {
      {"not json", "t.json: not a JSON object"},
      {R"({"goals": [{"do": "throw"}]})", "\"level\" must be a level number"},
      {R"({"level": 1, "goals": []})", "\"goals\" must be a list of at least one goal"},
      {R"({"level": 1, "goals": [{"object": "A"}]})", "goal 0: each goal is an object with \"do\""},
      {R"({"level": 1, "goals": [{"do": "throw"}, {"do": "dance"}]})", "goal 1: unknown goal \"dance\""},
      {R"({"level": 1, "goals": [{"do": "pickup"}]})", "pickup needs an \"object\""},
      {R"({"level": 1, "goals": [{"do": "use", "object": ""}]})", "\"object\" must be a name"},
      {R"({"level": 1, "goals": [{"do": "throw", "object": "A"}]})", "throw takes no object"},
      {R"({"level": 1, "goals": [{"do": "select"}]})", "select needs a \"slot\""},
      {R"({"level": 1, "goals": [{"do": "select", "slot": -1}]})", "select needs a \"slot\""},
      {R"({"level": 1, "goals": [{"do": "wait"}]})", "wait needs \"seconds\""},
      {R"({"level": 1, "goals": [{"do": "use", "object": "A", "answer": "Yes"}]})", "for operate goals"},
      {R"({"level": 1, "goals": [{"do": "operate", "object": "A", "answer": 3}]})", "for operate goals"},
      {R"({"level": 1, "goals": [{"do": "wait", "seconds": 9000}]})", "\"seconds\" must be a number from 0 to 600"},
  };
  for (const Case& c : cases) {
    BotSolution s;
    std::string error;
    EXPECT_FALSE(BotSolution::Parse(c.text, "t.json", s, error)) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " gave: " << error;
  }
}

// Every level has its solution in content, and each says which level it solves.
TEST(BotSolutionTest, EveryLevelHasASolution) {
  // Twenty levels, 0 to 19; a new level needs this bound raised to be checked.
  for (int level = 0; level <= 19; ++level) {
    BotSolution s;
    std::string error;
    ASSERT_TRUE(BotSolution::Load(BotSolution::FileFor(engine::ContentRoot::Default(), level), s, error)) << error;
    // Catches a solution copied from another level with its number left unchanged.
    EXPECT_EQ(s.level, level);
  }
}

}  // namespace
}  // namespace game
