// The scientist in the real house, headless and seeded: what he sees and hears, how a chase runs
// and ends, the catch, his reactions, the door bell, investigations and the prank check.
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "core/SoundState.h"
#include "ScientistHouse.h"
#include "enemy/BearTrap.h"
#include "enemy/DogController.h"
#include "enemy/ElectricTrap.h"
#include "enemy/ElectricTrapsHandler.h"
#include "enemy/RotateBehaviour.h"
#include "enemy/EnemySensors.h"
#include "enemy/SightGeometry.h"
#include "hud/CanvasMain.h"
#include "hud/MenuManager.h"
#include "missions/ILevelScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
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

// Plays the scientist's behaviour in the loaded house and reads the outcome from his state, his
// agent's speed and destination, the recorded cues and the player's side. A house test calls
// StartLevel before it touches the enemy, player, hud or panel pointers, because that call fills
// them; it then places the characters, runs 0.02 s frames and checks. SightingAt sets up a
// sighting at an exact eye distance, while Face and Walk steer the player through look and touch
// input. Chase endings hang on the wall clock and other waits on game time, so some tests move the
// two apart on purpose. The SightGeometry tests need no world and call the functions directly.
class ScientistHouseTest : public ScientistHouse {
 protected:
  /// The scientist on the garden path facing the house, the player `d` metres before his eyes.
  void SightingAt(float d) {
    // PlaceScientist also sets his agent's speed to 0, so the eye position measured below stays
    // valid until something gives him speed again.
    PlaceScientist(kGardenNorth, 0);
    Ticks(2);
    // The eyes are above and a little before his feet: find the player's spot for that distance.
    engine::Vec3 eyes = enemy->lineOfSight->position();
    // The distance d runs on a slant from the eyes to the player's feet, so the part along the
    // path is the other leg of a right triangle. With eyes 1.6 m above the path, d = 12 would give
    // about 11.89 m. It must be larger than the eye height, or the square root has no real result.
    const float drop = eyes.y - 3.6f;
    // First a metre beyond, so that settling onto the path cannot show him the player too early.
    const float along = std::sqrt(d * d - drop * drop) + 1;
    player->transform()->SetPosition({eyes.x, 3.6f, eyes.z - along});
    Ticks(3);
    // The walker settles onto the path: correct for where it stands.
    eyes = enemy->lineOfSight->position();
    const engine::Vec3 at = player->transform()->position();
    // Uses the height the player really settled at instead of the nominal 3.6, so that the slant
    // distance comes out at d. No frame runs after the final move: the caller has to tick before
    // the scientist can react to it.
    const float horizontal = std::sqrt(d * d - (eyes.y - at.y) * (eyes.y - at.y));
    player->transform()->SetPosition({eyes.x, at.y, eyes.z - horizontal});
  }
  // Turns the player's view to the given yaw with level pitch; it does nothing if the player has
  // no look controller.
  void Face(float yaw) {
    if (auto* look = player->GetComponent<engine::WalkerCameraController>()) look->SetLook(yaw, 0);
  }
  // Pushes the stick fully forward for the given time. The axes are set back to zero at the end,
  // as the player would otherwise go on walking through the frames that follow.
  void Walk(double seconds) {
    engine::TouchControls::Get(world).SetSourceAxes({0, 1});
    Seconds(seconds);
    engine::TouchControls::Get(world).SetSourceAxes({0, 0});
  }
};

// --- Sight and hearing ---------------------------------------------------------------------

struct SightingCase {
  // Metres from the scientist's eyes to the player's position, not from feet to feet.
  float distance;
  bool chase;
};
class ScientistSightingTest : public ScientistHouseTest, public ::testing::WithParamInterface<SightingCase> {};

// Places the player at the case's distance and expects a chase just when the case says so.
TEST_P(ScientistSightingTest, ASightingJustInsideTheRangeStartsAChaseAndAtTheRangeItDoesNot) {
  const SightingCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(c.distance);
  // The distance is checked again after every frame because a small drift would turn one case into
  // the other: 20.005 m is only 5 mm past the limit, hence the 2 mm tolerance.
  for (int i = 0; i < 3; ++i) {
    Ticks(1);
    SCOPED_TRACE(i);
    EXPECT_NEAR(glm::distance(enemy->lineOfSight->position(), player->transform()->position()), c.distance, 0.002f);
  }
  EXPECT_NEAR(glm::distance(enemy->lineOfSight->position(), player->transform()->position()), c.distance, 0.02f);
  EXPECT_EQ(enemy->enemyState == EnemyState::Chase, c.chase);
  // The count also shows that the frames spent in view started one chase and not several.
  EXPECT_EQ(enemy->chaseCount(), c.chase ? 1 : 0);
}

// Test names may hold only letters, digits and underscores and must differ, so the distance is
// written in whole decimetres: 20.005 becomes At200dm and 12 becomes At120dm.
INSTANTIATE_TEST_SUITE_P(Distances, ScientistSightingTest,
                         // 20 m and the few millimetres the walker settles by on the path.
                         ::testing::Values(SightingCase{19.9f, true}, SightingCase{20.005f, false},
                                           SightingCase{12.0f, true}),
                         [](const auto& test) { return "At" + std::to_string(int(test.param.distance * 10)) + "dm"; });

// The vector runs from the player to the eyes, so it points against the gaze when the player is
// ahead. In this table the front cases are those with a negative dot product: (0.99, 0, 1) gives
// -1, while (1, 0, 0) and the zero vector give 0 and do not count as front.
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
  // The upper edges belong to their bands: 5 is still Near, 7 still Middle and 10 still Far.
  // Between is returned in the two gaps, here at 7.5 and 10.5, and tells the caller to change
  // nothing.
  for (const Case c : {Case{1, B::Near}, Case{5, B::Near}, Case{5.01f, B::Middle}, Case{7, B::Middle},
                       Case{7.5f, B::Between}, Case{8, B::Far}, Case{10, B::Far}, Case{10.5f, B::Between},
                       Case{11, B::Outside}, Case{30, B::Outside}}) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(sight::ThreatBandFor(c.d), c.band);
  }
}

// At yaw 0 he looks along -z, so a positive z offset puts the player behind his back and leaves
// hearing as the only way to be noticed.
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
  // Above 1 the width does grow, which shows that the equal values before it are a lower limit and
  // not a constant.
  EXPECT_EQ(EnemySensors::SensorWidthFor(1.5f), 15.0f);
  EXPECT_EQ(EnemySensors::SensorWidthFor(3.0f), 20.0f);
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  // The size is the full width of the box, so 10 reaches 5 m to each side of him; other tests rely
  // on this to keep the player unheard.
  auto* box = enemy->transform()->Find("Sensors")->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->size(), engine::Vec3(10, 4, 10));
}

TEST_F(ScientistHouseTest, TheThreatFeedbackFollowsTheBandsAndKeepsTheLastOneInTheGaps) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(kGardenNorth, 0);
  // Behind him (unseen) and beyond the sensor box (unheard), inside the threat range.
  auto behind = [&](float d) {
    PlacePlayer(kGardenNorth + engine::Vec3(0, 0, d));
    Ticks(2);
  };
  // 6 m is outside the 5 m reach of the box but inside the middle band, so feedback starts without
  // a chase. The same holds for the far band at 9.2 m.
  behind(6);
  ASSERT_EQ(enemy->enemyState, EnemyState::None);
  EXPECT_TRUE(enemy->isSoundHigh);
  EXPECT_FALSE(enemy->isSoundLow);
  EXPECT_EQ(CueCount(SoundState::ThreatSoundHigh), 1);
  EXPECT_NEAR(player->cameraShake->shakeStrength, 0.03f, 1e-6f);
  behind(7.6f);  // between the bands: the middle band's feedback stays
  EXPECT_TRUE(enemy->isSoundHigh);
  // Still one cue: staying in the gap neither drops the feedback nor asks for it a second time.
  EXPECT_EQ(CueCount(SoundState::ThreatSoundHigh), 1);
  behind(9.2f);
  EXPECT_TRUE(enemy->isSoundLow);
  EXPECT_FALSE(enemy->isSoundHigh);
  EXPECT_EQ(CueCount(SoundState::ThreatSoundOn), 1);
  EXPECT_NEAR(player->cameraShake->shakeStrength, 0.02f, 1e-6f);
  behind(14);  // out of the threat range: the player's side resets the feedback
  EXPECT_FALSE(enemy->isSoundLow);
  EXPECT_FALSE(enemy->isSoundHigh);
  EXPECT_GT(CueCount(SoundState::ThreatSoundOff), 0);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
}

// --- The chase ------------------------------------------------------------------------------

TEST_F(ScientistHouseTest, AChaseEndsAfterTwentySecondsOfWallClockEvenPausedThenCoolsDownWithoutANewChase) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(15);
  Ticks(2);
  ASSERT_EQ(enemy->enemyState, EnemyState::Chase);
  // The state turns to Chase within a few frames of the sighting, but the running speed and
  // isChasing are checked only after this wait.
  Seconds(1.2);
  EXPECT_TRUE(enemy->isChasing);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 5.5f);
  EXPECT_TRUE(player->cameraShake->shake);
  // Keep the player out of reach while the chase runs.
  PlacePlayer(enemy_testing::kBasement);

  // A pause: game time stands, the wall clock runs on past the chase's end.
  world.time().SetTimeScale(0);
  Clock().Advance(std::chrono::seconds(20));
  // With false the frames leave the wall clock alone, so the 20 s added by hand are all that
  // passes during the pause. Together with the time already chased they overshoot the chase's end.
  Ticks(3, false);
  world.time().SetTimeScale(1);
  Ticks(1);
  // The state alone cannot tell a running chase from its cool-down: both read Chase, and only
  // isChasing has gone false.
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase) << "cooling down";
  EXPECT_FALSE(enemy->isChasing);
  EXPECT_FALSE(player->cameraShake->shake);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 0);

  // In plain view during the 3.2 s cool-down: no new chase.
  SightingAt(8);
  // The frame after the pause and the five inside SightingAt have used about 0.12 s, so this ends
  // near 3.12 s, just short of 3.2.
  Seconds(3.0);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_EQ(enemy->chaseCount(), 1);
  // The player has to be out of sight before the cool-down runs out, or a new chase could start at
  // that moment and hide the return to None.
  PlacePlayer(enemy_testing::kBasement);
  Seconds(0.4);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  // SightingAt had left his speed at 0, so the 3 comes from the end of the cool-down.
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 3);
}

TEST_F(ScientistHouseTest, AChaseRunsAtThePlayerAndTheCatchEndsInTheFailScreen) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(10);
  Ticks(2);
  ASSERT_EQ(enemy->enemyState, EnemyState::Chase);
  // Measured between the two positions and not from the eyes, so it is not exactly the 10 m of the
  // sighting.
  const float before = Distance();
  Seconds(2);
  EXPECT_LT(Distance(), before - 3) << "he runs at the player";
  Seconds(3);
  EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
  EXPECT_EQ(enemy->catchCount(), 1);
  EXPECT_TRUE(manager->isGamePlaying) << "the catch scene plays first";
  // The outcome is not immediate: the level goes on playing during the catch scene, and the wait
  // has to outlast it before the fail screen can be expected.
  Seconds(5.2);
  EXPECT_FALSE(manager->isGamePlaying) << "the fail screen has opened";
  EXPECT_EQ(player->playerState, PlayerStates::Caught);
  EXPECT_GT(CueCount(SoundState::AriCaught), 0);
  EXPECT_GT(CueCount(SoundState::LevelFailed), 0);
}

// Separates touch from sight and hearing: 3 m in front of him and inside the sensor box the player
// goes unnoticed for half a second, and only walking into him changes the state.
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
  // The player stands on the -z side of him, so yaw 180 turns the player towards him.
  Face(180);
  Seconds(0.5);
  EXPECT_EQ(enemy->enemyState, EnemyState::SleepFreeze);
  Walk(2);
  EXPECT_EQ(enemy->enemyState, EnemyState::Attacking);
  EXPECT_FALSE(enemy->isSleep) << "the catch ends the sleep";
  // The catch also clears the rest of the power-up's minute, which stood at 60.
  EXPECT_EQ(panel->sleepTimeDuration, 0);
}

TEST_F(ScientistHouseTest, TheDogKeepsAtHisHeelAndBarksAtTheCatch) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  auto* dog = manager->dogCharacter->GetComponent<DogController>();
  ASSERT_NE(dog, nullptr);
  PlacePlayer(enemy_testing::kBasement);
  enemy->navMeshAgent->speed = 3;
  enemy->SetEnemyDestination(world.Find("House/Roam/GroundFloorSearch/SearchLiving")->transform());
  // Keeps the largest gap of the whole walk, so a dog that falls behind and catches up again still
  // fails. The 400 frames are 8 s, up to 24 m at speed 3.
  float farthest = 0;
  for (int i = 0; i < 400; ++i) {
    Ticks(1);
    farthest = std::max(farthest, glm::distance(dog->transform()->position(), enemy->transform()->position()));
  }
  EXPECT_LT(farthest, 4.0f) << "the dog fell behind";
  // Beside him where the heel point is free, else as near as the navmesh lets it be.
  EXPECT_LT(glm::distance(dog->transform()->position(), enemy->transform()->position()), 2.5f);
  EXPECT_FALSE(dog->isCatch);
  // Attack is called directly with the player far away, so the dog's reaction is tested without a
  // chase or a touch.
  enemy->Attack();
  EXPECT_TRUE(dog->isCatch);
}

// --- Reactions ------------------------------------------------------------------------------

TEST_F(ScientistHouseTest, SaltDuringAChaseHoldsHimInChaseThenHeRoams) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(15);
  Ticks(2);
  Seconds(1.2);
  ASSERT_TRUE(enemy->isChasing);
  // Out of sight, the player cannot start a new chase when the salt wears off.
  PlacePlayer(enemy_testing::kBasement);
  enemy->AnimSalt();
  EXPECT_GT(CueCount(SoundState::EnemyAngry), 0);
  Seconds(1.0);  // he was running: he comes to a halt
  const engine::Vec3 at = enemy->transform()->position();
  Seconds(2.0);
  // 3.0 s after the salt he is still held and 0.4 s later he is free, which puts the end of the
  // hold between 3.0 and 3.4 s.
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
  // PlaceScientist left the speed at 0; giving him 3 first means that the 0 found later comes from
  // the pills.
  enemy->navMeshAgent->speed = 3;
  enemy->AnimSleep();
  EXPECT_EQ(enemy->head->GetBlendShapeWeight(0), 100.0f);
  const engine::Vec3 at = enemy->transform()->position();
  // 8.4 s falls just before the 8.6 s end, and the further 0.3 s takes it to 8.7, just past it.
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

TEST_F(ScientistHouseTest, TheSleepPowerUpStopsAChaseForAMinuteAndTheFinishedPrankWakesHim) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  SightingAt(15);
  Ticks(2);
  Seconds(1.2);
  ASSERT_TRUE(enemy->isChasing);
  PlacePlayer(enemy_testing::kBasement);
  enemy->isSleep = true;
  panel->sleepTimeDuration = 60;
  enemy->AnimSleepFreeze();
  EXPECT_EQ(enemy->enemyState, EnemyState::SleepFreeze);
  EXPECT_FALSE(enemy->isChasing);
  EXPECT_FALSE(enemy->isOnce) << "the chase sounds are over";
  EXPECT_FALSE(player->cameraShake->shake);
  EXPECT_EQ(enemy->head->GetBlendShapeWeight(0), 100.0f);
  // The two waits stand on either side of the minute: asleep at 59.5 s, awake at 60.1 s.
  Seconds(59.5);
  EXPECT_EQ(enemy->enemyState, EnemyState::SleepFreeze);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 0);
  Seconds(0.6);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  EXPECT_FALSE(enemy->isSleep);
  EXPECT_EQ(panel->sleepTimeDuration, 0);
  EXPECT_EQ(enemy->head->GetBlendShapeWeight(0), 0.0f);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 3);

  // Asleep again, and the prank is finished: he wakes at once.
  enemy->isSleep = true;
  enemy->AnimSleepFreeze();
  Seconds(2);
  // Only 2 s into the second sleep, far short of the minute the first one lasted.
  manager->objectiveComplete = true;
  Ticks(2);
  EXPECT_FALSE(enemy->isSleep);
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
}

TEST_F(ScientistHouseTest, ABearTrapSlowsAndDrainsThePlayerAndStopsTheScientistAndGoes) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(enemy_testing::kKitchen, 0);
  auto makeTrap = [&](const engine::Vec3& at) {
    engine::GameObject* trap = loader.InstantiateTemplate("items/BearTrap");
    // The trap is moved before it gets its collider, so its trigger box never exists at the place
    // where the template was created.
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
  // PlacePlayer has already run three frames, so this reaches about 1.96 s of the 2 s; the next
  // wait takes it to about 2.16.
  Seconds(1.9);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 2);
  Seconds(0.2);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  EXPECT_FALSE(trap->speed);

  // With an unlimited-energy period running, a trap leaves the player alone.
  UserPrefs::energyUnlimitedTimeDiffernce = engine::AddSeconds(world.clock().LocalNow(), 600);
  auto* counters = world.CreateGameObject("CanvasMain")->AddComponent<CanvasMain>();
  Ticks(1);
  ASSERT_TRUE(counters->isEnergy);
  PlacePlayer(enemy_testing::kBasement);
  makeTrap(spot + engine::Vec3(0, 0, 2));
  PlacePlayer(spot + engine::Vec3(0, 0, 2));
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);

  // The scientist walking into one stands still for a moment, and the trap is gone after 1 s.
  PlacePlayer(enemy_testing::kBasement);
  // Held by Ref because the trap destroys itself: the reference then reads null, where a plain
  // pointer would be left dangling.
  engine::Ref<BearTrap> his = makeTrap(enemy_testing::kKitchen + engine::Vec3(0, 0, -1.5f));
  enemy->navMeshAgent->speed = 3;
  enemy->navMeshAgent->SetDestination(enemy_testing::kKitchen + engine::Vec3(0, 0, -3));
  // The trap is 1.5 m ahead, about half a second at speed 3. After 1.2 s he stands in it and it
  // still exists; after 2.4 s its one second is over.
  Seconds(1.2);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 0);
  EXPECT_NE(his.Get(), nullptr);
  Seconds(1.2);
  EXPECT_EQ(his.Get(), nullptr);
  EXPECT_GT(CueCount(SoundState::EnemyAngry), 0);
}

TEST_F(ScientistHouseTest, AnElectricPlateSlowsThePlayerAndTheSwitchTurnsThePlatesOff) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  engine::GameObject* plate = world.Find("House/Lab/ElectricTraps/ElectricTrap0");
  ASSERT_NE(plate, nullptr);
  auto* trap = plate->AddComponent<ElectricTrap>();
  Ticks(1);
  EXPECT_EQ(ElectricTrap::Instance.Get(), trap);
  UserPrefs::currentPlayerSpeed = 6;
  PlacePlayer(plate->transform()->position() + engine::Vec3(0, 0.1f, 0));
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 2);
  EXPECT_GT(CueCount(SoundState::AriDamage), 0);
  Seconds(2.1);
  EXPECT_EQ(UserPrefs::currentPlayerSpeed, 6);
  PlacePlayer(enemy_testing::kBasement);

  // The scientist walks over it unharmed.
  PlaceScientist(plate->transform()->position());
  // He needs a speed first, since placing him set it to 0; five frames on the plate must then
  // leave it at 3.
  enemy->navMeshAgent->speed = 3;
  Ticks(5);
  EXPECT_FLOAT_EQ(enemy->navMeshAgent->speed, 3);

  ElectricTrapsHandler* handler = manager->electricTrapsHandler.Get();
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(handler->wingObj.Get(), nullptr);
  // The switch toggles. The plates start live, so the first call turns them off and stops the
  // wing, and the second brings back both, with the wing at 1000 about x.
  handler->SwitchElectricState();
  EXPECT_FALSE(handler->isTurnedOn);
  for (const auto& o : handler->electricObjs) EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(handler->wingObj->RotationAmount, engine::Vec3(0));
  handler->SwitchElectricState();
  for (const auto& o : handler->electricObjs) EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(handler->wingObj->RotationAmount, engine::Vec3(1000, 0, 0));
}

TEST_F(ScientistHouseTest, APickupBeforeHisEyesIsInHisHandThreeQuartersOfASecondLater) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(kGardenNorth, 0);
  PlacePlayer(enemy_testing::kBasement);
  Ticks(2);
  engine::GameObject* hammer = loader.InstantiateTemplate("items/Hammer");
  ASSERT_NE(hammer, nullptr);
  hammer->transform()->SetPosition(enemy->lineOfSight->position() + enemy->lineOfSight->forward() * 1.0f);
  // Two checks around the three quarters of a second: at 0.5 s he has noticed the hammer but does
  // not hold it, at 0.9 s it hangs on his hand.
  Seconds(0.5);
  EXPECT_EQ(enemy->objectInSight.Get(), hammer);
  EXPECT_NE(hammer->transform()->parent(), enemy->handPickupTransform.Get());
  Seconds(0.4);
  EXPECT_EQ(hammer->transform()->parent(), enemy->handPickupTransform.Get());
  // Being parented is not enough; the hammer must also have moved to the hand itself.
  EXPECT_LT(glm::distance(hammer->transform()->position(), enemy->handPickupTransform->position()), 1e-3f);
}

// --- The door bell and investigations -------------------------------------------------------

TEST_F(ScientistHouseTest, TheBellRungTwiceStartsAChase) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  // The first ring only makes the bell his next roam point and leaves his state alone; the second,
  // coming while isBellRinged is set, starts the chase.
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
  // Remembered so that the test can show the rings did not redirect him, besides not waking him.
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
  // Read after the player has settled, since this is the spot the scientist has to be sent to.
  const engine::Vec3 second = player->transform()->position();
  enemy->MoveToPrviousObjective();
  // The player leaves before the delay is over, so the later destination shows that the spot is
  // taken at the call and not when he sets off.
  PlacePlayer(enemy_testing::kBasement);
  // Counted from the second call, the checks fall at about 4.86 and 5.26 s, around the five-second
  // delay. The first call would have come due at about 2.9 s on the same count.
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
    // No frame runs between draws, so he never sets off and only the choice itself is sampled.
    enemy->MoveToRandomRoamPoint();
    if (enemy->isActivity) {
      ++activities;
      EXPECT_NE(enemy->isActivityIndex, 0) << "the door bell is never chosen";
    }
  }
  // 1000 expected; four standard deviations either side.
  EXPECT_NEAR(activities, kDraws / 8, 120);

  manager->currentLevelObject->AddComponent<SerumXLevel>();
  // The last draw above may have left the flag set, which must not count against the serum level.
  enemy->isActivity = false;
  for (int i = 0; i < kDraws; ++i) {
    enemy->MoveToRandomRoamPoint();
    // ASSERT stops at the first activity instead of reporting up to 8000 failures.
    ASSERT_FALSE(enemy->isActivity);
  }
}

TEST_F(ScientistHouseTest, AFigureWithOnlySomeOfTheStatesPlaysThoseAndSkipsTheRest) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  // A figure still missing most of its clips: only "Sleep" and "Idea" exist.
  auto controller = engine::AnimatorController::Parse(R"({
    "parameters": [{"name": "Velocity", "type": "float"}, {"name": "CancelActivity", "type": "trigger"}],
    "layers": [{"name": "Base", "default": "Idle",
                "states": [{"name": "Idle"}, {"name": "Sleep"}, {"name": "Idea"}],
                "transitions": [{"from": "Any", "to": "Idle", "when": ["CancelActivity"]}]}]})",
                                                      "test figure");
  ASSERT_NE(controller, nullptr);
  auto* animator = enemy->gameObject()->AddComponent<engine::Animator>();
  animator->SetController(controller);
  // The behaviour plays through this reference, so pointing it at the new animator, already given
  // its controller, swaps the figure's states under him.
  enemy->animator = animator;
  PlacePlayer(enemy_testing::kBasement);
  engine::Log::Capture log;
  bool slept = false;
  int arrivals = 0;
  bool reached = enemy->isReachedDestination;
  // 15000 frames of 0.02 s are five minutes of play, enough for many roam choices and for an
  // activity that uses Sleep.
  for (int i = 0; i < 15000; ++i) {
    Ticks(1);
    slept = slept || animator->GetCurrentStateName() == "Sleep";
    // Counts the moments when the flag turns true, so standing at one goal for many frames is one
    // arrival.
    if (enemy->isReachedDestination && !reached) ++arrivals;
    reached = enemy->isReachedDestination;
  }
  EXPECT_TRUE(slept);
  EXPECT_GT(arrivals, 10) << "he keeps roaming";
  EXPECT_EQ(log.Count("no state"), 0u) << "missing states are skipped, not asked for";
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
  // The chase has been moving him during the last frames; this puts him back beneath the prank,
  // which hangs 1 m above the spot, and stops him.
  PlaceScientist(prank->transform()->position() - engine::Vec3(0, 1, 0));
  Seconds(1);
  EXPECT_EQ(enemy->enemyState, EnemyState::Chase);
  EXPECT_FALSE(hud->levelOutcome().has_value());
  // Ends the chase by the wall clock alone, so what follows is the cool-down.
  Clock().Advance(std::chrono::seconds(20));
  PlaceScientist(prank->transform()->position() - engine::Vec3(0, 1, 0));
  // 3.0 s is still inside the 3.2 s cool-down; the further second goes past it.
  Seconds(3.0);
  EXPECT_FALSE(hud->levelOutcome().has_value()) << "still cooling down";
  // His state is not read here: the completed level has taken the characters away.
  Seconds(1.0);
  ASSERT_TRUE(hud->levelOutcome().has_value());
  // The outcome stays empty until the level ends; true means completed, not failed.
  EXPECT_TRUE(*hud->levelOutcome());
}

}  // namespace
}  // namespace game
