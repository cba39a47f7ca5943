/*
 * Plays the daily reward panel inside a running game: the free claim, the claims paid by an ad,
 * the countdown between claims and the wrap after the seventh day. Each test makes a reward due,
 * opens the panel, presses its buttons and then checks the labels, the player's balance, the
 * stored values and the analytics events. Time passes by moving the app's clock and then running
 * frames, so that the counters notice the change. Days are counted from 0 in the code and from 1
 * on the panel's label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyRun.h"
#include "core/UserPrefs.h"
#include "economy/DailyRewardPanel.h"
#include "hud/CanvasMain.h"
#include "platform/DateTime.h"
#include "platform/Transform.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace game {
namespace {

class DailyRewardTest : public economy_testing::EconomyRun {
 protected:
  DailyRewardPanel* Panel() { return Router()->dailyRewardObj->GetComponent<DailyRewardPanel>(); }
  /// The panel up with the claim the counters allow now.
  void OpenPanel() {
    Frames(1);
    Open(GameState::DailyReward);
    // A fatal check inside a helper leaves only the helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(Shown(Router()->dailyRewardObj));
  }
  // Takes the day counted from 0. An index outside the week throws instead of reading past the
  // list.
  engine::Transform* Tile(int day) { return Panel()->days.at(static_cast<size_t>(day))->transform(); }
  bool Marked(int day, const char* mark) { return Tile(day)->Find(mark)->gameObject()->activeSelf(); }
  /// The select_item of the newest event of this name; -1 when there is none.
  int64_t DayOf(const std::string& name) {
    // Relies on the event's first parameter holding an int64_t; std::get throws for another type.
    // The -1 for a missing event cannot be confused with day 0.
    const auto events = Events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return std::get<int64_t>(it->parameters.at(0).value);
    return -1;
  }
};

TEST_F(DailyRewardTest, ANewPlayersClaimIsDueTheBackButtonWaitsAndTheClaimAdvancesTheWeek) {
  RewardDue();
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  DailyRewardPanel* panel = Panel();
  CanvasMain* counters = CanvasMain::Instance.Get();
  ASSERT_NE(counters, nullptr);
  EXPECT_EQ(counters->rewardScreenClaimBtn.Get(), panel->claimBtn.Get()) << "the countdown drives the panel's buttons";
  EXPECT_TRUE(panel->claimBtn->IsInteractable());
  EXPECT_TRUE(panel->claimBtn->GetComponent<engine::ClipPlayer>()->IsPlaying("Attention"));
  EXPECT_FALSE(panel->backBtn->IsInteractable()) << "a due claim is taken before leaving";
  EXPECT_FALSE(counters->coinsBtn->IsInteractable());
  EXPECT_TRUE(Shown(panel->claim2xBtn));
  EXPECT_FALSE(Shown(panel->claimAdBtn));
  // This text counts the days already claimed, while dayLbl below names the day that is due, so
  // they differ by one.
  EXPECT_EQ(panel->dayText->text, "DAY 0/07");
  EXPECT_EQ(panel->dayLbl->text, "DAY - 1");
  EXPECT_EQ(panel->countLbl->text, "100 Coins");
  EXPECT_EQ(panel->rewardText.at(1)->text, "1 Hint");
  EXPECT_TRUE(Tile(0)->gameObject()->GetComponent<engine::Image>()->enabled()) << "today's tile is lit";
  EXPECT_EQ(Tile(0)->parent()->localScale().x, 1.1f);
  EXPECT_TRUE(Marked(1, "Lock"));
  // A reward for another screen claims nothing here.
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(UserPrefs::player.Coins, 0);

  ASSERT_NO_FATAL_FAILURE(Press(panel->claimBtn));
  EXPECT_FALSE(panel->claimBtn->GetComponent<engine::ClipPlayer>()->IsPlaying());
  EXPECT_EQ(UserPrefs::player.Coins, 100);
  // The index of the next day to claim. It is also written to the store under kCurrentDayKey,
  // which lets the week go on later.
  EXPECT_EQ(panel->currentDay, 1);
  EXPECT_EQ(UserPrefs::store()->GetInt(DailyRewardPanel::kCurrentDayKey, 0), 1);
  EXPECT_FALSE(panel->claimBtn->IsInteractable());
  EXPECT_TRUE(panel->backBtn->IsInteractable());
  // The first 13 characters end just before the seconds, which may already have moved on.
  EXPECT_EQ(counters->rewardLbl->text.substr(0, 13), "Reward\n23:59:") << "the countdown starts again";
  EXPECT_TRUE(Shown(panel->claimAdBtn));
  EXPECT_EQ(DayOf("Daily_Reward"), 0) << "the day before it advances";
  const auto logs = EventNames(engine::AnalyticsRecord::kEngineChannel);
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Daily Reward Claimed"), logs.end());
  EXPECT_EQ(panel->dayText->text, "DAY 1/07");
  EXPECT_EQ(panel->dayLbl->text, "DAY - 2");
  EXPECT_TRUE(Marked(0, "Tick"));
  EXPECT_FALSE(Tile(0)->gameObject()->GetComponent<engine::Image>()->enabled());
  // One claimed day out of seven fills a seventh of the bar.
  EXPECT_NEAR(panel->dayBar->fillAmount(), 0.14285f, 1e-5);

  // Tomorrow the next day is due; the week survives a new start of the panel.
  app_->AdvanceClock(24 * 3600);
  Frames(2);
  EXPECT_TRUE(panel->claimBtn->IsInteractable());
  ASSERT_NO_FATAL_FAILURE(Press(panel->backBtn));
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  EXPECT_EQ(panel->currentDay, 1);
  EXPECT_NEAR(panel->dayBar->fillAmount(), 0.14285f, 1e-5) << "the claimed day still counts on the bar";
  ASSERT_NO_FATAL_FAILURE(Press(panel->claimBtn));
  // The second day pays the hint that its tile announced above.
  EXPECT_EQ(UserPrefs::player.Hint, 1);
}

TEST_F(DailyRewardTest, TheSeventhDayWrapsToTheFirstDayOfARandomSchedule) {
  // At least two schedules are needed for the random choice to mean anything.
  ASSERT_GE(Router()->dailyRewardObj->GetComponent<DailyRewardPanel>()->rewardList.size(), 2u);
  // Index 6 is the seventh day. It is stored before the panel opens, so that the panel starts from
  // it.
  UserPrefs::store()->SetInt(DailyRewardPanel::kCurrentDayKey, 6);
  RewardDue();
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  DailyRewardPanel* panel = Panel();
  EXPECT_EQ(panel->dayText->text, "DAY 6/07");
  EXPECT_EQ(panel->dayLbl->text, "DAY - 7");
  ASSERT_NO_FATAL_FAILURE(Press(panel->claimBtn));
  EXPECT_EQ(UserPrefs::player.Coins, 150) << "day 7 of the first schedule";
  EXPECT_EQ(panel->currentDay, 0);
  EXPECT_EQ(panel->dayText->text, "DAY 0/07");
  EXPECT_EQ(panel->dayLbl->text, "DAY - 1");
  // The choice is random, so only its range can be checked here. The label expected further down
  // is built from whichever schedule was picked.
  EXPECT_GE(UserPrefs::activeDailyRewardFromList, 0);
  EXPECT_LT(UserPrefs::activeDailyRewardFromList, static_cast<int>(panel->rewardList.size()));
  EXPECT_NE(UserPrefs::store()->GetString(UserPrefs::kGameSettingsKey).find(
                "\"activeDailyRewardFromList\":" + std::to_string(UserPrefs::activeDailyRewardFromList)),
            std::string::npos)
      << "the schedule is saved with the settings";
  const auto& today = panel->rewardList[static_cast<size_t>(UserPrefs::activeDailyRewardFromList)].rewards[0];
  EXPECT_EQ(panel->countLbl->text, std::to_string(today.amount) + " " + std::string(engine::EnumName(today.ItemType)));
  // The new week starts without ticks, although the old one had just been completed.
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(Marked(day, "Tick")) << day;
}

TEST_F(DailyRewardTest, ClaimNowDuringTheCountdownCreditsOnceAndLeavesTheCountdownRunning) {
  RewardDue();
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  DailyRewardPanel* panel = Panel();
  ASSERT_NO_FATAL_FAILURE(Press(panel->claimBtn));
  app_->AdvanceClock(3600);
  Frames(2);
  // Kept for comparison after the ad: this kind of claim must leave the running deadline as it is.
  const engine::LocalDateTime deadline = UserPrefs::dailyRewardTimeDifference;
  ASSERT_TRUE(Shown(panel->claimAdBtn));
  ASSERT_NO_FATAL_FAILURE(Press(panel->claimAdBtn));
  // Set when the ad is asked for and cleared again once the reward has been paid.
  EXPECT_TRUE(panel->isClaimRewardNow);
  ASSERT_TRUE(AdPaid([] { return UserPrefs::player.Hint == 1; }));
  EXPECT_FALSE(panel->isClaimRewardNow);
  EXPECT_EQ(panel->currentDay, 2);
  EXPECT_EQ(engine::FormatGeneralDateTime(UserPrefs::dailyRewardTimeDifference), engine::FormatGeneralDateTime(deadline));
  EXPECT_FALSE(panel->claimBtn->IsInteractable()) << "the next free claim waits for the countdown";
  EXPECT_EQ(DayOf("Daily_Reward"), 1);
  // The two events of one claim carry different days: Daily_Reward has the day before it advances,
  // 1, and the ad's event the day after, 2.
  EXPECT_EQ(DayOf("Daily_Reward_ClaimNext_Ad"), 2);

  // Shown again while the countdown runs, the claim button does not call for attention.
  ASSERT_NO_FATAL_FAILURE(Press(panel->backBtn));
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  EXPECT_FALSE(panel->claimBtn->GetComponent<engine::ClipPlayer>()->IsPlaying());

  // Together with the hour that has already passed this makes the 24 hours since the first claim.
  app_->AdvanceClock(23 * 3600);
  Frames(2);
  EXPECT_TRUE(panel->claimBtn->IsInteractable()) << "when that countdown ends";
  // The end of the countdown only allows a claim and credits nothing by itself.
  EXPECT_EQ(UserPrefs::player.Hint, 1);
}

TEST_F(DailyRewardTest, ClaimTwiceByAdCreditsTheDayTwiceAndRestartsTheCountdown) {
  RewardDue();
  ASSERT_NO_FATAL_FAILURE(OpenPanel());
  DailyRewardPanel* panel = Panel();
  ASSERT_TRUE(Shown(panel->claim2xBtn));
  ASSERT_NO_FATAL_FAILURE(Press(panel->claim2xBtn));
  ASSERT_TRUE(AdPaid([] { return UserPrefs::player.Coins != 0; }));
  // Twice the first day's 100 coins, yet the week moves on by a single day.
  EXPECT_EQ(UserPrefs::player.Coins, 200);
  EXPECT_EQ(panel->currentDay, 1);
  EXPECT_FALSE(panel->claimBtn->IsInteractable());
  EXPECT_TRUE(panel->backBtn->IsInteractable());
  const auto names = EventNames();
  const auto reward = std::find(names.begin(), names.end(), "Daily_Reward");
  const auto doubled = std::find(names.begin(), names.end(), "Daily_Reward_2x_Ad");
  ASSERT_NE(reward, names.end());
  ASSERT_NE(doubled, names.end());
  // Both iterators point into the same list, so comparing them compares the order in which the
  // events were logged.
  EXPECT_LT(reward, doubled);
  EXPECT_EQ(DayOf("Daily_Reward"), 0);
  EXPECT_EQ(DayOf("Daily_Reward_2x_Ad"), 1);
  // A later reward for the store pays nothing more here.
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(UserPrefs::player.Coins, 200);
}

}  // namespace
}  // namespace game
