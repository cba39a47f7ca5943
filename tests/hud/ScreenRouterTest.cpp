/*
 * Follows the router as the game state changes: which screen is up, when an intro video plays or
 * is skipped, and how the gameplay scene is reloaded or left. The tests change state directly or
 * press buttons on the panels, then look at the router, the scenes and the profile. The central
 * concern is what remains after a level is left. Scene events are counted to prove a single
 * reload, and the subscribers of static events are compared before and after each way out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "economy/InventoryStore.h"
#include "gameplay/InteractableObjects.h"
#include "hud/CompletePanel.h"
#include "hud/FailPanel.h"
#include "hud/PausePanel.h"
#include "hud/UIManager.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/video/VideoPlayer.h"
#include "services/AdsManager.h"

namespace game {
namespace {

using ScreenRouterTest = hud_testing::GameRun;

TEST_F(ScreenRouterTest, MovingBetweenStorePanelsKeepsTheStoreOpen) {
  MenuManager* router = Router();
  // The store screen comes with the store; a plain screen under the canvas stands in for it.
  engine::GameObject* store = world().CreateGameObject("StoreScreen", router->transform());
  store->SetActive(false);
  router->storeObj = store;
  // The order of the steps matters, since each one starts from the state before it. The first four
  // move between store panels, MainMenu closes the store, Energy opens it again from the menu, and
  // Settings leaves both it and the menu hidden.
  const struct {
    GameState state;
    bool storeShown, menuShown;
  } steps[] = {{GameState::Coins, true, false}, {GameState::Hint, true, false}, {GameState::Tools, true, false},
               {GameState::Hint, true, false}, {GameState::MainMenu, false, true}, {GameState::Energy, true, false},
               {GameState::Settings, false, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(engine::EnumName(step.state)));
    Manager()->ChangeState(step.state);
    Frames(1);
    EXPECT_EQ(store->activeSelf(), step.storeShown);
    EXPECT_EQ(router->mainMenuObj->activeSelf(), step.menuShown);
  }
}

TEST_F(ScreenRouterTest, AnIntroIsPlayedAndMarkedSeenAndALevelWithoutOneGoesStraightToItsObjective) {
  engine::PreferenceStore* prefs = UserPrefs::store();
  // By the time the level has opened, its intro is over, which is why the video player is expected
  // to be hidden again below.
  ASSERT_NO_FATAL_FAILURE(OpenLevel(3));
  MenuManager* router = Router();
  EXPECT_EQ(router->videosPlayed(), (std::vector<std::string>{"Level3_Intro.mp4"}));
  EXPECT_FALSE(router->isPowerUpSkip);
  EXPECT_EQ(prefs->GetInt("level_intro_3", 0), 1);
  EXPECT_FALSE(Shown(router->cinematicPlayerObj));

  // Played again, the intro has been seen before.
  ASSERT_NO_FATAL_FAILURE(Press(Objective()->backBtn));
  ASSERT_NO_FATAL_FAILURE(OpenLevel(3));
  EXPECT_TRUE(router->isPowerUpSkip);
  // A seen intro is played again, so the list grows to two. What changes with the second visit is
  // the skip flag, not the playback.
  EXPECT_EQ(router->videosPlayed().size(), 2u);

  ASSERT_NO_FATAL_FAILURE(Press(Objective()->backBtn));
  ASSERT_NO_FATAL_FAILURE(OpenLevel(6));
  EXPECT_EQ(router->videosPlayed().size(), 2u) << "level 6 has no intro";
  // The level is marked as seen even though it had no video to play.
  EXPECT_EQ(prefs->GetInt("level_intro_6", 0), 1);
}

TEST_F(ScreenRouterTest, TheSkipButtonEndsTheIntroAtOnce) {
  MenuManager* router = Router();
  // The steps of opening a level are done by hand here, because the test has to step in while the
  // intro is still running.
  UserPrefs::player.CurrentLevel = 2;
  Manager()->ChangeState(GameState::GamePlay);
  // The player may not exist yet in the first frames, so it is tested before it is asked whether
  // it plays.
  ASSERT_TRUE(Until([&] { return router->videoPlayer && router->videoPlayer->isPlaying(); }, 5));
  ASSERT_TRUE(router->videSkipButton && router->videSkipButton->activeInHierarchy());
  EXPECT_FALSE(Shown(router->objectiveObj));
  ASSERT_NO_FATAL_FAILURE(Press(router->videSkipButton->GetComponent<engine::Button>()));
  EXPECT_FALSE(Shown(router->cinematicPlayerObj));
  EXPECT_TRUE(Shown(router->objectiveObj));
  EXPECT_LT(router->videoPlayer->time(), 1.0) << "the two-second clip did not play out";
}

// The restart of every panel: one unload and one load of the gameplay scene, a new level.
TEST_F(ScreenRouterTest, RestartThroughNoneReloadsTheGameplaySceneOnce) {
  int loads = 0, unloads = 0;
  // The comparison yields 0 or 1, so loads of other scenes leave the counter as it is.
  auto loaded = world().scenes().sceneLoaded.Subscribe([&](engine::Scene& s) { loads += s.name() == "GamePlayScene"; });
  auto unloaded =
      world().scenes().sceneUnloaded.Subscribe([&](engine::Scene& s) { unloads += s.name() == "GamePlayScene"; });
  ASSERT_NO_FATAL_FAILURE(StartLevel(6));
  MenuManager* router = Router();
  // A reference that turns false once its object is destroyed, so it can tell the old level
  // controller from a new one after the reload.
  engine::Ref<GameplayManager> first = Level();
  router->PauseScreen();
  Frames(1);
  // Starting the level has loaded the scene once already. Clearing the counters leaves just the
  // restart to be counted.
  loads = unloads = 0;
  ASSERT_NO_FATAL_FAILURE(Press(router->pauseObj->GetComponent<PausePanel>()->restartBtn));
  // There is no objective panel while the scene is being exchanged, so it is tested for null
  // before its button is looked at.
  ASSERT_TRUE(Until([&] { return Objective() && Shown(Objective()->playBtn); }, 10));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(first) << "the first level controller went with its scene";
  EXPECT_NE(Level(), nullptr);
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 6);
  EXPECT_EQ(world().time().timeScale(), 1);
  EXPECT_FALSE(Shown(router->pauseObj));
  // The handlers hold this test's local counters by reference, so they are taken off the world's
  // events before those go out of scope.
  world().scenes().sceneLoaded.Unsubscribe(loaded);
  world().scenes().sceneUnloaded.Unsubscribe(unloaded);
}

// A snapshot of how many subscribers the static events have. Such events outlive the scene, so an
// object that is destroyed without unsubscribing shows up as a higher count in the next snapshot.
struct ListenerCounts {
  size_t coins, energy, hints, tools, rewards, toolUse, toolUnuse;
  /// Every enabled interactive object of the house listens for rewards, and the level's random
  /// placements decide how many are enabled: those are counted apart, as the ones alive now.
  static ListenerCounts Now(const engine::World& world) {
    const size_t houseObjects = world.FindObjectsOfType<InteractableObjects>().size();
    // The values are matched to the fields by position. As they share one type, a swapped pair
    // would still compile and merely mislabel the counts.
    return {UserPrefs::OnCoinStateChange.Count(),     UserPrefs::OnEnergyStateChange.Count(),
            UserPrefs::OnHintStateChange.Count(),     UserPrefs::OnToolStateChange.Count(),
            AdsManager::OnRewardedAdShown().Count() - houseObjects, InventoryStore::OnToolUseState.Count(),
            InventoryStore::OnToolUnUseState.Count()};
  }
  // Comparison and output let the test macros check a whole snapshot at once and print the single
  // counts when two differ.
  friend bool operator==(const ListenerCounts&, const ListenerCounts&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ListenerCounts& c) {
    return out << "coins " << c.coins << ", energy " << c.energy << ", hints " << c.hints << ", tools " << c.tools
               << ", rewards " << c.rewards << ", tool use " << c.toolUse << "/" << c.toolUnuse;
  }
};

TEST_F(ScreenRouterTest, RestartNextAndHomeLeaveNoListenerOfTheUnloadedLevel) {
  // The first of two baselines: the menu before a level has been opened in this test. Both ways
  // home must return to exactly these numbers.
  const ListenerCounts inMenu = ListenerCounts::Now(world());
  ASSERT_NO_FATAL_FAILURE(StartLevel(6));
  const ListenerCounts inLevel = ListenerCounts::Now(world());
  // If a level added no listeners, the comparisons below could not reveal one left behind, so a
  // difference is required first.
  ASSERT_NE(inLevel, inMenu) << "the level's interface listens to the profile and the store";
  MenuManager* router = Router();

  // Pause, restart.
  router->PauseScreen();
  Frames(1);
  ASSERT_NO_FATAL_FAILURE(Press(router->pauseObj->GetComponent<PausePanel>()->restartBtn));
  ASSERT_NO_FATAL_FAILURE(Play());
  // Had the restart left one coin listener of the old level behind, the coins would stand one
  // higher here than in the first run.
  EXPECT_EQ(ListenerCounts::Now(world()), inLevel) << "after the pause panel's restart";

  // Caught, restart.
  router->FailScreen(true);
  Frames(1);
  ASSERT_NO_FATAL_FAILURE(Press(router->failObj->GetComponent<FailPanel>()->restartBtn));
  ASSERT_NO_FATAL_FAILURE(Play());
  EXPECT_EQ(ListenerCounts::Now(world()), inLevel) << "after the fail panel's restart";

  // Won, next level (after the first completion's reward screen).
  UIManager::Instance->IsLevelCompleted(true);
  ASSERT_TRUE(Until([&] { return Shown(router->completedObj); }, 5));
  if (Shown(router->level5RewardObj)) {
    Seconds(4.1);
    ASSERT_NO_FATAL_FAILURE(Press(router->closeBtn));
  }
  ASSERT_NO_FATAL_FAILURE(Press(router->completedObj->GetComponent<CompletePanel>()->nextBtn));
  ASSERT_NO_FATAL_FAILURE(Play());
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 7);
  // Not compared with level 6, as another level may have a different number of listeners. It is
  // kept for the comparison with level 7 opened from the menu.
  const ListenerCounts afterNext = ListenerCounts::Now(world());

  // Pause, home; then level 7 from the menu listens as much as level 7 reached by next.
  router->PauseScreen();
  Frames(1);
  ASSERT_NO_FATAL_FAILURE(Press(router->pauseObj->GetComponent<PausePanel>()->homeBtn));
  // The scene goes some time after the press. Counting before it is unloaded would still include
  // the level's own listeners.
  ASSERT_TRUE(Until([&] { return !world().scenes().GetSceneByName("GamePlayScene"); }, 5));
  Frames(2);
  EXPECT_EQ(ListenerCounts::Now(world()), inMenu) << "back in the main menu";
  ASSERT_NO_FATAL_FAILURE(StartLevel(7));
  EXPECT_EQ(ListenerCounts::Now(world()), afterNext) << "the complete panel's next left level 6 behind";

  // Caught, home.
  router->FailScreen(true);
  Frames(1);
  ASSERT_NO_FATAL_FAILURE(Press(router->failObj->GetComponent<FailPanel>()->homeBtn));
  ASSERT_TRUE(Until([&] { return !world().scenes().GetSceneByName("GamePlayScene"); }, 5));
  Frames(2);
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_EQ(ListenerCounts::Now(world()), inMenu) << "back in the main menu from the fail panel";
}

TEST_F(ScreenRouterTest, PausePanelHomeGoesBackToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(6));
  MenuManager* router = Router();
  router->PauseScreen();
  Frames(1);
  ASSERT_NO_FATAL_FAILURE(Press(router->pauseObj->GetComponent<PausePanel>()->homeBtn));
  ASSERT_TRUE(Until([&] { return !world().scenes().GetSceneByName("GamePlayScene"); }, 5));
  Frames(2);
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  // The pause had set the time scale to zero. Leaving through Home must restore it, or the menu
  // would stand still in game time.
  EXPECT_EQ(world().time().timeScale(), 1);
  EXPECT_TRUE(Shown(router->mainMenuObj));
}

}  // namespace
}  // namespace game
