/*
 * Tests two components that follow another object's transform, one turning its object toward the
 * target's yaw at a fixed speed and one easing its position toward an offset from the target. Both
 * are attached to a body and follow a separate camera object, and they act as the world ticks. The
 * expected values come from speed times time for the turn and from exponential decay for the
 * position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/World.h"
#include "platform/walker/SmoothPosition.h"
#include "platform/walker/TurnTowardCamera.h"

namespace engine {
namespace {

class FollowerTest : public ::testing::Test {
 protected:
  // Measures yaw from -Z, growing as the object turns left, so a forward of -X gives 90. The
  // result lies between -180 and 180.
  static float Yaw(const Transform* t) {
    const Vec3 f = t->forward();
    return glm::degrees(std::atan2(-f.x, -f.z));
  }

  World world;
  GameObject* camera = world.CreateGameObject("Camera");
  GameObject* body = world.CreateGameObject("Body");
};

TEST_F(FollowerTest, TurnsTowardTheTargetYawAtItsSpeedTheShortWayRound) {
  auto* turn = body->AddComponent<TurnTowardCamera>();
  turn->target = camera->transform();
  turn->turnSpeed = 90;
  camera->transform()->SetEulerAngles({-30, 80, 0});  // its pitch does not matter
  body->transform()->SetEulerAngles({0, 0, 0});
  for (int i = 0; i < 25; ++i) world.Tick(0.02);  // half a second
  EXPECT_NEAR(Yaw(body->transform()), 45, 0.5f);
  // Another second would allow 90 degrees when only 35 are left, so this also checks that the turn
  // stops at the target.
  for (int i = 0; i < 50; ++i) world.Tick(0.02);
  EXPECT_NEAR(Yaw(body->transform()), 80, 1e-3);
  EXPECT_NEAR(body->transform()->forward().y, 0, 1e-5);

  // From 170 to -170 is 20 degrees forward, not 340 back.
  body->transform()->SetEulerAngles({0, 170, 0});
  camera->transform()->SetEulerAngles({0, -170, 0});
  for (int i = 0; i < 5; ++i) world.Tick(0.02);
  // Five ticks turn 9 degrees, from 170 to 179. The remainder compares angles on the circle, so a
  // reading on the other side of 180 is judged by its true distance.
  EXPECT_NEAR(std::remainder(Yaw(body->transform()) - 179, 360.0f), 0, 0.5f);
}

TEST_F(FollowerTest, NoTargetLeavesTheObjectAlone) {
  auto* turn = body->AddComponent<TurnTowardCamera>();
  auto* follow = body->AddComponent<SmoothPosition>();
  turn->target = camera->transform();
  follow->target = camera->transform();
  camera->transform()->SetPosition({3, 0, 0});
  // The target disappears after it was set, and the body is moved only after a tick. Any pull
  // toward the old target would shift it from (1, 2, 3).
  world.Destroy(camera);
  world.Tick(0.02);
  body->transform()->SetPosition({1, 2, 3});
  world.Tick(0.02);
  EXPECT_EQ(body->transform()->position(), Vec3(1, 2, 3));
}

TEST_F(FollowerTest, SmoothPositionClosesTheGapTheSameWayAtAnyFrameRate) {
  auto* follow = body->AddComponent<SmoothPosition>();
  follow->target = camera->transform();
  follow->smoothing = 10;
  follow->offset = {0, 0, 1};
  camera->transform()->SetEulerAngles({0, 90, 0});  // local +Z is world +X
  camera->transform()->SetPosition({0, 5, 0});
  world.Tick(0.1);
  const Vec3 goal{1, 5, 0};
  const float left = glm::length(goal - body->transform()->position());
  // Smoothing 10 over 0.1 s leaves a share of exp(-1), about 0.37, of the gap. The body starts 5.1
  // m from the goal, so about 1.88 m remain.
  EXPECT_NEAR(left, std::exp(-1.0f) * glm::length(goal), 1e-3);

  World other;
  GameObject* c = other.CreateGameObject("Camera");
  GameObject* b = other.CreateGameObject("Body");
  auto* f = b->AddComponent<SmoothPosition>();
  f->target = c->transform();
  f->smoothing = 10;
  f->offset = {0, 0, 1};
  c->transform()->SetEulerAngles({0, 90, 0});
  c->transform()->SetPosition({0, 5, 0});
  // Ten ticks each leave exp(-0.1) of the gap, which multiplies up to the same exp(-1). Closing a
  // fixed fraction per tick would end somewhere else.
  for (int i = 0; i < 10; ++i) other.Tick(0.01);
  EXPECT_NEAR(glm::length(b->transform()->position() - body->transform()->position()), 0, 1e-3);

  follow->Snap();
  EXPECT_NEAR(glm::length(body->transform()->position() - goal), 0, 1e-5);
}

}  // namespace
}  // namespace engine
