/*
 * Drops a ball onto a static floor and checks which contact hooks fire, in what order and with
 * what contact data. The fixture's recorders write to one shared log, which shows the order across
 * objects, and each also keeps the Collision values it received on entering. The tests step the
 * world until the ball has landed, then destroy, push or launch something and read the log again.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// A ball dropped onto a static floor.
class CollisionTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The box is 1 m thick and centred at y -0.5, so its top is at y 0 and the ball comes to rest
    // with its centre at 0.25.
    floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    ball = Ball("Ball", {0, 2, 0}, 0.25f, 2);
    floorLog = Record(floor);
    ballLog = Record(ball);
  }

  GameObject* floor = nullptr;
  GameObject* ball = nullptr;
  ContactRecorder* floorLog = nullptr;
  ContactRecorder* ballLog = nullptr;
};

TEST_F(CollisionTest, LandingEntersOnceOnBothSidesWithTheImpact) {
  Steps(100);
  EXPECT_EQ(Only("CollisionEnter"), (std::vector<std::string>{"Floor.CollisionEnter(Ball)", "Ball.CollisionEnter(Floor)"}));
  EXPECT_TRUE(Only("CollisionExit").empty()) << "resting keeps the contact";
  EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);

  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision& onBall = ballLog->collisions[0];
  EXPECT_EQ(onBall.gameObject, floor);
  EXPECT_EQ(onBall.collider, floor->GetComponent<Collider>());
  // The floor has a collider but no Rigidbody, so the ball's side of the contact reports none.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  // Fell 1.75 m: about 5.9 m/s; the floor rises toward the ball.
  EXPECT_NEAR(onBall.relativeVelocity.y, 5.9f, 0.3f);
  ASSERT_FALSE(onBall.contacts.empty());
  EXPECT_GT(onBall.contacts[0].normal.y, 0.9f) << "from the floor toward the ball";
  EXPECT_EQ(onBall.contacts[0].thisCollider, ball->GetComponent<Collider>());
  EXPECT_NEAR(onBall.contacts[0].point.y, 0, 0.05f);

  ASSERT_EQ(floorLog->collisions.size(), 1u);
  // The same contact seen from the floor: velocity and normal are relative to the receiver, so
  // both change sign.
  const Collision& onFloor = floorLog->collisions[0];
  EXPECT_EQ(onFloor.gameObject, ball);
  EXPECT_EQ(onFloor.rigidbody, ball->GetComponent<Rigidbody>());
  EXPECT_NEAR(onFloor.relativeVelocity.y, -5.9f, 0.3f);
  EXPECT_LT(onFloor.contacts[0].normal.y, -0.9f);
}

TEST_F(CollisionTest, LeavingTheFloorExitsOnBothSides) {
  Steps(100);
  // Clearing the log drops the first landing, so the count of one below belongs to the second.
  log.clear();
  ball->GetComponent<Rigidbody>()->SetVelocity({0, 6, 0});
  Steps(10);
  EXPECT_EQ(Only("CollisionExit"), (std::vector<std::string>{"Floor.CollisionExit(Ball)", "Ball.CollisionExit(Floor)"}));
  Steps(100);
  EXPECT_EQ(Count("Ball.CollisionEnter(Floor)"), 1u) << "and lands again";
}

TEST_F(CollisionTest, DestroyingTheFloorExitsTheBallAndItFalls) {
  // Four seconds give the ball time to land, settle and fall asleep, which the waking check below
  // depends on.
  Steps(200);
  ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
  log.clear();
  world.Destroy(floor);
  world.Tick(0.02);
  // The whole log is compared, so the destroyed floor's own recorder must stay silent.
  EXPECT_EQ(log, (std::vector<std::string>{"Ball.CollisionExit(Floor)"}));
  Steps(25);
  EXPECT_LT(ball->transform()->position().y, -0.5f) << "a sleeping body wakes when its support goes";
}

TEST_F(CollisionTest, IgnoredLayersFallThrough) {
  ball->SetLayer(12);
  physics().IgnoreLayerCollision(12, Layers::kDefault);
  Steps(60);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(CollisionTest, KinematicAndStaticSolidsReportNothing) {
  GameObject* lift = Box("Lift", {5, 0.5f, 0}, {1, 1, 1});
  lift->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Record(lift);
  Steps(100);
  for (int i = 0; i < 20; ++i) {
    // The lift starts with its underside on the floor and sinks 2 cm a tick, down to 0.38 m deep,
    // so the two solids really do overlap.
    lift->transform()->SetPosition({5, 0.5f - i * 0.02f, 0});
    world.Tick(0.02);
  }
  EXPECT_EQ(Count("Lift.CollisionEnter(Floor)"), 0u);
}

TEST_F(CollisionTest, KinematicBodyPushesTheBallAndBothHearIt) {
  Steps(100);
  GameObject* pusher = Box("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
  auto* body = pusher->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Record(pusher);
  for (int i = 1; i <= 50; ++i) {
    // The pusher moves 4 cm a tick and ends at x 0 with its front face at 0.5. A ball of radius
    // 0.25 must then be at about 0.75 or beyond, hence the 0.7 limit below.
    body->MovePosition({-2 + i * 0.04f, 0.5f, 0});
    world.Tick(0.02);
  }
  EXPECT_NEAR(pusher->transform()->position().x, 0, 1e-4) << "MovePosition lands on the transform";
  EXPECT_GT(ball->transform()->position().x, 0.7f);
  EXPECT_EQ(Count("Pusher.CollisionEnter(Ball)"), 1u);
  EXPECT_EQ(Count("Ball.CollisionEnter(Pusher)"), 1u);
}

}  // namespace
}  // namespace engine::testing
