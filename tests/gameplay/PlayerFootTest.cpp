/*
 * Checks how the tag of a floor under the player's foot turns into footstep sounds and ambience. A
 * table test asks PlayerFoot for surfaces directly; the others move a foot trigger through a world
 * and compare sound states, emitter parameters and started sounds. The states arrive in cues
 * through a subscription made in SetUp, and Advance gives the world time to notice a contact.
 * Tests that expect silence clear cues and recording first, so that only their own step counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundState.h"
#include "../audio/SoundManagerFixture.h"
#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerFoot.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/walker/CharacterWalker.h"

namespace game {
namespace {

// Some rules accept a longer tag and others don't: Ground_Indoor_Hall still gives 3, but
// Ground_Outdoor_Yard gives nothing. Where two could apply, order decides: Ground_Indoor_Stairs
// stays with the indoor 3, not the 4 of Stairs. Case matters too, as ground_grass finds no
// surface.
TEST(PlayerFootSurfaceTest, TheFirstMatchingTagRulePicksTheFootsteps) {
  struct Case {
    std::string_view tag;
    int footsteps;  // 0: no surface
  };
  const Case cases[] = {
      {"Ground_Outdoor", 1},      {"Ground_Outdoor_Yard", 0}, {"Ground_Indoor", 3},
      {"Ground_Indoor_Hall", 3},  {"Ground_Grass", 5},        {"Ground_Grass_Back", 5},
      {"Concerete_Path", 1},      {"Stairs", 4},              {"Basement_Floor", 6},
      {"BasementStairs", 4},      {"Ground_Indoor_Stairs", 3}, {"ground_grass", 0},
      {"Untagged", 0},            {"", 0},
  };
  for (const Case& c : cases) {
    const PlayerFoot::Surface* surface = PlayerFoot::SurfaceFor(c.tag);
    // A null surface is read as 0, so hits and misses fit in one table.
    EXPECT_EQ(surface ? surface->footsteps : 0, c.footsteps) << "tag \"" << c.tag << "\"";
  }
}

/// The real sound manager over a recording backend, floors as static boxes, and a foot trigger
/// on a kinematic body that StepOnto puts down on one floor after another.
class PlayerFootTest : public SoundManagerFixture {
 protected:
  void SetUp() override {
    SoundManagerFixture::SetUp();
    Start();
    // The event brings no state with it, so the handler asks the manager for the current one.
    // Subscribing before the foot exists means its first contact is recorded too.
    cueHandle = gameManager->OnSoundStateChange.Subscribe([this] { cues.push_back(gameManager->GetCurrentSoundState()); });
    // With sides of 6, the grass covers x from -3 to 3 and the hall from 7 to 13, so the foot
    // can't touch both at once.
    Floor("Grass", "Ground_Grass", engine::Vec3(0, 0, 0));
    Floor("Hall", "Ground_Indoor", engine::Vec3(10, 0, 0));
    engine::GameObject* object = world.CreateGameObject("Foot");
    object->transform()->SetPosition(engine::Vec3(0, 3, 0));
    object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // A kinematic body doesn't fall, so the foot stays at the height StepOnto gives it.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<PlayerFoot>();
    foot = object;
    Advance(0.1);
  }

  engine::GameObject* Floor(std::string name, std::string tag, engine::Vec3 position) {
    engine::GameObject* floor = world.CreateGameObject(std::move(name));
    floor->SetTag(std::move(tag));
    floor->transform()->SetPosition(position);
    floor->transform()->SetLocalScale(engine::Vec3(6, 1, 6));
    floor->AddComponent<engine::BoxCollider>();
    return floor;
  }

  /// Puts the foot down on the floor below `x`, with the foot lifted in between.
  void StepOnto(float x) {
    // Up here the foot is clear of the floors, and the time that passes lets the old contact end;
    // without it, a second step on the same floor wouldn't be a new contact.
    foot->transform()->SetPosition(engine::Vec3(x, 3, 0));
    Advance(0.1);
    // The foot's unit box now reaches down to 0.4, which is 0.1 below the floor's top at 0.5, so
    // the two overlap.
    foot->transform()->SetPosition(engine::Vec3(x, 0.9f, 0));
    Advance(0.1);
  }

  std::optional<float> SurfaceMaterial() const {
    return Emitter(SoundEmitter::playerFootsteps)->GetParameter("Surface_Material");
  }

  /// The footstep sounds started, repeats in a row counted once.
  std::vector<std::string> FootstepSounds() const {
    std::vector<std::string> sounds;
    const std::string root = (engine::ContentLoader::DefaultRoot() / "audio").string() + "/";
    for (const engine::AudioCall& call : recording->Calls()) {
      if (call.kind != engine::AudioCallKind::Start || call.eventPath != "event:/Gameplay/Player_Footsteps") continue;
      // Cuts off the content folder so that expected names don't depend on where the content lies.
      const std::string sound = call.sound.starts_with(root) ? call.sound.substr(root.size()) : call.sound;
      // Compares only with the last entry: grass, grass, indoor, grass becomes grass, indoor,
      // grass.
      if (sounds.empty() || sounds.back() != sound) sounds.push_back(sound);
    }
    return sounds;
  }

  // The fixture's world ends after this class's members: the cue list stops listening first.
  void TearDown() override {
    // The check covers a SetUp that ended before there was a manager to subscribe to.
    if (gameManager) gameManager->OnSoundStateChange.Unsubscribe(cueHandle);
    SoundManagerFixture::TearDown();
  }

  engine::GameObject* foot = nullptr;
  std::vector<SoundState> cues;
  engine::EventHandle cueHandle;
};

TEST_F(PlayerFootTest, WalkingFromGrassOntoAnIndoorFloor) {
  using S = SoundState;
  // Grass meets the hall floor at z = -3; the player walks forward (-z) across the edge. The foot
  // is a trigger under the walker, as on the player template.
  Floor("HallFloor", "Ground_Indoor_Hall", engine::Vec3(0, 0, -6));
  // Removes the fixture's own foot so that only the walker's sole can raise states.
  world.Destroy(foot);
  engine::GameObject* player = world.CreateGameObject("Player");
  player->transform()->SetPosition(engine::Vec3(0, 1.45f, 0));
  auto* walker = player->AddComponent<engine::CharacterWalker>();
  engine::GameObject* sole = world.CreateGameObject("Foot", player->transform());
  // The sole's centre starts at 1.45 - 0.9 = 0.55; with radius 0.1 it dips to 0.45, just into the
  // floor's top at 0.5.
  sole->transform()->SetLocalPosition(engine::Vec3(0, -0.9f, 0));
  auto* trigger = sole->AddComponent<engine::SphereCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetRadius(0.1f);
  sole->AddComponent<PlayerFoot>();
  Advance(0.2);
  EXPECT_EQ(cues, (std::vector<S>{S::Grass, S::BasementOff, S::OutdoorAmbienceOn}));
  // The parameter takes the surface's number from the table above: 5 for grass here, 3 for the
  // indoor floor after the walk.
  EXPECT_EQ(SurfaceMaterial(), 5.0f);
  EXPECT_EQ(Emitter(SoundEmitter::outdoorAmbience)->GetParameter("Ambience"), 1.0f);

  walker->SetMoveInput(engine::Vec2(0, 1));
  Advance(1.0);
  walker->SetMoveInput(engine::Vec2(0, 0));
  Advance(0.1);
  ASSERT_LT(player->transform()->position().z, -4.0f);
  ASSERT_GT(player->transform()->position().y, 1.0f) << "still on the floor";
  // The list wasn't cleared, so it holds both landings. Exactly three new states also show that
  // crossing the edge raised nothing twice.
  EXPECT_EQ(cues, (std::vector<S>{S::Grass, S::BasementOff, S::OutdoorAmbienceOn, S::InDoor, S::BasementOff,
                                  S::OutdoorAmbienceOff}));
  EXPECT_EQ(SurfaceMaterial(), 3.0f);
  EXPECT_EQ(Emitter(SoundEmitter::outdoorAmbience)->GetParameter("Ambience"), 2.0f);
  EXPECT_TRUE(Emitter(SoundEmitter::outdoorAmbience)->enabled());
  EXPECT_EQ(FootstepSounds(), (std::vector<std::string>{"sounds/footsteps/grass.ogg", "sounds/footsteps/indoor.ogg"}));
}

TEST_F(PlayerFootTest, NoFootstepsWhileTheScientistIsAttacking) {
  GameplayManager* level = world.CreateGameObject("GameplayManager")->AddComponent<GameplayManager>();
  engine::GameObject* scientist = world.CreateGameObject("Scientist");
  EnemyAI* enemy = scientist->AddComponent<EnemyAI>();
  // Switched off so that the enemy's own logic can't replace the state the test sets by hand.
  enemy->SetEnabled(false);
  level->enemyCharacter = scientist;
  Advance(0.1);

  enemy->enemyState = EnemyState::Attacking;
  cues.clear();
  recording->Clear();
  StepOnto(0);
  EXPECT_TRUE(cues.empty());
  EXPECT_TRUE(FootstepSounds().empty());

  // The same foot sounds again once the state changes, which shows that the silence came from the
  // attack and not from the setup.
  enemy->enemyState = EnemyState::Chase;
  StepOnto(10);
  EXPECT_EQ(cues.front(), SoundState::InDoor);
  EXPECT_EQ(FootstepSounds(), (std::vector<std::string>{"sounds/footsteps/indoor.ogg"}));
}

TEST_F(PlayerFootTest, AnUntaggedFloorIsSilent) {
  // Covers x from 17 to 23, apart from the hall, so a missing sound can only concern this floor.
  Floor("Table", "Untagged", engine::Vec3(20, 0, 0));
  Advance(0.1);
  cues.clear();
  recording->Clear();
  StepOnto(20);
  EXPECT_TRUE(cues.empty());
  EXPECT_TRUE(FootstepSounds().empty());
}

}  // namespace
}  // namespace game
