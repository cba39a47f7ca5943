/*
 * Checks the player's controller: walking speed, what the sight line finds and how the crosshair
 * shows it, crouching, trigger zones, worn items, the alert during a chase, and music. The speed
 * and crosshair rules are tested as plain functions. The rest runs a started game in which the
 * tests place boxes around the player's eye, turn him, tick frames and read the HUD, the tutorial
 * script and the analytics records. The music tests use a separate fixture with the sound
 * dispatcher, where the settings must be loaded before the player is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../audio/SoundManagerFixture.h"
#include "PlayerFixture.h"
#include "core/ItemManager.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "enemy/ThreatRange.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/walker/CharacterWalker.h"

namespace game {
namespace {

// The two reductions multiply, each leaving a third: 6 becomes 2 with one of them and 6/9 with
// both. The case of 2 giving 2/3 also guards against integer division, since the profile's speed
// is a whole number.
TEST(PlayerControllerSpeed, NoEnergyAndCrouchingEachTakeTwoThirdsOff) {
  const struct {
    int32_t profileSpeed;
    bool lowEnergy, crouching;
    float expected;
  } cases[] = {{6, false, false, 6},     {6, true, false, 2},    {6, false, true, 2},
               {6, true, true, 6 / 9.f}, {9, false, false, 9},   {2, false, true, 2 / 3.f}};
  // MovementSpeedFor is called on the class, so no world or player is needed.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(PlayerController::MovementSpeedFor(c.profileSpeed, c.lowEnergy, c.crouching), c.expected)
        << c.profileSpeed << " low " << c.lowEnergy << " crouching " << c.crouching;
}

// Either the tag or the name is enough. Tags must match whole, as MissionObject_Fail stays dark,
// and names are case-sensitive: FrontDoor lights the crosshair and frontdoor does not, labBench
// does and Lab does not.
TEST(PlayerControllerCrosshair, LitForUsableTagsAndNames) {
  engine::World world;
  const struct {
    const char* name;
    const char* tag;
    bool lit;
  } cases[] = {
      {"FrontDoor", "Untagged", true},       {"Wall", "Untagged", false},        {"Thing", "PickupObject", true},
      {"Thing", "MissionObject", true},      {"Thing", "MissionObject_Fail", false}, {"frontdoor", "Untagged", false},
      {"Blue book", "Untagged", true},       {"VendingMachineButton", "Untagged", true}, {"labBench", "Untagged", true},
      {"Lab", "Untagged", false},
  };
  for (const auto& c : cases) {
    engine::GameObject* object = world.CreateGameObject(c.name);
    object->SetTag(c.tag);
    EXPECT_EQ(PlayerController::IsInteractable(*object), c.lit) << c.name << " / " << c.tag;
  }
}

// Starts a game with two known items and leaves the player facing a known direction, so tests can
// place objects by plain axis vectors.
class PlayerControllerTest : public testing::PlayerFixture {
 protected:
  // The items and their templates are registered before the game starts, and the player is fetched
  // after the first frame.
  void SetUp() override {
    PlayerFixture::SetUp();
    ItemsBO hammer;
    hammer.item = ItemType::Hammer;
    hammer.itemPrefab.name = "items/Hammer";
    hammer.info = "Breaks locks";
    // The spider has no info text, unlike the hammer, whose text is what the HUD tests look for.
    ItemsBO spider;
    spider.item = ItemType::Spider;
    spider.itemPrefab.name = "items/Spider";
    ItemManager::Instance(world)->items = {hammer, spider};
    // Registered under the same path as the item's itemPrefab name, which is the key that links
    // the two.
    templates->templates["items/Hammer"] = world.CreateTemplate("Hammer");
    templates->templates["items/Spider"] = world.CreateTemplate("Spider");

    manager->StartGame();
    Tick();
    player = Player();
    ASSERT_NE(player, nullptr);
    // The identity rotation, with w given first. Ahead is then -Z, left is -X and right is +X.
    player->transform()->SetRotation(engine::Quat(1, 0, 0, 0));
    // Taken once, with the player in his starting pose. Boxes are placed relative to this point
    // and do not move when he turns or crouches.
    eye = player->mainCamera->position();
  }

  /// A box in the sight line `metres` ahead along `direction`.
  engine::GameObject* Box(const char* name, const char* tag, engine::Vec3 direction, float metres = 2) {
    engine::GameObject* box = world.CreateGameObject(name);
    box->SetTag(tag);
    box->transform()->SetPosition(eye + direction * metres);
    box->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    box->AddComponent<engine::BoxCollider>();
    return box;
  }

  // Positive yaw turns left: 90 faces -X, -90 faces +X and 180 faces back.
  void Face(float yawDegrees) { player->transform()->SetEulerAngles({0, yawDegrees, 0}); }

  // The crosshair's state is read from its image: scale 6 and alpha 1 when lit, scale 3 and alpha
  // 128/255 when not.
  float CrosshairScale() const { return Panel()->interactionPoint->transform()->localScale().x; }
  float CrosshairAlpha() const { return Panel()->interactionPoint->GetComponent<engine::Image>()->color.a; }

  PlayerController* player = nullptr;
  engine::Vec3 eye{0, 0, 0};
};

// Covers a change of target with no empty frame between. A controller that showed info only when
// coming from nothing in sight would leave the second message out.
TEST_F(PlayerControllerTest, LookingFromOnePickableObjectToAnotherShowsTheSecondsInfo) {
  ItemsBO saw;
  saw.item = ItemType::Saw;
  saw.itemPrefab.name = "items/Saw";
  saw.info = "Cuts through planks";
  ItemManager::Instance(world)->items.push_back(saw);
  templates->templates["items/Saw"] = world.CreateTemplate("Saw");
  engine::GameObject* hammer = Box("Hammer", "PickupObject", {0, 0, -1});  // ahead
  engine::GameObject* sawBox = Box("Saw", "PickupObject", {-1, 0, 0});     // to the left
  Tick(3);
  ASSERT_EQ(player->objectInSight.Get(), hammer);

  Face(90);
  Tick();
  EXPECT_EQ(player->objectInSight.Get(), sawBox) << "straight from one to the other, never none";
  // The HUD's list keeps both messages in order, so this also shows that the three frames on the
  // hammer added a single entry.
  EXPECT_EQ(Hud()->lastMessages(), (std::deque<std::string>{"Breaks locks", "Cuts through planks"}));
}

// The component must exist but be disabled; the first check keeps a missing outline from passing
// as a switched off one.
TEST_F(PlayerControllerTest, TheCrosshairsOutlineIsSwitchedOffAtStart) {
  const auto* outline = Panel()->interactionPoint->GetComponent<engine::Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->enabled());
}

// Checks that the speed rule reaches the walker within one frame: with a profile speed of 6 and
// both reductions the walker gets 6/9.
TEST_F(PlayerControllerTest, TheWalkerMovesAtTheSpeedTheEnergyAndTheCrouchAllow) {
  player->lowEnergy = true;
  player->isCrouching = true;
  Tick();
  EXPECT_FLOAT_EQ(player->walker->movementSpeed, 6 / 9.f);
}

// One long look around, where the message count carries the proof: 1 after the hammer, still 1
// after the door, the wall and the empty side, and 2 once the hammer is seen again.
TEST_F(PlayerControllerTest, TheObjectInSightChangesOncePerLookAndShowsItsInfoOnce) {
  engine::GameObject* hammer = Box("Hammer", "PickupObject", {0, 0, -1});   // ahead
  engine::GameObject* door = Box("FrontDoor", "Untagged", {-1, 0, 0});      // to the left
  Box("Wall", "Untagged", {1, 0, 0});                                       // to the right
  Tick(5);
  EXPECT_EQ(player->objectInSight.Get(), hammer);
  EXPECT_EQ(Hud()->lastMessages(), std::deque<std::string>{"Breaks locks"}) << "holding the look does not repeat it";
  EXPECT_FLOAT_EQ(CrosshairScale(), 6);
  EXPECT_FLOAT_EQ(CrosshairAlpha(), 1);

  Face(90);  // straight from the hammer to the door
  for (int frame = 0; frame < 5; ++frame) {
    Tick();
    EXPECT_EQ(player->objectInSight.Get(), door) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(CrosshairScale(), 6) << "an untagged door lights the crosshair";
  EXPECT_EQ(Hud()->lastMessages().size(), 1u) << "the door has no info text";

  // From the door on the left across to the wall on the right. The wall becomes the object in
  // sight although it cannot be used, and the crosshair falls back to its dim state.
  Face(-90);
  Tick();
  ASSERT_NE(player->objectInSight.Get(), nullptr);
  EXPECT_EQ(player->objectInSight->name(), "Wall");
  EXPECT_FLOAT_EQ(CrosshairScale(), 3);
  EXPECT_FLOAT_EQ(CrosshairAlpha(), 128 / 255.f);

  // Nothing was placed behind the player, so the object in sight must become null and not keep the
  // wall.
  Face(180);
  Tick();
  EXPECT_EQ(player->objectInSight.Get(), nullptr);

  Face(0);
  Tick();
  EXPECT_EQ(Hud()->lastMessages().size(), 2u) << "looking back is a new look";
}

// The crosshair is checked as well as the reference, because a reference that reads as null on its
// own would not show that the controller had handled the loss.
TEST_F(PlayerControllerTest, ADestroyedObjectInSightIsClearedOnTheNextStep) {
  engine::GameObject* hammer = Box("Hammer", "PickupObject", {0, 0, -1});
  Tick();
  ASSERT_EQ(player->objectInSight.Get(), hammer);
  world.Destroy(hammer);
  Tick(2);
  EXPECT_EQ(player->objectInSight.Get(), nullptr);
  EXPECT_FLOAT_EQ(CrosshairScale(), 3);
}

TEST_F(PlayerControllerTest, PressingCrouchTwiceLowersAndRaisesTheCameraAndBody) {
  // The body is reached by its position in the hierarchy, the first child of the first child, so a
  // reordered player prefab would break this test.
  engine::Transform* body = player->transform()->GetChild(0)->GetChild(0);
  player->playerState = PlayerStates::Crouching;
  player->isCrouching = true;
  // Crouching is a gradual movement; 60 frames are enough for it to settle within 0.01 of its end,
  // with the camera down from 1.2 to 0.7 and the body moved to -0.2 on z.
  Tick(60);
  EXPECT_NEAR(player->mainCamera->localPosition().y, 0.7f, 0.01f);
  EXPECT_NEAR(body->localPosition().z, -0.2f, 0.01f);

  // The way up needs the Crouching state just as the way down does. Resetting the state together
  // with the flag would leave the camera low.
  player->isCrouching = false;  // the second press: the state stays Crouching
  Tick(60);
  EXPECT_EQ(player->playerState, PlayerStates::Crouching);
  EXPECT_NEAR(player->mainCamera->localPosition().y, 1.2f, 0.01f);
  EXPECT_NEAR(body->localPosition().z, 0, 0.01f);
}

// The flag alone moves nothing: after 30 frames in the Carrying state the camera is still at its
// standing height of 1.2.
TEST_F(PlayerControllerTest, TheCrouchTransitionRunsOnlyInTheCrouchingState) {
  player->isCrouching = true;
  player->playerState = PlayerStates::Carrying;
  Tick(30);
  EXPECT_FLOAT_EQ(player->mainCamera->localPosition().y, 1.2f);
}

// Each tag runs exactly one step or none, and none of these zones may end the level. The step
// names are not derived from the tags, so a new zone needs its own row.
TEST_F(PlayerControllerTest, TriggerZonesRunTheirTutorialStepByTag) {
  const struct {
    const char* tag;
    const char* step;  // empty: no step
  } cases[] = {
      {"InteractButtonActive", "TutorialStepZero"}, {"LowEnergy", "TutorialSpeedLow"},
      {"SwipeActive", "TutorialStepThree"},         {"SwipeDeactive", "TutorialStepFour"},
      {"EnergyReset", "EnergyReset"},               {"JumpActive", "TutorialStepFive"},
      {"JumpDeactive", "TutorialStepSix"},          {"LiftOn", "TutorialStepSixPart2"},
      {"ElevatorDeactive", "TutorialSixComp"},      {"SwipeRight", "TutorialSixComp2"},
      {"SwipeRightStop", "TutorialSixComp3"},       {"LiftButtonFind", "TutorialStepSeven"},
      {"CameraDown", "TutorialSwipeDown"},          {"CrouchHintOff", "TutorialStepEleven2"},
      {"Untagged", ""},                             {"Grass", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // Leaves the list empty for each tag, so a step from the previous zone cannot satisfy the next
    // check.
    script->steps.clear();
    engine::GameObject* zone = world.CreateGameObject("Zone");
    zone->SetTag(c.tag);
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);

    // The callback is invoked directly through the component base class, so the player need not be
    // moved into the zone by the physics.
    static_cast<engine::Component*>(player)->OnTriggerEnter(*trigger);

    if (*c.step)
      EXPECT_EQ(script->steps, std::vector<std::string>{c.step});
    else
      EXPECT_TRUE(script->steps.empty());
    // CameraDown is the one zone here that switches itself off after use; the others stay active
    // and can be entered again.
    EXPECT_EQ(zone->activeSelf(), std::string(c.tag) != "CameraDown");
    EXPECT_FALSE(Hud()->levelOutcome().has_value());
  }
}

// This zone bypasses the tutorial script and reports the win itself, so no step is recorded while
// the HUD gets its outcome at once, without a frame being ticked.
TEST_F(PlayerControllerTest, TheTutorialsEndTriggerWinsTheLevel) {
  engine::GameObject* zone = world.CreateGameObject("End");
  zone->SetTag("TutorialComplete");
  auto* trigger = zone->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);

  static_cast<engine::Component*>(player)->OnTriggerEnter(*trigger);

  EXPECT_EQ(Hud()->levelOutcome(), std::optional<bool>(true));
  EXPECT_TRUE(script->steps.empty());
  const auto records = analytics->Records();
  // The last record is read below, which requires the list not to be empty.
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().name, "Level_Completed");
  ASSERT_EQ(records.back().parameters.size(), 1u);
  EXPECT_EQ(records.back().parameters[0].name, "tutorial_complete");
  EXPECT_EQ(records.back().parameters[0].value, engine::AnalyticsValue(std::string()));
}

// Both glove models follow one switch, and the glasses have a separate one that taking the gloves
// off must not touch.
TEST_F(PlayerControllerTest, GlovesAndGlassesAreWornByTheirModels) {
  EXPECT_FALSE(player->IsGlovesOn());
  player->TurnOnGloves(true);
  EXPECT_TRUE(player->IsGlovesOn());
  EXPECT_TRUE(player->gloveLeft->activeSelf());
  EXPECT_FALSE(player->IsGlassesOn()) << "gloves and glasses are separate";
  player->TurnOnGlasses(true);
  EXPECT_TRUE(player->IsGlassesOn());
  player->TurnOnGloves(false);
  EXPECT_FALSE(player->gloveRight->activeSelf());
  EXPECT_FALSE(player->gloveLeft->activeSelf());
  EXPECT_TRUE(player->IsGlassesOn());
}

// Goes through three situations: a chase with no threat range set up by the test, no chase but
// within range, and no chase out of range. The controller hides the alert in the last one alone.
TEST_F(PlayerControllerTest, OutsideTheThreatRangeTheAlertShowsOnlyDuringAChase) {
  EnemyAI* enemy = manager->enemyCharacter->GetComponent<EnemyAI>();
  ASSERT_EQ(player->enemyController.Get(), enemy);
  engine::GameObject* alert = Hud()->AlertEffect.Get();

  enemy->isChasing = true;
  enemy->enemyState = EnemyState::Chase;
  Tick();
  EXPECT_TRUE(alert->activeSelf());

  enemy->isChasing = false;
  enemy->enemyState = EnemyState::None;
  // Both flags are raised so that the last part can show them being cleared; flags already false
  // would prove nothing.
  enemy->isSoundLow = true;
  enemy->isSoundHigh = true;
  auto* range = manager->enemyCharacter->AddComponent<ThreatRange>();
  // The range is assigned to the enemy by hand and its isInRange is set directly, so the distance
  // between the two characters plays no part.
  enemy->threatRange = range;
  range->isInRange = true;
  Tick();
  EXPECT_TRUE(alert->activeSelf()) << "inside the threat range the scientist drives the effects";
  EXPECT_TRUE(enemy->isSoundLow);

  // Out of range and not chasing, the controller takes over again: it hides the alert and resets
  // both sound flags in the same frame.
  range->isInRange = false;
  Tick();
  EXPECT_FALSE(alert->activeSelf());
  EXPECT_FALSE(enemy->isSoundLow);
  EXPECT_FALSE(enemy->isSoundHigh);
}

// The player and his model both become direct children of the hands. The player sits exactly at
// their origin, while the model gets a fixed offset of 0.095 on x and 0.173 on z.
TEST_F(PlayerControllerTest, RepositionPutsThePlayerAndHisBodyIntoTheScientistsHands) {
  engine::GameObject* hands = world.CreateGameObject("TargetTransform");
  hands->transform()->SetPosition({5, 1, 5});
  engine::Transform* model = player->modelRootTransform.Get();

  player->Reposition(hands->transform());

  EXPECT_EQ(player->transform()->parent(), hands->transform());
  EXPECT_FLOAT_EQ(glm::length(player->transform()->localPosition()), 0);
  EXPECT_EQ(model->parent(), hands->transform());
  EXPECT_NEAR(model->localPosition().x, 0.095f, 1e-5);
  EXPECT_NEAR(model->localPosition().z, 0.173f, 1e-5);
}

/// The player's music and ambience with the real sound dispatcher.
class PlayerMusicTest : public SoundManagerFixture {
 protected:
  /// After start-up, which loads the settings.
  PlayerController* CreatePlayer(float music = 1) {
    // Must come first, since loading the settings would overwrite the music value set next. The
    // component is added last so that it starts with that value in place.
    Start();
    UserPrefs::music = music;
    return world.CreateGameObject("Player")->AddComponent<PlayerController>();
  }
};

// The music is expected to play as soon as the component has been added, with no frame ticked in
// between. Disabling the player has to undo it: both emitters go off and the last sound state
// requested is EnergyWarningOff, so an energy warning does not outlive the player.
TEST_F(PlayerMusicTest, WithMusicOnThePlayerStartsTheGameplayMusicAndStopsItWhenDisabled) {
  PlayerController* player = CreatePlayer();
  EXPECT_TRUE(Emitter(SoundEmitter::gameplayMusic)->enabled());
  EXPECT_TRUE(Emitter(SoundEmitter::gameplayMusic)->IsPlaying());
  EXPECT_FALSE(Emitter(SoundEmitter::mainMenuMusic)->enabled());
  EXPECT_TRUE(Emitter(SoundEmitter::outdoorAmbience)->enabled());

  player->SetEnabled(false);

  EXPECT_FALSE(Emitter(SoundEmitter::gameplayMusic)->IsPlaying());
  EXPECT_FALSE(Emitter(SoundEmitter::gameplayMusic)->enabled());
  EXPECT_FALSE(Emitter(SoundEmitter::outdoorAmbience)->enabled());
  EXPECT_EQ(gameManager->GetCurrentSoundState(), SoundState::EnergyWarningOff);
}

// A music setting of 0 must leave the emitter disabled as well as silent, not playing at zero
// volume.
TEST_F(PlayerMusicTest, WithMusicOffOnlyTheGameplayMusicIsSwitchedOff) {
  CreatePlayer(0);
  EXPECT_FALSE(Emitter(SoundEmitter::gameplayMusic)->enabled());
  EXPECT_FALSE(Emitter(SoundEmitter::gameplayMusic)->IsPlaying());
}

}  // namespace
}  // namespace game
