/*
 * Runs a capsule-shaped walker through a physics world in fixed ticks of 0.02 s and compares where
 * it ends up with distances worked out by hand. The fixture lays the floor before each test and
 * offers helpers to add boxes, add a walker and let time pass. Most tests place the walker at
 * standing height, let it settle for a few ticks, then give it a move input, which stays in force
 * until it is changed. Expected positions refer to the middle of the capsule, so its radius or
 * half height and the skin have to be added to any surface it touches.
 */
#include "platform/walker/CharacterWalker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {
namespace {

// A walker 1.8 m tall and 0.3 m in radius on a large floor whose top is y = 0. Its object sits
// at the capsule's middle, so standing means y = 0.9 (plus the skin).
class CharacterWalkerTest : public ::testing::Test {
 protected:
  static constexpr float kStand = 0.9f + CharacterWalker::kSkin;

  // The box is 1 m thick and centred half a metre down, which brings its top to y = 0.
  void SetUp() override { Box("Floor", {0, -0.5f, 0}, {60, 1, 60}); }

  GameObject* Box(const std::string& name, const Vec3& position, const Vec3& size, const Vec3& euler = Vec3(0)) {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(position);
    o->transform()->SetEulerAngles(euler);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  }
  CharacterWalker* Walker(const Vec3& position, float speed = 3) {
    GameObject* o = world.CreateGameObject("Player");
    o->SetLayer(Layers::kPlayer);
    o->transform()->SetPosition(position);
    auto* w = o->AddComponent<CharacterWalker>();
    w->SetRadius(0.3f);
    w->SetHeight(1.8f);
    w->movementSpeed = speed;
    return w;
  }
  // Rounding matters because a float quotient may land just under a whole number, and a plain cast
  // would then lose a tick. For example, 0.1 s gives 5 ticks.
  void Run(float seconds) {
    for (int i = 0; i < int(std::lround(seconds / 0.02f)); ++i) world.Tick(0.02);
  }
  static Vec3 Where(const CharacterWalker* w) { return w->transform()->position(); }

  World world;
};

TEST_F(CharacterWalkerTest, StandsOnTheFloorAndWalksAlongItsYaw) {
  // Starts about 1.1 m above standing height, a fall of roughly half a second, so the first check
  // covers landing as well as standing.
  CharacterWalker* w = Walker({0, 2, 0});
  Run(1);
  EXPECT_TRUE(w->isGrounded());
  EXPECT_NEAR(Where(w).y, kStand, 0.01f);

  struct Case {
    float yaw;
    Vec2 input;
    Vec3 direction;
  } cases[] = {
      {0, {0, 1}, {0, 0, -1}},    // forward is -Z
      {0, {1, 0}, {1, 0, 0}},     // right is +X
      {90, {0, 1}, {-1, 0, 0}},   // turned left: forward is -X
      {90, {1, 0}, {0, 0, -1}},
      {0, {3, 4}, {0.6f, 0, -0.8f}},  // cut to length 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("yaw " + std::to_string(c.yaw));
    // Each case starts again from the same spot, so the distance after one second is the speed of
    // 3 times the direction. The input {3, 4} has length 5 and is cut to {0.6, 0.8}, which gives
    // 1.8 m along +X and 2.4 m along -Z.
    w->transform()->SetPosition({0, kStand, 0});
    w->transform()->SetEulerAngles({0, c.yaw, 0});
    w->SetMoveInput(c.input);
    Run(1);
    const Vec3 moved = Where(w) - Vec3(0, kStand, 0);
    EXPECT_NEAR(moved.x, c.direction.x * 3, 0.05f);
    EXPECT_NEAR(moved.z, c.direction.z * 3, 0.05f);
    EXPECT_NEAR(moved.y, 0, 0.01f);
    EXPECT_NEAR(glm::length(w->velocity()), 3, 0.05f);
  }
}

// A flight of eight 0.2 m risers on 0.3 m treads up to a landing at 1.6 m.
TEST_F(CharacterWalkerTest, ClimbsAFlightOfStairsToTheTop) {
  for (int i = 0; i < 8; ++i) {
    // Each step is a solid block from the floor up to its tread. The first is 0.2 m high with its
    // near face at z = -1, the second 0.4 m high with its face at -1.3, and so on.
    const float h = 0.2f * float(i + 1);
    Box("Step" + std::to_string(i), {0, h / 2, -(1.15f + 0.3f * float(i))}, {3, h, 0.3f});
  }
  Box("Landing", {0, 0.8f, -5.4f}, {3, 1.6f, 3});
  CharacterWalker* w = Walker({0, kStand, 0});
  // Lets the walker settle first, so that the grounded check below covers the climb alone.
  Run(0.2f);
  w->SetMoveInput({0, 1});
  bool alwaysGrounded = true;
  for (int i = 0; i < 90; ++i) {
    world.Tick(0.02);
    // One airborne tick anywhere on the way is enough to fail, even if the final height is right.
    alwaysGrounded = alwaysGrounded && w->isGrounded();
  }
  EXPECT_NEAR(Where(w).y, 1.6f + kStand, 0.03f);
  // The 90 ticks are 1.8 s, or 5.4 m at full speed, so reaching -4.5 allows the steps to cost up
  // to 0.9 m.
  EXPECT_LT(Where(w).z, -4.5f);
  EXPECT_TRUE(alwaysGrounded);

  // And back down, kept on the steps rather than flying off them.
  w->SetMoveInput({0, -1});
  alwaysGrounded = true;
  for (int i = 0; i < 90; ++i) {
    world.Tick(0.02);
    alwaysGrounded = alwaysGrounded && w->isGrounded();
  }
  EXPECT_NEAR(Where(w).y, kStand, 0.03f);
  EXPECT_TRUE(alwaysGrounded);
}

TEST_F(CharacterWalkerTest, StepOffsetDecidesWhichLedgeIsAStep) {
  // A ledge exactly as high as stepOffset still counts as a step (0.35 against 0.35), one 0.05 m
  // higher does not, and an offset of 0 refuses even the 0.2 m ledge.
  struct Case {
    float ledge;
    float stepOffset;
    bool climbs;
  } cases[] = {
      {0.2f, 0.3f, true}, {0.35f, 0.35f, true}, {0.35f, 0.3f, false}, {0.2f, 0.0f, false}, {1.0f, 0.35f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ledge " + std::to_string(c.ledge) + " step " + std::to_string(c.stepOffset));
    // The block is 10 m deep around z = -7, so its near face is at z = -2. A walker that is held
    // there has its middle one radius and one skin in front of that.
    GameObject* ledge = Box("Ledge", {0, c.ledge / 2, -7}, {4, c.ledge, 10});
    CharacterWalker* w = Walker({0, kStand, 0});
    w->stepOffset = c.stepOffset;
    Run(0.1f);
    w->SetMoveInput({0, 1});
    Run(2);
    if (c.climbs) {
      EXPECT_NEAR(Where(w).y, c.ledge + kStand, 0.03f);
      EXPECT_LT(Where(w).z, -2.5f);
    } else {
      EXPECT_NEAR(Where(w).y, kStand, 0.03f);
      EXPECT_NEAR(Where(w).z, -2 + 0.3f + CharacterWalker::kSkin, 0.03f) << "stopped at the face";
    }
    // The next case builds its ledge and walker in the same places, so this pair has to be gone
    // first.
    world.Destroy(ledge);
    world.Destroy(w->gameObject());
    world.Tick(0.02);
  }
}

TEST_F(CharacterWalkerTest, WalksUpSlopesBelowTheLimitOnly) {
  struct Case {
    float degrees;
    bool climbs;
  } cases[] = {{20, true}, {40, true}, {55, false}, {70, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
    // The box's centre is found from its top surface: go 5 m up the slope from the foot, then half
    // the thickness, 0.1 m, straight into the box. At 20 degrees that is y = 1.71 - 0.09 = 1.62
    // and z = -1 - 4.70 - 0.03 = -5.73.
    const float a = glm::radians(c.degrees);
    // A 10 m ramp rising toward -Z from the floor at z = -1.
    GameObject* ramp = Box("Ramp", {0, 5 * std::sin(a) - 0.1f * std::cos(a), -1 - 5 * std::cos(a) - 0.1f * std::sin(a)},
                           {4, 0.2f, 10}, {c.degrees, 0, 0});
    CharacterWalker* w = Walker({0, kStand, 0});
    Run(0.1f);
    w->SetMoveInput({0, 1});
    Run(3);
    // A ramp that is too steep may still lift the walker at its foot by as much as a step, so the
    // upper bound allows for stepOffset.
    if (c.climbs)
      EXPECT_GT(Where(w).y, kStand + 1.5f);
    else
      EXPECT_LT(Where(w).y, kStand + w->stepOffset + 0.05f);
    world.Destroy(ramp);
    world.Destroy(w->gameObject());
    world.Tick(0.02);
  }
}

TEST_F(CharacterWalkerTest, FallsAndLandsOnceWithTheFallSpeed) {
  CharacterWalker* w = Walker({0, 5, 0});
  std::vector<float> landings;
  w->onLanded.Subscribe([&](float v) { landings.push_back(v); });
  // After 0.3 s the walker has dropped about 0.44 m and moves down at about 2.9 m/s, so it is
  // clearly falling and still far from the floor.
  Run(0.3f);
  EXPECT_FALSE(w->isGrounded());
  EXPECT_LT(w->velocity().y, -2);
  Run(2);
  ASSERT_EQ(landings.size(), 1u);
  // From 4.1 m: about -sqrt(2 g h).
  EXPECT_NEAR(landings[0], -std::sqrt(2 * 9.81f * (5 - kStand)), 0.3f);
  EXPECT_TRUE(w->isGrounded());
  EXPECT_NEAR(Where(w).y, kStand, 0.01f);
}

TEST_F(CharacterWalkerTest, JumpsOnlyFromTheGround) {
  CharacterWalker* w = Walker({0, kStand, 0});
  std::vector<float> jumps, landings;
  w->onJumped.Subscribe([&](float v) { jumps.push_back(v); });
  w->onLanded.Subscribe([&](float v) { landings.push_back(v); });
  Run(0.1f);
  w->Jump();
  float peak = 0;
  // A jump at 5 m/s peaks after about 0.51 s, just as these 25 ticks end, and lands after about
  // 1.02 s, within the second that follows. Tick 10 is therefore well off the ground on the way
  // up.
  for (int i = 0; i < 25; ++i) {
    world.Tick(0.02);
    peak = std::max(peak, Where(w).y);
    if (i == 10) w->Jump();  // in the air: ignored
  }
  Run(1);
  // A single entry shows that the jump asked for in the air was dropped, not saved up for the
  // landing.
  EXPECT_EQ(jumps, std::vector<float>{5});
  // The subscription was made before the walker settled, so a count of one also means that
  // starting out on the floor reports no landing.
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_NEAR(landings[0], -5, 0.25f);
  EXPECT_NEAR(peak - kStand, 25 / (2 * 9.81f), 0.1f);
}

TEST_F(CharacterWalkerTest, CeilingStopsAJump) {
  // The underside is at 2.2 m and the standing walker's head at about 1.8 m, which leaves 0.4 m
  // for a jump that would otherwise rise about 1.27 m.
  Box("Ceiling", {0, 2.3f, 0}, {4, 0.2f, 4});
  CharacterWalker* w = Walker({0, kStand, 0});
  Run(0.1f);
  w->Jump();
  float peak = 0;
  for (int i = 0; i < 50; ++i) {
    world.Tick(0.02);
    peak = std::max(peak, Where(w).y);
  }
  EXPECT_LT(peak + 0.9f, 2.2f + 0.001f);
  EXPECT_GT(peak + 0.9f, 2.1f);
  EXPECT_TRUE(w->isGrounded());
}

TEST_F(CharacterWalkerTest, WalkingOffALedgeFalls) {
  Box("Platform", {0, 0.5f, 0}, {4, 1, 4});
  CharacterWalker* w = Walker({0, 1 + kStand, 0});
  int landings = 0;
  w->onLanded.Subscribe([&](float) { ++landings; });
  Run(0.2f);
  // Drops anything reported while settling on the platform, so the count covers the fall alone.
  landings = 0;
  w->SetMoveInput({0, 1});
  bool fell = false;
  // The platform ends at z = -2, about two thirds of a second away. The 1.5 s leave time for the 1
  // m drop and for landing.
  for (int i = 0; i < 75; ++i) {
    world.Tick(0.02);
    fell = fell || !w->isGrounded();
  }
  EXPECT_TRUE(fell);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(Where(w).y, kStand, 0.02f);
}

TEST_F(CharacterWalkerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  Box("Wall", {0, 1, -2}, {20, 2, 0.2f});
  CharacterWalker* w = Walker({0, kStand, 0});
  Run(0.1f);
  w->SetMoveInput(glm::normalize(Vec2(1, 1)));
  // The diagonal input gives about 2.1 m/s on each axis, so 2 s of sliding carry the walker about
  // 4.2 m sideways. If the wall stopped it altogether, it would get only about 1.6 m.
  Run(2);
  EXPECT_NEAR(Where(w).z, -1.9f + 0.3f + CharacterWalker::kSkin, 0.03f);
  EXPECT_GT(Where(w).x, 3) << "kept the sideways part of the move";
}

TEST_F(CharacterWalkerTest, StepsOutOfAColliderThatMovedIntoIt) {
  CharacterWalker* w = Walker({0, kStand, 0});
  Run(0.1f);
  // The door spans x from 0.2 to 0.6 and the capsule reaches 0.3, an overlap of 0.1 m. There is no
  // move input, so only being pushed out can bring the walker to about x = -0.1.
  Box("Door", {0.4f, 1, 0}, {0.4f, 2, 2});
  Run(0.1f);
  EXPECT_LT(Where(w).x, 0.2f - 0.3f + 0.01f);
  EXPECT_NEAR(Where(w).y, kStand, 0.02f);
}

TEST_F(CharacterWalkerTest, TriggersSeeTheWalker) {
  struct Zone : Component {
    std::vector<std::string> log;
    void OnTriggerEnter(Collider& c) override { log.push_back("enter " + c.name()); }
    void OnTriggerExit(Collider& c) override { log.push_back("exit " + c.name()); }
  };
  GameObject* zone = Box("Zone", {0, 1, -3}, {4, 2, 1});
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* seen = zone->AddComponent<Zone>();
  CharacterWalker* w = Walker({0, kStand, 0});
  w->SetMoveInput({0, 1});
  // The zone covers z from -2.5 to -3.5, and 3 s at 3 m/s take the walker right through it, so one
  // enter and one exit are due.
  Run(3);
  EXPECT_EQ(seen->log, (std::vector<std::string>{"enter Player", "exit Player"}));
  EXPECT_LT(Where(w).z, -5) << "a trigger does not block";
}

TEST_F(CharacterWalkerTest, OwnChildCollidersNeitherBlockNorTrigger) {
  struct Listener : Component {
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
  };
  CharacterWalker* w = Walker({0, kStand, 0});
  GameObject* foot = world.CreateGameObject("Foot", w->transform());
  // The foot box reaches 0.95 m below the walker's middle, 0.05 m lower than the capsule itself.
  // Treated as an obstacle, it would be in the way from the first tick.
  foot->transform()->SetLocalPosition({0, -0.8f, 0});
  foot->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  GameObject* sensor = world.CreateGameObject("Sensor", w->transform());
  sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
  auto* listener = sensor->AddComponent<Listener>();
  w->SetMoveInput({0, 1});
  Run(1);
  EXPECT_NEAR(Where(w).z, -3, 0.1f);
  EXPECT_EQ(listener->events, 0);
}

TEST_F(CharacterWalkerTest, ShrinkingTheCapsuleKeepsItOnTheFloor) {
  CharacterWalker* w = Walker({0, kStand, 0});
  w->SetCenter({0, 0, 0});
  Run(0.2f);
  // The half height shrinks from 0.9 to 0.46, which leaves the capsule's lower end about 0.44 m in
  // the air, so it has to drop.
  w->SetHeight(0.92f);
  Run(0.5f);
  EXPECT_NEAR(Where(w).y, 0.46f + CharacterWalker::kSkin, 0.02f);
  // Growing back around the same middle pushes the lower end about 0.44 m into the floor, and the
  // walker has to be lifted out.
  w->SetHeight(1.8f);
  Run(0.1f);
  EXPECT_NEAR(Where(w).y, kStand, 0.02f) << "stood up out of the floor";
}

}  // namespace
}  // namespace engine
