/*
 * Drives levels to a win, a loss or a pause and checks what the panels then show, pay and lead to.
 * Tests start a level through the inherited run, end it with Win or Lose, press the buttons of the
 * panel that came up, and read the outcome from the router, the level and the static profile in
 * UserPrefs. Because the profile outlives a single panel, amounts are mostly compared with a value
 * read just before the action. Rewards and skips that need an ad are awaited with AdPaid, whose
 * condition is the effect of the payment.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "core/LevelManager.h"
#include "hud/CompletePanel.h"
#include "hud/FailPanel.h"
#include "hud/PausePanel.h"
#include "hud/UIManager.h"
#include "core/Note.h"
#include "platform/Transform.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

class LevelEndPanelsTest : public hud_testing::GameRun {
 protected:
  // The panels are looked up through the router on each call and not kept. The router and its
  // panel object must therefore exist before one of these is used.
  CompletePanel* Complete() { return Router()->completedObj->GetComponent<CompletePanel>(); }
  FailPanel* Fail() { return Router()->failObj->GetComponent<FailPanel>(); }
  PausePanel* Pause() { return Router()->pauseObj->GetComponent<PausePanel>(); }

  /// The scientist reached the prank object: the level is won.
  void Win() {
    // The report of success does not bring the panel up at once, since an outro may play first, so
    // the panel is polled for. The extra frame afterwards lets it start before its buttons are
    // pressed.
    UIManager::Instance->IsLevelCompleted(true);
    ASSERT_TRUE(Until([&] { return Shown(Router()->completedObj); }, 5));
    Frames(1);
  }
  /// Caught (or a fatal mistake): the fail panel is up with its buttons wired.
  void Lose(bool caught) {
    Router()->FailScreen(caught);
    Frames(1);
  }
  /// The house ad plays to its end and pays.
  bool AdPaid(const std::function<bool()>& paid) { return Until(paid, 30); }
  int SkipCounter() { return UserPrefs::store()->GetInt(FailPanel::SkipCounterKey(), 0); }
};

TEST_F(LevelEndPanelsTest, FirstCompletionOfLevel8OffersTwoEnergyDrinksAndASecondOneOffersNothing) {
  // A failed ASSERT inside a helper returns from that helper alone. The macro around the call
  // makes the test stop too, instead of going on with a level that never opened.
  ASSERT_NO_FATAL_FAILURE(StartLevel(8));
  MenuManager* router = Router();
  ASSERT_NO_FATAL_FAILURE(Win());
  ASSERT_TRUE(Shown(router->level5RewardObj));
  // The pictures are indexed from zero while levels that pay start at one, so level 8 takes entry
  // 7.
  EXPECT_EQ(router->rewardObjImage->sprite, router->rewardsImages.at(7));
  EXPECT_EQ(router->rewardObjImage->sprite, "pictures/items/Energy.png");
  EXPECT_EQ(router->itemQuantity->text, "2X");
  EXPECT_FALSE(router->closeBtn->IsInteractable());
  // The two waits bracket the lock: after 3.8 seconds the button is still off, and 0.3 later, at
  // 4.1, it is on.
  Seconds(3.8);
  EXPECT_FALSE(router->closeBtn->IsInteractable()) << "the close button waits 4 seconds";
  Seconds(0.3);
  EXPECT_TRUE(router->closeBtn->IsInteractable());

  // Read before the press, so that the credit is measured as a difference and does not depend on
  // what the profile held.
  const int drinks = UserPrefs::player.Energy;
  ASSERT_NO_FATAL_FAILURE(Press(router->claimBtn));
  // The wait ends on any change of the count and the next check pins the amount. A wrong credit of
  // one drink thus fails on its value and not as a timeout.
  ASSERT_TRUE(AdPaid([&] { return UserPrefs::player.Energy != drinks; }));
  EXPECT_EQ(UserPrefs::player.Energy, drinks + 2);
  Note* popup = router->congratulationsPopup.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->message->text, "You have successfully claimed the reward.");
  Frames(1);
  engine::Transform* ok = popup->buttonParent->Find("Ok");
  ASSERT_NE(ok, nullptr);
  ASSERT_NO_FATAL_FAILURE(Press(ok->gameObject()->GetComponent<engine::Button>()));
  EXPECT_FALSE(Shown(router->level5RewardObj));
  EXPECT_TRUE(Shown(router->completedObj)) << "the complete panel stays";
  // Checked again after the popup has been confirmed, because a second credit could come from its
  // button as well as from the ad.
  EXPECT_EQ(UserPrefs::player.Energy, drinks + 2) << "credited once";

  // Replayed and won again: no reward screen.
  ASSERT_NO_FATAL_FAILURE(Press(Complete()->restartBtn));
  ASSERT_NO_FATAL_FAILURE(Play());
  ASSERT_NO_FATAL_FAILURE(Win());
  EXPECT_FALSE(Shown(router->level5RewardObj));
}

TEST_F(LevelEndPanelsTest, AWonLevelPlaysItsOutroBeforeTheCompletePanel) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(4));
  MenuManager* router = Router();
  UIManager::Instance->IsLevelCompleted(true);
  // Two frames are enough for the outro to begin and too few for it to end, so the video can be
  // seen on screen with the complete panel still hidden.
  Frames(2);
  EXPECT_TRUE(Shown(router->cinematicPlayerObj));
  EXPECT_FALSE(Shown(router->completedObj)) << "the outro comes first";
  EXPECT_EQ(router->videosPlayed().back(), "Level4_Outro.mp4");
  // The outro is already marked as seen while it is still playing, not when it ends.
  EXPECT_EQ(UserPrefs::store()->GetInt("level_Outro_4", 0), 1);
  EXPECT_FALSE(router->isRewardSkip);
  ASSERT_TRUE(Until([&] { return Shown(router->completedObj); }, 5));
  EXPECT_FALSE(Shown(router->cinematicPlayerObj));
  EXPECT_TRUE(Shown(router->level5RewardObj)) << "a first completion";
  EXPECT_EQ(router->itemQuantity->text, "1X");
  EXPECT_EQ(router->rewardObjImage->sprite, "pictures/items/Crowbar.png");
}

TEST_F(LevelEndPanelsTest, CompletePanelPaysTheLevelsCoinsOnceWhenLeftAndTwiceAfterTheDoublingAd) {
  const int reward = LevelManager::Instance(world())->GetLevel(6)->rewardCoins;
  // With a reward of zero the doubled sum would equal the single one, and the checks below would
  // hold without a payment.
  ASSERT_GT(reward, 0);
  ASSERT_NO_FATAL_FAILURE(StartLevel(6));
  ASSERT_NO_FATAL_FAILURE(Win());
  // The first win of level 6 lays the reward screen over the complete panel. Its close button
  // takes presses only after 4 seconds, hence the 4.1.
  Seconds(4.1);
  ASSERT_NO_FATAL_FAILURE(Press(Router()->closeBtn));
  // Taken after the reward screen is closed, so that the difference measured below belongs to the
  // complete panel alone.
  const int coins = UserPrefs::player.Coins;
  EXPECT_EQ(Complete()->coinsLbl->text, std::to_string(reward));
  EXPECT_TRUE(Shown(Complete()->nextBtn));
  ASSERT_NO_FATAL_FAILURE(Press(Complete()->watchAdToDoubleBtn));
  // The ad changes the panel's pending sum and not the profile, so the wait watches coinsWon.
  // Waiting for the profile's coins here would time out.
  ASSERT_TRUE(AdPaid([&] { return Complete()->coinsWon == 2 * reward; }));
  EXPECT_EQ(UserPrefs::player.Coins, coins) << "nothing is paid before the panel is left";
  EXPECT_FALSE(Shown(Complete()->watchAdToDoubleBtn));
  EXPECT_EQ(Complete()->coinsLbl->text, std::to_string(2 * reward));
  ASSERT_NO_FATAL_FAILURE(Press(Complete()->homeBtn));
  // Leaving pays the pending sum once, in its doubled form: with a reward of 100 the balance rises
  // by 200, not by 100 for the win and another 200 for the ad.
  EXPECT_EQ(UserPrefs::player.Coins, coins + 2 * reward);
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_TRUE(UserPrefs::player.LevelCleared >= 1);
}

TEST_F(LevelEndPanelsTest, TheTutorialNeverShowsTheRewardScreenAndStillPaysItsCoins) {
  const int reward = LevelManager::Instance(world())->GetLevel(0)->rewardCoins;
  ASSERT_NO_FATAL_FAILURE(StartLevel(0));
  ASSERT_NO_FATAL_FAILURE(Win());
  EXPECT_FALSE(Shown(Router()->level5RewardObj));
  CompletePanel* panel = Complete();
  EXPECT_TRUE(panel->tLabel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Shown(panel->watchAdToDoubleBtn));
  EXPECT_FALSE(Shown(panel->coinObj));
  EXPECT_FALSE(panel->coinsLbl->gameObject()->activeInHierarchy());
  // Read after the win and before Home, which shows that the tutorial's coins are paid on leaving
  // the panel, even though the panel hides the amount.
  const int coins = UserPrefs::player.Coins;
  ASSERT_NO_FATAL_FAILURE(Press(panel->homeBtn));
  EXPECT_EQ(UserPrefs::player.Coins, coins + reward);
}

TEST_F(LevelEndPanelsTest, TheLastLevelsCompletePanelHasNoNextButton) {
  // Level 19 is the last one. The cleared count is raised to match, so the level is started as the
  // newest one reached.
  UserPrefs::player.LevelCleared = 19;
  ASSERT_NO_FATAL_FAILURE(StartLevel(19));
  ASSERT_NO_FATAL_FAILURE(Win());
  EXPECT_FALSE(Shown(Complete()->nextBtn));
}

TEST_F(LevelEndPanelsTest, SkippingTheNewestLevelTakesAsManyAdsAsItsCounterSays) {
  // A cleared count equal to the level makes it the newest one, the case in which skipping costs
  // ads. The next test covers levels below the count.
  UserPrefs::player.LevelCleared = 4;
  ASSERT_NO_FATAL_FAILURE(StartLevel(4));
  // Must be stored before Lose, because the panel shows the counter as soon as it is up.
  UserPrefs::store()->SetInt(FailPanel::SkipCounterKey(), 2);
  ASSERT_NO_FATAL_FAILURE(Lose(true));
  FailPanel* panel = Fail();
  EXPECT_EQ(panel->NoOfAds->text, "2");
  // Children of the skip button are reached by position, here and in the next test, so reordering
  // them in the interface changes what is checked.
  EXPECT_TRUE(panel->watchAdToSkipBtn->transform()->GetChild(3)->gameObject()->activeSelf());

  ASSERT_NO_FATAL_FAILURE(Press(panel->watchAdToSkipBtn));
  // The first ad takes the counter from 2 to 1 and leaves the player on level 4 with the panel
  // open. The second one moves the player on to level 5.
  ASSERT_TRUE(AdPaid([&] { return SkipCounter() == 1; }));
  EXPECT_EQ(panel->NoOfAds->text, "1");
  EXPECT_TRUE(Shown(Router()->failObj)) << "one more ad to go";
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 4);

  ASSERT_NO_FATAL_FAILURE(Press(panel->watchAdToSkipBtn));
  ASSERT_TRUE(AdPaid([&] { return UserPrefs::player.CurrentLevel == 5; }));
  EXPECT_EQ(UserPrefs::player.LevelCleared, 5) << "the skipped level counts as passed";
  ASSERT_NO_FATAL_FAILURE(Play());
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 5);
}

TEST_F(LevelEndPanelsTest, ALevelPassedBeforeIsSkippedAtOnceAndSkippingTheLastGoesHome) {
  // Both levels lie below the cleared count. Level 3 with 6 cleared leads on to level 4, while
  // level 19 with 20 cleared has no successor, so the current level stays 19 and the state becomes
  // the main menu.
  const struct {
    int level, cleared;
    GameState after;
    int levelAfter;
  } cases[] = {{3, 6, GameState::GamePlay, 4}, {19, 20, GameState::MainMenu, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    UserPrefs::player.LevelCleared = c.cleared;
    ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
    ASSERT_NO_FATAL_FAILURE(Lose(false));
    EXPECT_FALSE(Fail()->watchAdToSkipBtn->transform()->GetChild(0)->gameObject()->activeSelf()) << "no ad badge";
    ASSERT_NO_FATAL_FAILURE(Press(Fail()->watchAdToSkipBtn));
    Frames(3);
    EXPECT_EQ(UserPrefs::player.CurrentLevel, c.levelAfter);
    EXPECT_EQ(Manager()->GetCurrentGameState(), c.after);
    EXPECT_FALSE(Shown(Router()->failObj));
    // The first case ends inside level 4. It is left through the pause panel, and its scene must
    // be gone before the next case starts a level, or that case would begin on top of a running
    // one.
    if (c.after == GameState::GamePlay) {
      ASSERT_NO_FATAL_FAILURE(Play());
      Router()->PauseScreen();
      Frames(1);
      ASSERT_NO_FATAL_FAILURE(Press(Pause()->homeBtn));
      ASSERT_TRUE(Until([&] { return !world().scenes().GetSceneByName("GamePlayScene"); }, 5));
    }
  }
}

TEST_F(LevelEndPanelsTest, ReviveIsOfferedOnlyWhileTheObjectiveIsOpenAndKeepsTheLevelGoing) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(6));
  // Set by hand to reach the state after the last step without playing the mission. It has to be
  // set before Lose, as the panel decides about the revive button when it comes up.
  Level()->objectiveComplete = true;
  ASSERT_NO_FATAL_FAILURE(Lose(true));
  EXPECT_FALSE(Shown(Fail()->ReviveBtn)) << "no revive after the mission's last step";
  // Switched off by hand so that the second Lose brings the panel up anew with the changed
  // objective.
  Fail()->gameObject()->SetActive(false);

  Level()->objectiveComplete = false;
  ASSERT_NO_FATAL_FAILURE(Lose(true));
  ASSERT_TRUE(Shown(Fail()->ReviveBtn));
  // The reference is held across the revive. It turns false when its object is destroyed, which
  // proves that the character was replaced and not merely moved.
  engine::Ref<engine::GameObject> player = Level()->playerCharacter;
  ASSERT_NO_FATAL_FAILURE(Press(Fail()->ReviveBtn));
  ASSERT_TRUE(AdPaid([&] { return !Shown(Router()->failObj); }));
  EXPECT_FALSE(player) << "a new player character";
  EXPECT_NE(Level()->playerCharacter.Get(), nullptr);
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 6);
}

TEST_F(LevelEndPanelsTest, ThePausePanelHoldsTimeAtZeroUntilResumed) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(6));
  Router()->PauseScreen();
  Frames(1);
  EXPECT_FALSE(Level()->isGamePlaying);
  EXPECT_EQ(Pause()->lvlObjText->text, LevelManager::Instance(world())->GetLevel(6)->levelObjective);
  const double gameTime = world().time().time();
  world().time().SetTimeScale(1);  // something else lets time run
  Frames(1);
  // One frame is enough for the panel to put the scale back to zero, so it keeps enforcing the
  // pause and does not just set it on opening.
  EXPECT_EQ(world().time().timeScale(), 0);
  // Seconds must go on counting while game time stands still. The tolerance below leaves room for
  // the frame in which the scale was 1.
  Seconds(600);
  EXPECT_NEAR(world().time().time(), gameTime, 0.05) << "ten minutes of pause are no game time";
  ASSERT_NO_FATAL_FAILURE(Press(Pause()->resumeBtn));
  EXPECT_EQ(world().time().timeScale(), 1);
  EXPECT_TRUE(Level()->isGamePlaying);
  EXPECT_FALSE(Shown(Router()->pauseObj));
}

TEST_F(LevelEndPanelsTest, LosingFocusInALevelOpensThePausePanel) {
  // OpenLevel stops at the objective panel, unlike StartLevel, which also presses play. The first
  // loss of focus therefore falls before the level is running.
  ASSERT_NO_FATAL_FAILURE(OpenLevel(6));
  world().SendApplicationFocus(false);
  Frames(1);
  EXPECT_FALSE(Shown(Router()->pauseObj)) << "not before the objective panel's play";
  // Focus is given back first, so that the second loss is a real change and comes with the level
  // in play.
  world().SendApplicationFocus(true);
  ASSERT_NO_FATAL_FAILURE(Play());
  world().SendApplicationFocus(false);
  Frames(1);
  EXPECT_TRUE(Shown(Router()->pauseObj));
  EXPECT_EQ(world().time().timeScale(), 0);
  EXPECT_EQ(Router()->lastPanel(), Router()->pauseObj.Get());
}

}  // namespace
}  // namespace game
