// The scientist in the real house, headless and seeded: what he sees and hears, how a chase runs
// and ends, the catch, his reactions, the door bell, investigations and the prank check.
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "core/SoundState.h"
#include "ScientistHouse.h"
#include "enemy/BearTrap.h"
#include "enemy/EnemySensors.h"
#include "enemy/SightGeometry.h"
#include "hud/MenuManager.h"
#include "missions/ILevelScript.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/walker/WalkerCameraController.h"

namespace game {
namespace {

using enemy_testing::ScientistHouse;

// A straight stretch of the garden path, in line with the front door (the scientist looks along -z).
const engine::Vec3 kGardenNorth{-97.0f, 3.6f, -203.0f};

class ScientistHouseTest : public ScientistHouse {
 protected:
  /// The scientist on the garden path facing the house, the player `d` metres before his eyes.
  void SightingAt(float d) {
    PlaceScientist(kGardenNorth, 0);
    Ticks(2);
    // The eyes are above and a little before his feet: find the player's spot for that distance.
    engine::Vec3 eyes = enemy->lineOfSight->position();
    const float drop = eyes.y - 3.6f;
    // First a metre beyond, so that settling onto the path cannot show him the player too early.
    const float along = std::sqrt(d * d - drop * drop) + 1;
    player->transform()->SetPosition({eyes.x, 3.6f, eyes.z - along});
    Ticks(3);
    // The walker settles onto the path: correct for where it stands.
    eyes = enemy->lineOfSight->position();
    const engine::Vec3 at = player->transform()->position();
    const float horizontal = std::sqrt(d * d - (eyes.y - at.y) * (eyes.y - at.y));
    player->transform()->SetPosition({eyes.x, at.y, eyes.z - horizontal});
  }
  void Face(float yaw) {
    if (auto* look = player->GetComponent<engine::WalkerCameraController>()) look->SetLook(yaw, 0);
  }
  void Walk(double seconds) {
    engine::TouchControls::Get(world).SetSourceAxes({0, 1});
    Seconds(seconds);
    engine::TouchControls::Get(world).SetSourceAxes({0, 0});
  }
};

// --- Sight and hearing ---------------------------------------------------------------------

struct SightingCase {
  float distance;
  bool chase;
};
class ScientistSightingTest : public ScientistHouseTest, public ::testing::WithParamInterface<SightingCase> {};

TEST_P(ScientistSightingTest, ASightingJustInsideTheRangeStartsAChaseAndAtTheRangeItDoesNot) {
  const SightingCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(c.distance);
  for (int i = 0; i < 3; ++i) {
    Ticks(1);
    SCOPED_TRACE(i);
    EXPECT_NEAR(glm::distance(enemy->lineOfSight->position(), player->transform()->position()), c.distance, 0.002f);
  }
  EXPECT_NEAR(glm::distance(enemy->lineOfSight->position(), player->transform()->position()), c.distance, 0.02f);
  EXPECT_EQ(enemy->enemyState == EnemyState::Chase, c.chase);
  EXPECT_EQ(enemy->chaseCount(), c.chase ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, ScientistSightingTest,
                         // 20 m and the few millimetres the walker settles by on the path.
                         ::testing::Values(SightingCase{19.9f, true}, SightingCase{20.005f, false},
                                           SightingCase{12.0f, true}),
                         [](const auto& test) { return "At" + std::to_string(int(test.param.distance * 10)) + "dm"; });

TEST(SightGeometryTest, ThePlayerIsInFrontOnlyBeyondARightAngle) {
  struct Case {
    engine::Vec3 playerToEyes;
    bool front;
  };
  const engine::Vec3 forward{0, 0, -1};
  for (const Case c : {Case{{0, 0, 1}, true}, Case{{0.99f, 0, 1}, true}, Case{{1, 0, 0}, false},
                       Case{{1, 0, -0.01f}, false}, Case{{0, 0, -1}, false}, Case{{0, 0, 0}, false}}) {
    SCOPED_TRACE(testing::Message() << c.playerToEyes.x << "," << c.playerToEyes.z);
    EXPECT_EQ(sight::IsInFront(forward, c.playerToEyes), c.front);
  }
}

TEST(SightGeometryTest, TheThreatBandsLeaveGapsThatKeepTheLastFeedback) {
  using B = sight::ThreatBand;
  struct Case {
    float d;
    B band;
  };
  for (const Case c : {Case{1, B::Near}, Case{5, B::Near}, Case{5.01f, B::Middle}, Case{7, B::Middle},
                       Case{7.5f, B::Between}, Case{8, B::Far}, Case{10, B::Far}, Case{10.5f, B::Between},
                       Case{11, B::Outside}, Case{30, B::Outside}}) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(sight::ThreatBandFor(c.d), c.band);
  }
}

TEST_F(ScientistHouseTest, ThePlayerBehindHimIsNotSeenButHeardInsideTheSensorBox) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  // Behind him, outside the box (5 m each side): unseen and unheard.
  PlaceScientist(kGardenNorth, 0);
  PlacePlayer(kGardenNorth + engine::Vec3(0, 0, 7));
  Seconds(0.5);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  // Behind him at 1 m: not in front, but inside the box he hears the step.
  PlacePlayer(kGardenNorth + engine::Vec3(0, 0, 1.2f));
  Ticks(2);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_EQ(enemy->chaseCount(), 1);
}

TEST_F(ScientistHouseTest, AllDifficultiesGiveTheSameTenMetreSensor) {
  for (float difficulty : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(EnemySensors::SensorWidthFor(difficulty), 10.0f);
  EXPECT_EQ(EnemySensors::SensorWidthFor(1.5f), 15.0f);
  EXPECT_EQ(EnemySensors::SensorWidthFor(3.0f), 20.0f);
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  auto* box = enemy->transform()->Find("Sensors")->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->size(), engine::Vec3(10, 4, 10));
}

// --- The chase ------------------------------------------------------------------------------

TEST_F(ScientistHouseTest, AChaseEndsAfterTwentySecondsOfWallClockEvenPausedThenCoolsDownWithoutANewChase) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(15);
  Ticks(2);
  ASSERT_EQ(enemy->enemyState, EnemyState::Chase);
  Seconds(1.2);
  EXPECT_TRUE(enemy->isChasing);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 5.5f);
  EXPECT_TRUE(player->cameraShake->shake);
  // Keep the player out of reach while the chase runs.
  PlacePlayer(enemy_testing::kBasement);

  // A pause: game time stands, the wall clock runs on past the chase's end.
  world.time().SetTimeScale(0);
  Clock().Advance(std::chrono::seconds(20));
  Ticks(3, false);
  world.time().SetTimeScale(1);
  Ticks(1);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase) << "cooling down";
  EXPECT_FALSE(enemy->isChasing);
  EXPECT_FALSE(player->cameraShake->shake);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 0);

  // In plain view during the 3.2 s cool-down: no new chase.
  SightingAt(8);
  Seconds(3.0);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_EQ(enemy->chaseCount(), 1);
  PlacePlayer(enemy_testing::kBasement);
  Seconds(0.4);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 3);
}

TEST_F(ScientistHouseTest, AChaseRunsAtThePlayerAndTheCatchEndsInTheFailScreen) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(10);
  Ticks(2);
  ASSERT_EQ(enemy->enemyState, EnemyState::Chase);
  const float before = Distance();
  Seconds(2);
  EXPECT_LT(Distance(), before - 3) << "he runs at the player";
  Seconds(3);
  EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
  EXPECT_EQ(enemy->catchCount(), 1);
  EXPECT_TRUE(manager->isGamePlaying) << "the catch scene plays first";
  Seconds(5.2);
  EXPECT_FALSE(manager->isGamePlaying) << "the fail screen has opened";
  EXPECT_EQ(player->playerState, PlayerStates::Caught);
  EXPECT_GT(CueCount(SoundState::AriCaught), 0);
  EXPECT_GT(CueCount(SoundState::LevelFailed), 0);
}

TEST_F(ScientistHouseTest, WalkingIntoTheSleepingScientistIsACatch) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(kGardenNorth, 0);
  // As the sleep power-up does: the flag and the controller's minute first.
  enemy->isSleep = true;
  panel->sleepTimeDuration = 60;
  enemy->AnimSleepFreeze();
  Ticks(2);
  EXPECT_EQ(enemy->enemyState, EnemyState::SleepFreeze);
  // Asleep he neither sees nor hears the player coming from the front.
  PlacePlayer(kGardenNorth + engine::Vec3(0, 0, -3));
  Face(180);
  Seconds(0.5);
  EXPECT_EQ(enemy->enemyState, EnemyState::SleepFreeze);
  Walk(2);
  EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
  EXPECT_FALSE(enemy->isSleep) << "the catch ends the sleep";
  EXPECT_EQ(panel->sleepTimeDuration, 0);
}

// --- Reactions ------------------------------------------------------------------------------

TEST_F(ScientistHouseTest, SaltDuringAChaseHoldsHimInChaseThenHeRoams) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(15);
  Ticks(2);
  Seconds(1.2);
  ASSERT_TRUE(enemy->isChasing);
  PlacePlayer(enemy_testing::kBasement);
  enemy->AnimSalt();
  EXPECT_GT(CueCount(SoundState::EnemyAngry), 0);
  Seconds(1.0);  // he was running: he comes to a halt
  const engine::Vec3 at = enemy->transform()->position();
  Seconds(2.0);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_LT(glm::distance(enemy->transform()->position(), at), 0.3f) << "he stands still";
  Seconds(0.4);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 3);
  EXPECT_FALSE(enemy->isChasing) << "the chase's shake and sounds end with it";
  EXPECT_FALSE(player->cameraShake->shake);
}

TEST_F(ScientistHouseTest, SleepingPillsStopHimForEightPointSixSecondsButASightingStillStartsAChase) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(kGardenNorth, 0);
  enemy->navMeshAgent->speed = 3;
  enemy->AnimSleep();
  EXPECT_EQ(enemy->head->GetBlendShapeWeight(0), 100.0f);
  const engine::Vec3 at = enemy->transform()->position();
  Seconds(8.4);
  EXPECT_LT(glm::distance(enemy->transform()->position(), at), 0.3f);
  EXPECT_EQ(enemy->head->GetBlendShapeWeight(0), 0.0f) << "his eyes open 5.1 s in";
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 0);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 3);

  // Again, and this time the player steps into view: the chase starts at once.
  enemy->AnimSleep();
  Seconds(1);
  SightingAt(12);
  Ticks(2);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
}

TEST_F(ScientistHouseTest, ABearTrapSlowsAndDrainsThePlayerAndStopsTheScientistAndGoes) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(enemy_testing::kKitchen, 0);
  auto makeTrap = [&](const engine::Vec3& at) {
    engine::GameObject* trap = loader.InstantiateTemplate("items/BearTrap");
    trap->transform()->SetPosition(at);
    trap->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    trap->GetComponent<engine::BoxCollider>()->SetSize({0.6f, 0.4f, 0.6f});
    return trap->AddComponent<BearTrap>();
  };
  // The player: speed 2 for 2 s, once per contact.
  const engine::Vec3 spot = enemy_testing::kHall + engine::Vec3(0, 0, 4);
  BearTrap* trap = makeTrap(spot);
  UserPrefs::currentPlayerSpeed = 6;
  PlacePlayer(spot);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 2);
  EXPECT_GT(CueCount(SoundState::BearTrapSound), 0);
  Seconds(1.9);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 2);
  Seconds(0.2);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  EXPECT_FALSE(trap->speed);

  // The scientist walking into one stands still for a moment, and the trap is gone after 1 s.
  PlacePlayer(enemy_testing::kBasement);
  engine::Ref<BearTrap> his = makeTrap(enemy_testing::kKitchen + engine::Vec3(0, 0, -1.5f));
  enemy->navMeshAgent->speed = 3;
  enemy->navMeshAgent->SetDestination(enemy_testing::kKitchen + engine::Vec3(0, 0, -3));
  Seconds(1.5);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 0);
  EXPECT_EQ(his.Get(), nullptr);
  EXPECT_GT(CueCount(SoundState::EnemyAngry), 0);
}

// --- The door bell and investigations -------------------------------------------------------

TEST_F(ScientistHouseTest, TheBellRungTwiceStartsAChase) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  enemy->IsDoorBellRinged();
  EXPECT_TRUE(enemy->isBellRinged);
  EXPECT_EQ(enemy->currentRoamPoint.Get(), enemy->DoorBellTransform.Get());
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  enemy->IsDoorBellRinged();
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_EQ(enemy->chaseCount(), 1);
}

TEST_F(ScientistHouseTest, TheBellRungWhileHeSleepsDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  enemy->isSleep = true;
  enemy->AnimSleepFreeze();
  engine::Transform* before = enemy->currentRoamPoint.Get();
  enemy->IsDoorBellRinged();
  enemy->IsDoorBellRinged();
  EXPECT_FALSE(enemy->isBellRinged);
  EXPECT_EQ(enemy->currentRoamPoint.Get(), before);
  EXPECT_EQ(enemy->enemyState, EnemyState::SleepFreeze);
}

TEST_F(ScientistHouseTest, TwoStepsFinishedWithinFiveSecondsSendHimOnlyToTheSecondSpot) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1, enemy_testing::kKitchen));
  enemy->MoveToPrviousObjective();
  Seconds(2);
  PlacePlayer(enemy_testing::kHall + engine::Vec3(0, 0, 3));
  const engine::Vec3 second = player->transform()->position();
  enemy->MoveToPrviousObjective();
  PlacePlayer(enemy_testing::kBasement);
  Seconds(4.8);
  EXPECT_GT(glm::distance(enemy->navMeshAgent->destination(), second), 1.0f) << "not yet";
  Seconds(0.4);
  EXPECT_LT(glm::distance(enemy->navMeshAgent->destination(), second), 0.6f);
  // The first spot's call was cancelled: nothing later sends him to the kitchen.
  Seconds(3);
  EXPECT_GT(glm::distance(enemy->navMeshAgent->destination(), enemy_testing::kKitchen), 1.0f);
}

// --- Activities -----------------------------------------------------------------------------

/// The serum level's script, by name only.
class SerumXLevel : public engine::Component, public ILevelScript {
 public:
  static void Describe(engine::TypeBuilder<SerumXLevel>&) {}
  std::string_view LevelScriptName() const override { return "SerumXLevel"; }
  void MissionCheck(engine::GameObject*, engine::GameObject*) override {}
};

TEST_F(ScientistHouseTest, AboutOneRoamChoiceInEightIsAnActivityExceptInTheSerumLevel) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  constexpr int kDraws = 8000;
  int activities = 0;
  for (int i = 0; i < kDraws; ++i) {
    enemy->MoveToRandomRoamPoint();
    if (enemy->isActivity) {
      ++activities;
      EXPECT_NE(enemy->isActivityIndex, 0) << "the door bell is never chosen";
    }
  }
  // 1000 expected; four standard deviations either side.
  EXPECT_NEAR(activities, kDraws / 8, 120);

  manager->currentLevelObject->AddComponent<SerumXLevel>();
  enemy->isActivity = false;
  for (int i = 0; i < kDraws; ++i) {
    enemy->MoveToRandomRoamPoint();
    ASSERT_FALSE(enemy->isActivity);
  }
}

// --- The prank ------------------------------------------------------------------------------

TEST_F(ScientistHouseTest, TheFinishedPrankCompletesTheLevelOnlyAfterTheChaseAndItsCoolDown) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(15);
  Ticks(2);
  ASSERT_EQ(enemy->enemyState, EnemyState::Chase);
  // The prank is finished right where he stands.
  engine::GameObject* prank = world.CreateGameObject("Prank");
  prank->SetTag("LevelCompleted");
  prank->transform()->SetPosition(enemy->transform()->position() + engine::Vec3(0, 1, 0));
  prank->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  manager->objectiveComplete = true;
  manager->objectiveTransform = prank->transform();
  PlacePlayer(enemy_testing::kBasement);
  PlaceScientist(prank->transform()->position() - engine::Vec3(0, 1, 0));
  Seconds(1);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_FALSE(hud->levelOutcome().has_value());
  Clock().Advance(std::chrono::seconds(20));
  PlaceScientist(prank->transform()->position() - engine::Vec3(0, 1, 0));
  Seconds(3.0);
  EXPECT_FALSE(hud->levelOutcome().has_value()) << "still cooling down";
  Seconds(1.0);
  EXPECT_EQ(enemy->enemyState, EnemyState::Completed);
  ASSERT_TRUE(hud->levelOutcome().has_value());
  EXPECT_TRUE(*hud->levelOutcome());
}

}  // namespace
}  // namespace game
