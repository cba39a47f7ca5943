/*
 * Checks rigid body simulation by building small scenes, stepping the world and comparing
 * velocities and poses with values worked out by hand. A step is 0.02 s, so 50 steps are one
 * second. Changes made through the body or the transform meet in the next step: forces and
 * teleports go in, and the new pose comes back out to the transform. Destroying an object or
 * component only takes effect during a later tick, so the tests tick once after it before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/Log.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsTest;

// After one second the exact drop is 0.5 * 9.81 = 4.905 m. An integrator that updates velocity
// before position gives 9.81 * 0.0004 * 1275 = 5.003 m, which is why the position tolerance is as
// wide as 0.15.
TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseToTheTransform) {
  GameObject* ball = Ball("Ball", {0, 10, 0}, 0.5f);
  Steps(50);
  auto* body = ball->GetComponent<Rigidbody>();
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
  EXPECT_NEAR(ball->transform()->position().y, 10 - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(body->position().y, ball->transform()->position().y, 1e-5);
}

// One step of 0.02 s on a 2 kg body without gravity.
TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;
  } cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  // For the 10-unit push on 2 kg the expected speeds are 0.1, 0.2, 5 and 10. The first two modes
  // scale with the step length and the last two do not; Force and Impulse are divided by the mass.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.mode)));
    GameObject* o = Ball("Body", {0, 0, 0}, 0.5f, 2);
    auto* body = o->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->AddForce({10, 0, 0}, c.mode);
    world.Tick(0.02);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4);
    // A second step without a new push must leave the speed alone. A force that stayed applied
    // would double it in the Force and Acceleration cases.
    world.Tick(0.02);
    EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4) << "a force lasts one step";
    // The extra tick carries out the destruction, so the next case's body does not start inside
    // this one.
    world.Destroy(o);
    world.Tick(0.02);
  }
}

TEST_F(RigidbodyTest, ForcesAndVelocityGivenBeforeTheBodyRunsApplyWhenItDoes) {
  GameObject* o = world.CreateGameObject("Later");
  o->SetActive(false);
  o->AddComponent<SphereCollider>();
  auto* body = o->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->AddForce({0, 0, 4}, ForceMode::VelocityChange);
  body->AddForce({0, 0, 2}, ForceMode::Impulse);
  // With the default mass of 1 the two pushes give 4 + 2 / 1 = 6, readable even while the object
  // is inactive. The first active step then moves it 6 * 0.02 = 0.12.
  EXPECT_FLOAT_EQ(body->velocity().z, 6);
  o->SetActive(true);
  world.Tick(0.02);
  EXPECT_NEAR(body->velocity().z, 6, 1e-4);
  EXPECT_NEAR(o->transform()->position().z, 0.12f, 1e-3);
}

TEST_F(RigidbodyTest, BadNumbersAreIgnored) {
  GameObject* o = Ball("Ball", {0, 0, 0}, 0.5f);
  auto* body = o->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  Log::Capture capture;
  body->AddForce({NAN, 0, 0}, ForceMode::Impulse);
  body->SetVelocity({0, INFINITY, 0});
  body->SetMass(-3);
  world.Tick(0.02);
  EXPECT_EQ(body->velocity(), Vec3(0));
  EXPECT_GT(body->mass(), 0);
  // Each of the three rejected calls logs exactly one message with the object's name. The tick is
  // inside the capture too, so it must add none.
  EXPECT_EQ(capture.Count("'Ball'"), 3u);
}

TEST_F(RigidbodyTest, TeleportingTheTransformMovesTheBodyAndKeepsItsVelocity) {
  GameObject* o = Ball("Ball", {0, 0, 0}, 0.5f);
  auto* body = o->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  world.Tick(0.02);
  // Moving the transform between steps overrides the body's pose. The next step then starts from
  // 50 and adds 1 * 0.02, giving 50.02.
  o->transform()->SetPosition({50, 0, 0});
  world.Tick(0.02);
  EXPECT_NEAR(o->transform()->position().x, 50.02f, 1e-3);
  EXPECT_NEAR(body->velocity().x, 1, 1e-4);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  GameObject* o = Ball("Ball", {0, 5, 0}, 0.5f);
  auto* body = o->GetComponent<Rigidbody>();
  // Gravity stays on here, so only the frozen Y axis holds the ball at 5. X is free and covers 3 *
  // 0.5 s = 1.5.
  body->SetConstraints(Rigidbody::kFreezePositionY | Rigidbody::kFreezeRotation);
  body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  body->AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  Steps(25);
  EXPECT_NEAR(o->transform()->position().y, 5, 1e-4);
  EXPECT_NEAR(o->transform()->position().x, 1.5f, 1e-2);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 0, 1e-5);
}

TEST_F(RigidbodyTest, DestroyedBodyLeavesItsCollidersAsStaticOnes) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
  auto* body = crate->AddComponent<Rigidbody>();
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), body);
  Steps(10);
  const float y = crate->transform()->position().y;
  ASSERT_LT(y, 3);
  world.Destroy(body);
  world.Tick(0.02);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  // The crate was falling at about 2 m/s, so 20 more steps with a live body would lower it by well
  // over a metre. The 0.1 tolerance leaves room for one last step of motion.
  Steps(20);
  EXPECT_NEAR(crate->transform()->position().y, y, 0.1f) << "no longer falls";
  auto hit = physics().Raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, crate);
  // Still solid: a ball comes to rest on it.
  GameObject* ball = Ball("Ball", {0, 6, 0}, 0.25f);
  // Two seconds are enough to fall and settle. The ball's centre should rest 0.5 + 0.25 = 0.75
  // above the crate's centre, so a margin above 0.5 shows it did not sink through.
  Steps(100);
  EXPECT_GT(ball->transform()->position().y, crate->transform()->position().y + 0.5f);
}

TEST_F(RigidbodyTest, BodyGathersChildCollidersAddedBeforeOrAfterIt) {
  GameObject* cart = world.CreateGameObject("Cart");
  cart->transform()->SetPosition({0, 5, 0});
  GameObject* before = world.CreateGameObject("Before", cart->transform());
  before->transform()->SetLocalPosition({1, 0, 0});
  auto* first = before->AddComponent<BoxCollider>();
  auto* body = cart->AddComponent<Rigidbody>();
  GameObject* after = world.CreateGameObject("After", cart->transform());
  after->transform()->SetLocalPosition({-1, 0, 0});
  auto* second = after->AddComponent<BoxCollider>();
  EXPECT_EQ(first->attachedRigidbody(), body);
  EXPECT_EQ(second->attachedRigidbody(), body);
  Steps(25);
  // The whole cart falls as one: children keep their places.
  EXPECT_NEAR(before->transform()->position().y, after->transform()->position().y, 1e-3);
  // The children sit at +1 and -1 on X, so their distance stays 2 as long as neither drifts from
  // the cart.
  EXPECT_NEAR(before->transform()->position().x - after->transform()->position().x, 2, 1e-3);
  EXPECT_LT(cart->transform()->position().y, 4);
}

TEST_F(RigidbodyTest, InterpolationShowsTheInBetweenPoseInShortFrames) {
  GameObject* o = Ball("Ball", {0, 0, 0}, 0.5f);
  auto* body = o->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetInterpolate(true);
  body->SetVelocity({1, 0, 0});
  world.Tick(0.02);  // step: x = 0.02, previous 0
  world.Tick(0.02);  // step: x = 0.04
  world.Tick(0.01);  // no step: half way back between 0.02 and 0.04
  // Half a step is left in the accumulator, so the shown pose is 0.02 + 0.5 * (0.04 - 0.02) =
  // 0.03.
  EXPECT_NEAR(o->transform()->position().x, 0.03f, 1e-4);
  world.Tick(0.01);  // step: x = 0.06; the accumulator is empty again
  // With interpolation the transform trails the simulation by up to one step: an empty accumulator
  // shows the previous pose, 0.04, while the body itself is already at 0.06.
  EXPECT_NEAR(o->transform()->position().x, 0.04f, 1e-4);
  EXPECT_NEAR(body->position().x, 0.06f, 1e-4);

  // Without interpolation the transform takes the newest step directly. The two short ticks add up
  // to one step, from 0.06 to 0.08.
  body->SetInterpolate(false);
  world.Tick(0.01);
  world.Tick(0.01);
  EXPECT_NEAR(o->transform()->position().x, 0.08f, 1e-4);
}

TEST_F(RigidbodyTest, SwitchingToKinematicStopsTheSimulation) {
  GameObject* o = Ball("Ball", {0, 5, 0}, 0.5f);
  auto* body = o->GetComponent<Rigidbody>();
  Steps(10);
  body->SetIsKinematic(true);
  const float y = o->transform()->position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(o->transform()->position().y, y);
  body->SetIsKinematic(false);
  Steps(10);
  // Ten steps from rest drop the ball about 0.2 m, so 0.1 proves that gravity acts again.
  EXPECT_LT(o->transform()->position().y, y - 0.1f);
}

}  // namespace
}  // namespace engine::testing
