/*
 * Runs a simulated player on a flat floor and checks what the animation code passes to the
 * animator: the grounded flag, the speeds, the landing trigger and the caught pose. The fixture
 * leaves the player inactive, and each test switches it on itself once the parts are configured.
 * Time advances in fixed steps of 0.02 s, and results are read back from the animator's parameters
 * and its current state name.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/AnimationControl.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/walker/CharacterWalker.h"

namespace game {
namespace {

/// A walker on a floor with the player's animator controller.
class AnimationControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderr(false);
    engine::GameObject* floor = world.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->transform()->SetLocalScale({200, 1, 200});
    floor->AddComponent<engine::BoxCollider>();

    body = world.CreateGameObject("Player");
    body->SetActive(false);
    walker = body->AddComponent<engine::CharacterWalker>();
    // With a height of 1.3 this centre puts the walker's lower end at the object's origin: 0.65 -
    // 1.3 / 2 = 0.
    walker->SetCenter({0, 0.65f, 0});
    walker->SetHeight(1.3f);
    walker->SetRadius(0.3f);
    animator = body->AddComponent<engine::Animator>();
    animator->controller = "player/Player";
    control = body->AddComponent<AnimationControl>();
    controller = body->AddComponent<PlayerController>();
  }

  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(0.02);
  }

  engine::World world;
  engine::GameObject* body = nullptr;
  engine::CharacterWalker* walker = nullptr;
  engine::Animator* animator = nullptr;
  AnimationControl* control = nullptr;
  PlayerController* controller = nullptr;
};

TEST_F(AnimationControlTest, TheAnimatorFollowsTheSmoothedHorizontalVelocity) {
  body->SetActive(true);
  EXPECT_EQ(control->walker.Get(), walker);
  EXPECT_EQ(control->animator.Get(), animator);
  // Ten steps make 0.2 s, enough to pass the 0.1 s lookup.
  Tick(10);
  EXPECT_EQ(control->playerController.Get(), controller) << "looked up 0.1 s after creation";
  EXPECT_TRUE(animator->GetBool("IsGrounded"));

  walker->SetMoveInput({0, 1});
  Tick(1);
  const float firstFrame = animator->GetFloat("HorizontalSpeed");
  EXPECT_GT(firstFrame, 0);
  EXPECT_LT(firstFrame, walker->movementSpeed) << "smoothed, not at once";
  // Another 1.2 s lets the smoothed velocity come within 0.05 of full speed.
  Tick(60);
  EXPECT_NEAR(glm::length(control->smoothedVelocity()), walker->movementSpeed, 0.05f);
  EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 1);
  EXPECT_NEAR(animator->GetFloat("VerticalSpeed"), 0, 0.01f);
}

TEST_F(AnimationControlTest, OnlyAHardLandingFiresTheLandTrigger) {
  const struct {
    float dropMetres;
    bool lands;
  } cases[] = {{0.5f, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dropMetres);
    // Each drop starts from a fresh activation at its own height, so nothing of the previous fall
    // carries over into the next case.
    body->SetActive(false);
    body->transform()->SetPosition({0, c.dropMetres, 0});
    body->SetActive(true);
    bool landed = false;
    // Looks after each step and stops at the first sight of the state, so a short landing is not
    // missed; a soft drop has to stay clear of it for all 100 steps, 2 s.
    for (int frame = 0; frame < 100 && !landed; ++frame) {
      Tick(1);
      landed = animator->GetCurrentStateName() == "Landing";
    }
    EXPECT_EQ(landed, c.lands);
  }
}

TEST_F(AnimationControlTest, TheCaughtPoseSetsCatch) {
  body->SetActive(true);
  control->IsCaught();
  EXPECT_TRUE(animator->GetBool("Catch"));
}

}  // namespace
}  // namespace game
