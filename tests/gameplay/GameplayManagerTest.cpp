/*
 * Takes a GameplayManager through starting, reviving, being caught, winning and losing focus, in
 * the world that PlayerFixture prepares. A typical test calls one manager method, ticks so that
 * created and destroyed objects settle, and then looks at the characters, the interface and the
 * manager's flags. The characters are replaced on a revive while the interface object stays, so
 * the tests fetch the player again after such a call. Panels, level script and analytics come from
 * the fixture and show what the manager passed on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "enemy/EnemyAI.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/walker/CharacterWalker.h"
#include "PlayerFixture.h"

namespace game {
namespace {

using GameplayManagerTest = testing::PlayerFixture;

// Checks the axes separately and without stopping, so one failure shows which of them is off by
// more than 0.02.
void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
  // The walker settles on the floor by its skin width.
  EXPECT_NEAR(actual.x, expected.x, 0.02);
  EXPECT_NEAR(actual.y, expected.y, 0.02);
  EXPECT_NEAR(actual.z, expected.z, 0.02);
}

TEST_F(GameplayManagerTest, StartGameCreatesTheCharactersAndTheInterfaceAtTheLevelsStart) {
  EXPECT_EQ(GameplayManager::Live(world), manager);
  EXPECT_FALSE(manager->isGamePlaying);
  // Set to a stale value so that the later check proves StartGame clears it.
  manager->objectiveComplete = true;

  manager->StartGame();
  Tick();

  ASSERT_NE(Player(), nullptr);
  ASSERT_NE(manager->enemyCharacter.Get(), nullptr);
  ASSERT_NE(manager->dogCharacter.Get(), nullptr);
  ASSERT_NE(Hud(), nullptr);
  ExpectNear(manager->playerCharacter->transform()->position(), kPlayerStart);
  // The heading at a level start is 90 degrees here, unlike the 0 expected after a revive.
  EXPECT_NEAR(manager->playerCharacter->transform()->eulerAngles().y, 90, 1e-3);
  ExpectNear(manager->dogCharacter->transform()->position(), manager->enemyCharacter->transform()->position());
  EXPECT_TRUE(manager->isStarted);
  EXPECT_TRUE(manager->isGamePlaying);
  EXPECT_FALSE(manager->objectiveComplete);
  EXPECT_FALSE(Player()->IsGlovesOn());
  EXPECT_FALSE(Player()->IsGlassesOn());

  const auto records = analytics->Records();
  ASSERT_FALSE(records.empty());
  // Looks at the newest record, so the level start must be the last event sent. Its value is
  // compared as a 64-bit integer.
  const auto& start = records.back();
  EXPECT_EQ(start.name, "Level_Start");
  ASSERT_EQ(start.parameters.size(), 1u);
  EXPECT_EQ(start.parameters[0].name, "level");
  EXPECT_EQ(start.parameters[0].value, engine::AnalyticsValue(int64_t{1}));
}

TEST_F(GameplayManagerTest, ALevelWithoutAStartPointCreatesNothing) {
  engine::Transform* start = levelObject->transform()->Find("PlayerPosition");
  ASSERT_NE(start, nullptr);
  world.Destroy(start->gameObject());
  // The start point must be really gone before StartGame searches for it.
  Tick();

  manager->StartGame();
  Tick();

  // Nothing may be half created: without a start point even the interface is absent and play does
  // not begin.
  EXPECT_EQ(manager->playerCharacter.Get(), nullptr);
  EXPECT_EQ(manager->enemyCharacter.Get(), nullptr);
  EXPECT_EQ(manager->uiManager.Get(), nullptr);
  EXPECT_FALSE(manager->isGamePlaying);
}

TEST_F(GameplayManagerTest, TheScientistStartsOnAFloorHisLevelLetsHimRoam) {
  // Both expects height 0, the same as Ground, because a level open to both floors still starts
  // him downstairs.
  const struct {
    EnemyRoamArea roam;
    float floorHeight;
  } cases[] = {{EnemyRoamArea::Ground, 0}, {EnemyRoamArea::First, 4}, {EnemyRoamArea::Both, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.roam)));
    // Overwrites the roam area in the level data itself, so the next creation of the characters
    // picks its floor from this value.
    LevelManager::Instance(world)->levels[1].enemyRoam = c.roam;
    std::set<float> spots;
    // With three equally likely points, 30 draws miss one of them about once in 60,000 runs, so
    // the count below is stable.
    for (int start = 0; start < 30; ++start) {
      manager->InitialiseObjects(false);
      Tick();
      ASSERT_NE(manager->enemyCharacter.Get(), nullptr);
      const engine::Vec3 at = manager->enemyCharacter->transform()->position();
      EXPECT_FLOAT_EQ(at.y, c.floorHeight);
      // The x coordinate alone identifies a point. The set compares floats exactly, so even a tiny
      // drift from the point would count as an extra spot.
      spots.insert(at.x);
    }
    EXPECT_EQ(spots.size(), 3u) << "every search point of the floor is drawn";
  }
}

TEST_F(GameplayManagerTest, ARevivedPlayerStandsWhereTheScientistStoodWithGlovesGlassesAndEmptyHands) {
  manager->StartGame();
  Tick();
  // A Ref turns false once its object is destroyed, which the check after the revive relies on; a
  // raw pointer could not tell.
  engine::Ref<engine::GameObject> oldPlayer = manager->playerCharacter;
  engine::GameObject* oldScientist = manager->enemyCharacter.Get();
  engine::GameObject* interface = manager->uiManager.Get();
  // Gloves are switched on through the player and glasses through the panel's flag, and both
  // states must reach the newly created player.
  Player()->TurnOnGloves(true);
  Panel()->glassesOn = true;
  // A spot away from the level's start, so a player put back at the start would be noticed.
  oldScientist->transform()->SetPosition({7, 0, -2});

  manager->Respawn();
  Tick();

  EXPECT_FALSE(oldPlayer) << "the old player is removed";
  ASSERT_NE(Player(), nullptr);
  EXPECT_NE(manager->enemyCharacter.Get(), nullptr);
  EXPECT_EQ(manager->uiManager.Get(), interface) << "the interface survives a revive";
  ExpectNear(manager->playerCharacter->transform()->position(), {7, 0, -2});
  EXPECT_NEAR(manager->playerCharacter->transform()->eulerAngles().y, 0, 1e-3);
  EXPECT_TRUE(Player()->IsGlovesOn());
  EXPECT_TRUE(Player()->gloveLeft->activeSelf());
  EXPECT_TRUE(Player()->IsGlassesOn());
  engine::Transform* holder = Player()->inventoryTransform.Get();
  // Two items hang under the holder and both must be inactive, which is what empty hands means
  // here.
  ASSERT_EQ(holder->childCount(), 2);
  for (int i = 0; i < holder->childCount(); ++i) EXPECT_FALSE(holder->GetChild(i)->gameObject()->activeSelf());
  EXPECT_TRUE(Hud()->offScreenIndicator->activeSelf());
  EXPECT_TRUE(manager->isGamePlaying);
}

TEST_F(GameplayManagerTest, RevealRequestsReachTheLevelScriptOnceAfterAnyNumberOfRevives) {
  manager->StartGame();
  Tick();
  // If each new player added another subscription, one start and three revives would deliver every
  // request four times.
  for (int revive = 0; revive < 3; ++revive) {
    manager->Respawn();
    Tick();
  }
  engine::GameObject* held = world.CreateGameObject("Hammer");

  Panel()->RaiseRevealItems(held);
  // Null is a valid request and must be forwarded like an object.
  Panel()->RaiseRevealItems(nullptr);

  // Comparing the full list checks order and number as well as content.
  EXPECT_EQ(script->reveals, (std::vector<engine::GameObject*>{held, nullptr}));
}

TEST_F(GameplayManagerTest, ADisabledControllerNoLongerForwardsRevealRequests) {
  manager->StartGame();
  Tick();
  // Disabling the manager both ends the forwarding and clears isStarted.
  manager->SetEnabled(false);

  Panel()->RaiseRevealItems(nullptr);

  EXPECT_TRUE(script->reveals.empty());
  EXPECT_FALSE(manager->isStarted);
}

TEST_F(GameplayManagerTest, ACaughtPlayerLosesHisWalkerAndCameraAndTheControlsHide) {
  manager->StartGame();
  Tick();
  PlayerController* player = Player();
  ASSERT_NE(player->walker.Get(), nullptr);
  // Shown first, so that finding it hidden afterwards proves DisableComponents did it.
  router->inventoryObj->SetActive(true);

  manager->DisableComponents();
  Tick();

  // The player object itself stays; the walker component is removed from it, and the camera is
  // just deactivated.
  EXPECT_EQ(manager->playerCharacter->GetComponent<engine::CharacterWalker>(), nullptr);
  EXPECT_FALSE(player->mainCamera->gameObject()->activeSelf());
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_FALSE(router->inventoryObj->activeSelf());
}

TEST_F(GameplayManagerTest, TheCharactersAreRemovedWhenTheLevelIsWon) {
  manager->StartGame();
  Tick();

  manager->DestroyObjectsOnComplete();
  Tick();

  EXPECT_EQ(manager->playerCharacter.Get(), nullptr);
  EXPECT_EQ(manager->enemyCharacter.Get(), nullptr);
  EXPECT_EQ(manager->dogCharacter.Get(), nullptr);
  // Winning removes the three characters but leaves the interface.
  EXPECT_NE(manager->uiManager.Get(), nullptr);
}

TEST_F(GameplayManagerTest, LosingFocusPausesOnlyAStartedLevelWithNoEndScreenVideoOrStoreUp) {
  struct Case {
    const char* what;
    bool started;
    // A pointer to member lets the table name a panel without a MenuManager at hand; it is applied
    // to `router` in the loop below.
    engine::Ref<engine::GameObject> MenuManager::*screen;  // shown when focus is lost; null: none
    bool pauses;
  };
  const Case cases[] = {
      {"before the objective panel is closed", false, nullptr, false},
      {"while playing", true, nullptr, true},
      {"with the fail panel up", true, &MenuManager::failObj, false},
      {"with the complete panel up", true, &MenuManager::completedObj, false},
      {"during a video", true, &MenuManager::cinematicPlayerObj, false},
      {"with the store up", true, &MenuManager::storeObj, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hidden again for each case, or the pause from "while playing" would carry over into the
    // cases after it.
    router->pauseObj->SetActive(false);
    // Shows the panel of this case and hides the other three. With a null screen nothing matches,
    // so all four are hidden.
    for (auto screen : {&MenuManager::failObj, &MenuManager::completedObj, &MenuManager::cinematicPlayerObj,
                        &MenuManager::storeObj})
      (router->*screen)->SetActive(screen == c.screen);
    manager->isStarted = c.started;

    // The check comes after focus has returned, so a pause must also outlast the return.
    world.SendApplicationFocus(false);
    world.SendApplicationFocus(true);

    EXPECT_EQ(router->pauseObj->activeSelf(), c.pauses);
  }
}

TEST_F(GameplayManagerTest, TheCarEngineSoundFollowsTheCarCalls) {
  engine::GameObject* engineSound = world.CreateGameObject("CarEngineSoundOn");
  // Starts inactive so that the first call has a visible effect.
  engineSound->SetActive(false);
  manager->CarEngineSoundOn = engineSound;

  manager->CarSoundOn();
  EXPECT_TRUE(engineSound->activeSelf());
  manager->CarSoundOff();
  EXPECT_FALSE(engineSound->activeSelf());
}

}  // namespace
}  // namespace game
