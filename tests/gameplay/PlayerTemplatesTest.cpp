/*
 * Loads the shipped player, scientist and dog templates and checks the wiring that the game code
 * relies on. The first two tests inspect templates without creating them in the world; the last
 * one creates a player and ticks the world to try its sight. Types have to be registered before
 * anything is loaded, and errors the loader gathers on the way are turned into failures in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemy/EnemyAI.h"
#include "enemy/ThreatRange.h"
#include "gameplay/AnimationControl.h"
#include "gameplay/PlayerController.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentLoader.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "app/GameTypes.h"
#include "platform/physics/Collider.h"
#include "platform/walker/CharacterWalker.h"
#include "platform/walker/SmoothPosition.h"
#include "platform/walker/TurnTowardCamera.h"

namespace game {
namespace {

/// The character templates the level controller creates, read by the real loader in strict mode.
class PlayerTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    // The component types must be known to the world before the loader reads a template that uses
    // them, so both registrations come ahead of the first load.
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());
    loader.SetStrict(true);
  }
  void TearDown() override {
    // A loader error fails the test even when its own checks passed. The loop goes on after a
    // failure, so one run reports all the errors.
    for (const auto& e : loader.errors()) ADD_FAILURE() << e.file << " " << e.objectPath << " " << e.field << ": " << e.message;
  }

  engine::World world;
  // Keeps to the world it was built with, so it is declared after it and destroyed before it.
  engine::ContentLoader loader{world};
};

TEST_F(PlayerTemplatesTest, ThePlayerIsAFirstPersonChildWithEveryPartItsControllerUses) {
  const engine::GameObject* root = loader.LoadTemplate("gameplay/Player");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->layer(), engine::Layers::kPlayer) << "the sight ray must not hit the player";
  EXPECT_EQ(root->tag(), "Player");
  const auto* controller = root->GetComponent<PlayerController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->walker.Get(), nullptr);
  // Having a walker isn't enough: it must be the one on the root, since that is the object that
  // has to move.
  EXPECT_EQ(controller->walker.Get(), root->GetComponent<engine::CharacterWalker>());
  ASSERT_NE(controller->mainCamera.Get(), nullptr);
  EXPECT_NEAR(controller->mainCamera->localPosition().y, 1.2f, 0.05f) << "a child's eye height";
  // Standing height is stored twice, as the crouch's upper limit and as the camera's position, and
  // a change to one has to be made to the other.
  EXPECT_FLOAT_EQ(controller->crouchHeightUpperLimit, controller->mainCamera->localPosition().y);
  EXPECT_LT(controller->crouchHeightLowerLimit, controller->crouchHeightUpperLimit);
  EXPECT_LT(controller->playerCrouchEndPos, controller->playerCrouchStartPos);
  ASSERT_NE(controller->cameraShake.Get(), nullptr);
  // The shake must sit on the camera's own object, not on a parent or sibling.
  EXPECT_EQ(controller->cameraShake->gameObject(), controller->mainCamera->gameObject());
  EXPECT_NE(controller->cameraController.Get(), nullptr);
  ASSERT_NE(controller->inventoryTransform.Get(), nullptr);
  // The holder must start empty, as a child left in the template would come along with every new
  // player.
  EXPECT_EQ(controller->inventoryTransform->childCount(), 0);
  ASSERT_NE(controller->playerAnimator.Get(), nullptr);
  // Animator parameters are found by name, so renaming one in the content shows up here.
  EXPECT_TRUE(controller->playerAnimator->HasParameter("Crouch"));
  EXPECT_TRUE(controller->playerAnimator->HasParameter("HorizontalSpeed"));
  for (const auto* worn : {&controller->gloveRight, &controller->gloveLeft, &controller->ariGlasses}) {
    ASSERT_NE(worn->Get(), nullptr);
    EXPECT_FALSE((*worn)->activeSelf()) << (*worn)->name() << " starts off";
  }
  ASSERT_NE(controller->playerRig.Get(), nullptr);

  // The crouch moves the body model, the first child of the first child, and Reposition drops
  // the model root's two followers.
  ASSERT_NE(controller->modelRootTransform.Get(), nullptr);
  // The place among the children counts, so putting another child ahead of the model root in the
  // content breaks the crouch.
  EXPECT_EQ(root->transform()->GetChild(0), controller->modelRootTransform.Get());
  EXPECT_GT(controller->modelRootTransform->childCount(), 0);
  EXPECT_NE(controller->modelRootTransform->GetComponent<engine::TurnTowardCamera>(), nullptr);
  EXPECT_NE(controller->modelRootTransform->GetComponent<engine::SmoothPosition>(), nullptr);

  const auto* animation = root->GetComponent<AnimationControl>();
  ASSERT_NE(animation, nullptr);
  // The animation must read the same walker and drive the same animator as the controller, or
  // movement and pose would drift apart.
  EXPECT_EQ(animation->walker.Get(), controller->walker.Get());
  EXPECT_EQ(animation->animator.Get(), controller->playerAnimator.Get());
}

TEST_F(PlayerTemplatesTest, TheScientistCarriesHisThreatRangeAndTheDogLoads) {
  const engine::GameObject* scientist = loader.LoadTemplate("gameplay/Scientist");
  ASSERT_NE(scientist, nullptr);
  EXPECT_EQ(scientist->tag(), "Enemy");
  const auto* enemy = scientist->GetComponent<EnemyAI>();
  ASSERT_NE(enemy, nullptr);
  ASSERT_NE(enemy->threatRange.Get(), nullptr);
  // The link has to run both ways: the enemy knows its range, and the range points back to this
  // same enemy.
  EXPECT_EQ(enemy->threatRange->enemyController.Get(), enemy);
  const auto* trigger = enemy->threatRange->GetComponent<engine::Collider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  EXPECT_NE(scientist->transform()->Find("TargetTransform"), nullptr);

  // For the dog, loading is the whole check; TearDown adds any errors met on the way.
  EXPECT_NE(loader.LoadTemplate("gameplay/Dog"), nullptr);
}

TEST_F(PlayerTemplatesTest, ACreatedPlayerSeesPastHisOwnBody) {
  const engine::GameObject* source = loader.LoadTemplate("gameplay/Player");
  ASSERT_NE(source, nullptr);
  engine::GameObject* player = world.Instantiate(*source, engine::Vec3{0, 0, 0}, engine::Quat{1, 0, 0, 0});
  auto* controller = player->GetComponent<PlayerController>();
  // With nothing else in the world, the only thing the sight could hit is the player itself, so
  // the result must stay null over several frames.
  for (int frame = 0; frame < 5; ++frame) world.Tick(0.02);
  EXPECT_EQ(controller->objectInSight.Get(), nullptr);

  engine::GameObject* wall = world.CreateGameObject("Wall");
  // A unit box centred at 1.2 spans 0.7 to 1.7, which leaves the eyes half a unit of room either
  // way, and its near face stands 1.5 ahead.
  wall->transform()->SetPosition({0, 1.2f, -2});
  wall->AddComponent<engine::BoxCollider>();
  for (int frame = 0; frame < 2; ++frame) world.Tick(0.02);
  // Shows that the null above came from an empty view and not from a sight that never finds
  // anything.
  EXPECT_EQ(controller->objectInSight.Get(), wall);
}

}  // namespace
}  // namespace game
