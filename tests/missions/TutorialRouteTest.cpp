// The tutorial played along its route in the real house: walked by the stick, looked at by the
// camera, operated by the use button; the trigger zones of the level template start its steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "MissionWorld.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "hud/EngeryBarManager.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "missions/TurorialLevel.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/walker/CharacterWalker.h"

namespace game::mission_testing {
namespace {

class TutorialRouteTest : public MissionWorld {
 protected:
  void SetUp() override {
    MissionWorld::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartLevel(0, false));
    tutorial = manager->currentLevelObject->GetComponent<TurorialLevel>();
    ASSERT_NE(tutorial, nullptr);
  }

  /// Walks with the stick held forward, turned toward (x, z), until the player stands within
  /// `near` metres of it; fails when the walk stalls.
  void WalkTo(float x, float z, float near = 0.4f, double maxSeconds = 20) {
    ASSERT_NO_FATAL_FAILURE(WalkUntil(x, z, near, [] { return false; }, maxSeconds));
    const engine::Vec3 at = player->transform()->position();
    ASSERT_LT(std::hypot(x - at.x, z - at.z), near + 0.2f) << "the walk to (" << x << ", " << z << ") stalled at ("
                                                           << at.x << ", " << at.y << ", " << at.z << ")";
  }

  /// The same walk, ended early once `done` holds.
  template <class Done>
  void WalkUntil(float x, float z, float near, Done done, double maxSeconds = 20) {
    engine::TouchControls& controls = engine::TouchControls::Get(world);
    auto* look = player->cameraController ? player->cameraController.Get()
                                          : player->GetComponent<engine::WalkerCameraController>();
    for (int frame = 0; frame < static_cast<int>(maxSeconds / kFrame); ++frame) {
      if (hud->levelOutcome()) return;  // the level is over: the player is gone
      const engine::Vec3 at = player->transform()->position();
      const float dx = x - at.x, dz = z - at.z;
      if (std::sqrt(dx * dx + dz * dz) < near || done()) break;
      look->SetLook(glm::degrees(std::atan2(-dx, -dz)), 0);
      controls.SetSourceAxes({0, 1});
      Ticks(1);
    }
    controls.SetSourceAxes({0, 0});
    Ticks(2);
  }

  TurorialLevel* tutorial = nullptr;
};

TEST_F(TutorialRouteTest, TheWholeRouteFromTheGardenToTheHallCompletesTheTutorial) {
  UserPrefs::player.LevelCleared = 0;
  EXPECT_TRUE(tutorial->isCheckJoystick) << "the HUD starts the tutorial";
  const float levelTime = LevelManager::Instance(world)->GetLevel(0)->levelTime;
  EXPECT_FLOAT_EQ(levelTime, 600);

  // The garden: walking is noticed, then the camera goes down onto the fountain.
  ASSERT_NO_FATAL_FAILURE(WalkTo(-97.0f, -213.0f));
  EXPECT_FALSE(tutorial->isCheckJoystick);
  EXPECT_TRUE(panel->interactionButton->activeSelf());
  ASSERT_NO_FATAL_FAILURE(WalkUntil(-102.5f, -218.6f, 0.4f, [this] { return tutorial->isSwipeDown; }));
  EXPECT_TRUE(tutorial->isSwipeDown);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 0) << "the player stands while he looks down";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"See:House/Outside/OpenBasement/Fountain/BasementDoor"}));
  EXPECT_TRUE(tutorial->isStepOneActivated) << "a door in sight";
  EXPECT_EQ(tutorial->fullText, "Wow! Press Interact button to open the Fountain") << "the hint typed";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/Outside/OpenBasement/Fountain/BasementDoor", "Wait:2.5"}));
  EXPECT_TRUE(tutorial->isStepTwoActivated) << "the fountain opened the tutorial's way";
  EXPECT_NE(UserPrefs::currentPlayerSpeed, 0);
  EXPECT_TRUE(Heard(SoundState::FountainSound));
  EXPECT_FALSE(Thing("BasementStop")->activeSelf());

  // Round the fountain, slid aside, and down the hatch.
  ASSERT_NO_FATAL_FAILURE(WalkTo(-99.5f, -219.0f, 0.5f));
  ASSERT_NO_FATAL_FAILURE(WalkTo(-104.0f, -219.0f, 0.5f));
  ASSERT_NO_FATAL_FAILURE(WalkUntil(-104.0f, -222.0f, 0.3f, [this] { return player->transform()->position().y < 0; }));
  Seconds(4);
  ASSERT_LT(player->transform()->position().y, -19.0f) << "the player fell into the basement";

  // Looking round, walking on; the energy runs out and comes back.
  ASSERT_NO_FATAL_FAILURE(WalkTo(-96.0f, -222.0f));
  EXPECT_TRUE(tutorial->isStepThreeActivated);
  EXPECT_TRUE(tutorial->isStepFourActivated);
  EXPECT_TRUE(tutorial->isEnergyReset);
  EXPECT_FLOAT_EQ(LevelManager::Instance(world)->GetLevel(0)->levelTime, 6) << "the energy runs out in seconds";
  ASSERT_NO_FATAL_FAILURE(WalkTo(-92.1f, -221.0f));
  EXPECT_TRUE(tutorial->isSpeedLow);
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:EnergyDrink"}));
  EXPECT_TRUE(tutorial->isEnergyPickUp);
  EXPECT_FALSE(Thing("EnergyStop")->activeSelf());
  EXPECT_GT(UserPrefs::player.Energy, 0);
  // The meter counts wall-clock time, which a headless test does not pass: the energy bar's refill
  // (the counters canvas) is asked for directly.
  tutorial->TutorialSpeedFull();
  EXPECT_TRUE(tutorial->isStepSpeedFull) << "the refill of the energy bar";
  EXPECT_FLOAT_EQ(LevelManager::Instance(world)->GetLevel(0)->levelTime, 600);
  EXPECT_FALSE(Thing("EnergyWall")->activeSelf());

  // Over the hurdle and on to the lift.
  ASSERT_NO_FATAL_FAILURE(WalkTo(-91.5f, -228.9f));
  EXPECT_TRUE(tutorial->isStepFiveActivated);
  EXPECT_TRUE(panel->jumpButton->activeSelf());
  engine::TouchControls::Get(world).SetSourceAxes({0, 1});
  Press(engine::TouchControls::kJump);
  Seconds(1.0);
  ASSERT_NO_FATAL_FAILURE(WalkTo(-92.0f, -238.4f, 0.3f));
  for (bool done : {tutorial->isStepSixActivated, tutorial->isStepSixPart2Activated, tutorial->isSixComp,
                    tutorial->isSixComp2, tutorial->isSixComp3, tutorial->isStepSevenActivated})
    EXPECT_TRUE(done);

  // The lift button is behind the plank: the hint, the store, the crowbar.
  ASSERT_NO_FATAL_FAILURE(PlayActions({"See:House/Basement/Plank"}));
  EXPECT_TRUE(tutorial->isStepTenActivated);
  EXPECT_TRUE(Thing("HintCollect")->activeSelf());
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:HintCollect"}));
  EXPECT_TRUE(tutorial->isHintPickUp);
  const int coins = UserPrefs::player.Coins;
  hud->HintButtonClicked();
  EXPECT_TRUE(tutorial->isInventoryOpen);
  EXPECT_EQ(UserPrefs::player.Coins, coins + 100);
  // What the lesson grants buys the store's crowbar, even for a player who came with no coins.
  const ItemPurchase* crowbarEntry = nullptr;
  for (const ItemPurchase* entry : world.FindObjectsOfType<ItemPurchase>(true))
    if (entry->inGameStore.itemType == ItemType::Crowbar) crowbarEntry = entry;
  ASSERT_NE(crowbarEntry, nullptr);
  EXPECT_LE(crowbarEntry->inGameStore.price, 100.0f);
  // The in-level store's purchase and close are the store's: a crowbar is carried from the shelf.
  engine::GameObject* crowbar = loader.InstantiateTemplate("items/Crowbar");
  ASSERT_NE(crowbar, nullptr);
  crowbar->transform()->SetPosition({-92.0f, -19.8f, -237.0f});
  tutorial->InventoryClose();
  tutorial->TutorialStepEleven();
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:Crowbar"}));
  ASSERT_EQ(Thing("House/Basement/Plank")->tag(), "MissionObject");
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/Basement/Plank"}));
  EXPECT_TRUE(tutorial->isStepEleven2Activated) << "the crowbar pulled the plank off";
  EXPECT_TRUE(Thing("LiftHand")->activeSelf());

  // The lift: open it, ride up, walk out.
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/Elevator/ElevatorBasement/Slide/ElevatorDoorCloseBasement",
                                       "Wait:1.5"}));
  EXPECT_TRUE(tutorial->isLastStep);
  EXPECT_TRUE(Heard(SoundState::LiftDoorOpenSound));
  ASSERT_NO_FATAL_FAILURE(WalkTo(-96.5f, -240.0f, 0.5f));
  Seconds(7);  // the ride, then the move up
  EXPECT_TRUE(tutorial->isTutorialComplete) << "moved up to the house after the last step";
  ASSERT_GT(player->transform()->position().y, 3.0f) << "the lift brought the player up";
  EXPECT_TRUE(Thing("ExitHall")->activeSelf());
  EXPECT_GE(UserPrefs::player.LevelCleared, 1) << "the tutorial's completion is recorded";
  ASSERT_NO_FATAL_FAILURE(WalkUntil(-99.8f, -240.0f, 0.3f, [] { return false; }));
  ASSERT_TRUE(hud->levelOutcome().has_value());
  EXPECT_TRUE(*hud->levelOutcome()) << "the way out completes the level";
  EXPECT_EQ(tutorial->subObjectivesAdvanced(), 13);
}

TEST_F(TutorialRouteTest, StepZeroAfterTheWalkWasSeenDoesNothingMore) {
  ASSERT_NO_FATAL_FAILURE(WalkTo(-97.0f, -213.0f));
  ASSERT_FALSE(tutorial->isCheckJoystick);
  hud->hintLbl->text = "unchanged";
  for (int i = 0; i < 3; ++i) tutorial->TutorialStepZero();
  EXPECT_EQ(hud->hintLbl->text, "unchanged");
}

TEST_F(TutorialRouteTest, WalkingPastTheSwipeZoneLetsStepFourAdvanceTwice) {
  tutorial->TutorialStepOne();
  tutorial->TutorialStepTwo(nullptr);
  const int before = tutorial->subObjectivesAdvanced();
  tutorial->TutorialStepFour();
  EXPECT_EQ(tutorial->subObjectivesAdvanced(), before + 2);
  EXPECT_TRUE(tutorial->isStepThreeActivated);
  tutorial->TutorialStepThree();
  EXPECT_EQ(tutorial->subObjectivesAdvanced(), before + 2) << "step three made up for, once";
}

TEST_F(TutorialRouteTest, TheLiftOnZoneAfterTheLastStepOnlyReplaysTheButton) {
  tutorial->TutorialStepSixPart2();
  const int advanced = tutorial->subObjectivesAdvanced();
  tutorial->isLastStep = true;
  tutorial->TutorialStepSixPart2();
  EXPECT_EQ(tutorial->subObjectivesAdvanced(), advanced);
}

TEST_F(TutorialRouteTest, TheStoreLessonEndsWhenItsCrowbarIsTakenFromTheStoreAndFreesItsCloseButton) {
  tutorial->TutorialStepTen();
  tutorial->HintPickUp();
  hud->HintButtonClicked();
  ASSERT_TRUE(tutorial->isInventoryOpen);
  inventory->ShowShopPanel();  // the shop button
  Ticks(2);
  InventoryStore* store = world.FindObjectOfType<InventoryStore>();
  ASSERT_NE(store, nullptr) << "the store is up";
  auto* close = store->closeBtn->GetComponent<engine::Button>();
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->IsInteractable()) << "the lesson holds the player in the store";
  engine::GameObject* crowbar = store->contentObj->Find("Crowbar")->gameObject();
  auto* entry = crowbar->GetComponent<engine::Button>();
  ASSERT_NE(entry, nullptr);
  entry->Click();  // bought with the lesson's coins
  EXPECT_FALSE(tutorial->isStepElevenActivated) << "bought is not yet taken";
  entry->Click();  // into the hand
  Seconds(0.5);
  EXPECT_TRUE(tutorial->isStepElevenActivated);
  EXPECT_TRUE(close->IsInteractable());
  EXPECT_EQ(inventory->HeldName(), "Crowbar");
  EXPECT_TRUE(panel->PointerHand[10]->activeSelf()) << "the hand on the use button: the plank is next";
}

TEST_F(TutorialRouteTest, TheLiftStaysShutUntilThePlankIsOff) {
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/Elevator/ElevatorBasement/Slide/ElevatorDoorCloseBasement"}));
  EXPECT_FALSE(tutorial->isLastStep);
}

}  // namespace
}  // namespace game::mission_testing
