/*
 * Checks what two share sheets answer, and when, without a real share dialog. Both get the world's
 * main thread queue, and their callbacks run in a later World tick, not inside Share. The headless
 * sheet logs the request and answers Undetermined. The scripted one uses pushed answers in order,
 * then a default, and can hold requests until Answer is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/share/HeadlessShareSheet.h"
#include "platform/services/share/ScriptedShareSheet.h"

namespace engine {
namespace {

struct Answer {
  ShareResult result;
  std::string target;
  friend bool operator==(const Answer&, const Answer&) = default;
};

TEST(HeadlessShareSheetTest, LogsTheTextAndAnswersUndeterminedOnTheNextFrame) {
  World world;
  HeadlessShareSheet sheet(world.mainThread());
  std::vector<Answer> answers;
  Log::Capture log;
  sheet.Share("Check out this amazing Game!", "https://example.com/store",
              [&](ShareResult r, const std::string& t) { answers.push_back({r, t}); });
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(log.Contains("[info] [share] to share: Check out this amazing Game!: https://example.com/store"));
  world.Tick(0.02);
  EXPECT_EQ(answers, (std::vector<Answer>{{ShareResult::Undetermined, ""}}));
}

TEST(ScriptedShareSheetTest, AnswersWithTheScriptThenTheDefaultAndHoldsWhenAsked) {
  World world;
  ScriptedShareSheet sheet(world.mainThread());
  std::vector<Answer> answers;
  const ShareDone done = [&](ShareResult r, const std::string& t) { answers.push_back({r, t}); };

  sheet.Push(ShareResult::NotShared, "");
  sheet.Push(ShareResult::Shared, "mail");
  sheet.SetDefault(ShareResult::Undetermined, "");
  // Two answers were pushed for three requests, so the third one gets the default.
  for (int i = 0; i < 3; ++i) sheet.Share("subject", "text " + std::to_string(i), done);
  EXPECT_TRUE(answers.empty());
  world.Tick(0.02);
  EXPECT_EQ(answers, (std::vector<Answer>{{ShareResult::NotShared, ""},
                                          {ShareResult::Shared, "mail"},
                                          {ShareResult::Undetermined, ""}}));

  sheet.SetHold(true);
  sheet.Push(ShareResult::Shared, "chat");
  sheet.Share("subject", "held", done);
  world.Tick(0.02);
  // Still the three answers from above: while hold is on, a tick does not release the request.
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_EQ(sheet.Waiting(), 1u);
  EXPECT_TRUE(sheet.Answer());
  // The only held request was released by the call before, so there is nothing left to answer.
  EXPECT_FALSE(sheet.Answer());
  world.Tick(0.02);
  EXPECT_EQ(answers.back(), (Answer{ShareResult::Shared, "chat"}));
  ASSERT_EQ(sheet.Requests().size(), 4u);
  EXPECT_EQ(sheet.Requests()[3].text, "held");
}

}  // namespace
}  // namespace engine
