/*
 * Drives the free-coins screen of the headless game through its buttons: the like and follow
 * offers, the share button and the rewarded ad. The presses go through the real interface, and the
 * results are read back from the profile, the saved settings, the recorded page openings and the
 * cues the fixture gathers. The coin checks are absolute totals, so they rely on each test
 * starting with a balance of zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyRun.h"
#include "core/UserPrefs.h"
#include "economy/GetFreeCoinsPanel.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/app/RecordingUrlOpener.h"
#include "platform/services/share/ScriptedShareSheet.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"

namespace game {
namespace {

class GetFreeCoinsTest : public economy_testing::EconomyRun {
 protected:
  GetFreeCoinsPanel* Panel() { return Router()->getFreeCoinsObj->GetComponent<GetFreeCoinsPanel>(); }
  // The cast is to a reference, so a URL opener of another type throws std::bad_cast instead of
  // giving a null recorder.
  const std::vector<std::string>& Opened() {
    return dynamic_cast<engine::RecordingUrlOpener&>(*world().GetService<engine::UrlOpener>()).Opened();
  }
};

TEST_F(GetFreeCoinsTest, LikingOrFollowingTwicePaysOnceAndOpensThePageBothTimes) {
  // Each row holds a pointer to the panel's button member and the address of the profile flag, so
  // one loop body serves both offers.
  const struct {
    const char* what;
    engine::Ref<engine::Button> GetFreeCoinsPanel::*button;
    int32_t* flag;
    const char* key;
    const char* page;
  } offers[] = {{"like", &GetFreeCoinsPanel::likeUsBtn, &UserPrefs::isLikeUsClicked, "isLikeUsClicked",
                 "https://www.facebook.com/prankhousegame"},
                {"follow", &GetFreeCoinsPanel::followUsBtn, &UserPrefs::isFollowUsClicked,
                 "isFollowUsClicked", "https://twitter.com/prankhousegame"}};
  Open(GameState::GetFreeCoins);
  ASSERT_TRUE(Shown(Router()->getFreeCoinsObj));
  // Running total over both offers: 100 after the first like, 200 after the first follow; the
  // second presses must not move it.
  int coins = 0;
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.what);
    const engine::Ref<engine::Button>& button = Panel()->*offer.button;
    // Counted before the presses, so that the check below is relative: this offer adds two
    // openings whatever ran before it.
    const size_t opened = Opened().size();
    cues.clear();
    ASSERT_NO_FATAL_FAILURE(Press(button));
    coins += 100;
    EXPECT_EQ(UserPrefs::player.Coins, coins);
    EXPECT_EQ(*offer.flag, 1);
    EXPECT_NE(UserPrefs::store()->GetString(UserPrefs::kGameSettingsKey).find("\"" + std::string(offer.key) + "\":1"), std::string::npos)
        << "the flag is saved with the settings";
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(Count(SoundState::LikeUsButton), 1);
    EXPECT_EQ(Dialogue(), nullptr) << "the coins come without a dialogue";
    // As on a later visit, when the button can be pressed again: the page opens, no coins.
    button->interactable = true;
    ASSERT_NO_FATAL_FAILURE(Press(button));
    EXPECT_EQ(UserPrefs::player.Coins, coins);
    ASSERT_EQ(Opened().size(), opened + 2);
    EXPECT_EQ(Opened().back(), offer.page);
  }
}

TEST_F(GetFreeCoinsTest, EveryCompletedSharePaysAndOthersDoNot) {
  auto sheet = std::make_shared<engine::ScriptedShareSheet>(world().mainThread());
  // The scripted sheet has to replace the share service before the first press, as its five queued
  // answers decide what each share pays.
  world().SetService<engine::ShareSheet>(sheet);
  for (engine::ShareResult result : {engine::ShareResult::Shared, engine::ShareResult::NotShared,
                                     engine::ShareResult::Undetermined, engine::ShareResult::Shared,
                                     engine::ShareResult::Shared})
    sheet->Push(result);
  Open(GameState::GetFreeCoins);
  cues.clear();
  for (int i = 0; i < 5; ++i) {
    ASSERT_NO_FATAL_FAILURE(Press(Panel()->shareUsBtn));
    Frames(1);
  }
  // Three of the five answers are Shared, so 3 x 100 = 300; NotShared and Undetermined sound the
  // cue but add nothing.
  EXPECT_EQ(UserPrefs::player.Coins, 300);
  EXPECT_EQ(Count(SoundState::LikeUsButton), 5) << "one for every answer of the sheet";
  ASSERT_EQ(sheet->Requests().size(), 5u);
  EXPECT_EQ(sheet->Requests()[0].subject, "Check out this amazing Game!");
  EXPECT_EQ(sheet->Requests()[0].text, UserPrefs::appLink);
}

TEST_F(GetFreeCoinsTest, AnAdWatchedHerePaysWithItsDialogueAndOneForElsewherePaysNothing) {
  Open(GameState::GetFreeCoins);
  // Raised by hand before the watch button is pressed: the reward event alone must not pay, since
  // other screens react to the same event.
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(UserPrefs::player.Coins, 0) << "asked for by no one here";
  ASSERT_NO_FATAL_FAILURE(Press(Panel()->watchAdsBtn));
  EXPECT_TRUE(Panel()->isFreeCoins);
  EXPECT_TRUE(Shown(Router()->AdLoad));
  ASSERT_TRUE(AdPaid([] { return UserPrefs::player.Coins != 0; }));
  EXPECT_EQ(UserPrefs::player.Coins, 100);
  // The press set this mark and the payment clears it, so one request is paid once.
  EXPECT_FALSE(Panel()->isFreeCoins);
  Note* note = Dialogue();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->title->text, "Congratulations");
  EXPECT_EQ(note->message->text, "You have successfully claimed 100 Coins.");
  ASSERT_NO_FATAL_FAILURE(PressOk());
  ASSERT_NO_FATAL_FAILURE(Press(Panel()->backBtn));
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_EQ(Manager()->GetCurrentSoundState(), SoundState::PlayClicked);
}

}  // namespace
}  // namespace game
