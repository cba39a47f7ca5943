/*
 * Checks which trigger and collision events each side of a pair hears, how often and when.
 * TriggerTest moves a kinematic crate through a static zone, then disables, destroys or relayers
 * one side while they overlap. Later tests use simulated bodies: a thrown crate landing on a
 * plate, and a sleeping crate passed by a trigger or losing its floor. Each test acts, steps the
 * world and reads the recorders' log, often clearing it so that the next check sees new events
 * only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// A static trigger zone and a kinematic crate the tests move in and out by its transform.
class TriggerTest : public PhysicsTest {
 public:
  // The zone spans -1 to 1 and the crate 4.75 to 5.25 on x, so they start well apart. The crate is
  // kinematic, so it stays where the tests put it.
  void SetUp() override {
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    crate = Box("Crate", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Record(zone);
    Record(crate);
  }
  void MoveCrate(const Vec3& p) { crate->transform()->SetPosition(p); }

  GameObject* zone = nullptr;
  GameObject* crate = nullptr;
};

TEST_F(TriggerTest, EnterStayExitReachBothSidesOnce) {
  Steps(2);
  EXPECT_TRUE(log.empty());
  MoveCrate({0, 0, 0});
  Steps(1);  // the step that moves it in finds the overlap
  Steps(1);
  EXPECT_EQ(Only("TriggerEnter"), (std::vector<std::string>{"Zone.TriggerEnter(Crate)", "Crate.TriggerEnter(Zone)"}));
  Steps(3);
  // The pair is still overlapping, so further steps add stays but no second enter.
  EXPECT_EQ(Count("Zone.TriggerEnter(Crate)"), 1u);
  EXPECT_GE(Count("Zone.TriggerStay(Crate)"), 3u);
  EXPECT_EQ(Count("Zone.TriggerStay(Crate)"), Count("Crate.TriggerStay(Zone)"));
  EXPECT_TRUE(Only("TriggerExit").empty());
  MoveCrate({5, 0, 0});
  Steps(2);
  EXPECT_EQ(Only("TriggerExit"), (std::vector<std::string>{"Zone.TriggerExit(Crate)", "Crate.TriggerExit(Zone)"}));
  log.clear();
  Steps(3);
  EXPECT_TRUE(log.empty());
}

// What each side hears when one side stops running inside the zone, and after it comes back.
TEST_F(TriggerTest, DeactivatingInsideEndsThePairForTheOtherSideOnly) {
  // The exits must be listed in sorted order, because the log is sorted before the comparison.
  struct Case {
    const char* name;
    std::function<void(TriggerTest&)> stop;
    std::function<void(TriggerTest&)> restart;
    std::vector<std::string> exits;
  };
  const Case cases[] = {
      {"crate deactivated", [](TriggerTest& t) { t.crate->SetActive(false); },
       [](TriggerTest& t) { t.crate->SetActive(true); }, {"Zone.TriggerExit(Crate)"}},
      {"zone deactivated", [](TriggerTest& t) { t.zone->SetActive(false); },
       [](TriggerTest& t) { t.zone->SetActive(true); }, {"Crate.TriggerExit(Zone)"}},
      // The crate's object still runs: its other components hear the exit too.
      {"crate collider disabled", [](TriggerTest& t) { t.crate->GetComponent<BoxCollider>()->SetEnabled(false); },
       [](TriggerTest& t) { t.crate->GetComponent<BoxCollider>()->SetEnabled(true); },
       {"Crate.TriggerExit(Zone)", "Zone.TriggerExit(Crate)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveCrate({0, 0, 0});
    Steps(2);
    // Holds for each case only because the loop ends with the crate outside and the log cleared.
    ASSERT_EQ(Count("Zone.TriggerEnter(Crate)"), 1u);
    log.clear();
    // No step runs between this and the check, so the exit has to be sent from within the call.
    c.stop(*this);
    // Makes the comparison independent of which side is told first.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, c.exits) << "the exit comes at once";
    log.clear();
    Steps(3);
    EXPECT_TRUE(log.empty());
    c.restart(*this);
    // The crate never left the zone, yet the restarted pair counts as new and both sides get an
    // enter.
    Steps(2);
    EXPECT_EQ(Only("TriggerEnter"), (std::vector<std::string>{"Zone.TriggerEnter(Crate)", "Crate.TriggerEnter(Zone)"}));
    MoveCrate({5, 0, 0});
    Steps(2);
    log.clear();
  }
}

TEST_F(TriggerTest, DestroyedInsideGivesTheOtherSideItsExitAtTheEndOfTheFrame) {
  MoveCrate({0, 0, 0});
  Steps(2);
  log.clear();
  world.Destroy(crate);
  // Destroy only marks the crate; its exit is sent during the next tick, and to the zone alone.
  EXPECT_TRUE(Only("TriggerExit").empty());
  world.Tick(0.02);
  EXPECT_EQ(Only("TriggerExit"), (std::vector<std::string>{"Zone.TriggerExit(Crate)"}));
  log.clear();
  Steps(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, HandlerDeactivatingTheOtherSideStopsItsRemainingEvents) {
  struct Deactivator : Component {
    GameObject* target = nullptr;
    void OnTriggerEnter(Collider&) override { target->SetActive(false); }
  };
  // Added after the recorder from SetUp, so the zone's enter is logged before the crate is
  // switched off.
  zone->AddComponent<Deactivator>()->target = crate;
  MoveCrate({0, 0, 0});
  Steps(2);
  // The zone's recorder came first, then the deactivation ended the pair: the crate heard nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"Zone.TriggerEnter(Crate)", "Zone.TriggerExit(Crate)"}));
}

TEST_F(TriggerTest, StaticCollidersNeverTriggerAStaticZone) {
  // Both boxes overlap the zone, the wall over x 0 to 1 and the other zone over -1 to 0, but none
  // of the three has a Rigidbody.
  Record(Box("Wall", {0.5f, 0, 0}, {1, 1, 1}));
  Record(Box("OtherZone", {-0.5f, 0, 0}, {1, 1, 1}, true));
  Steps(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, IgnoredLayersDoNotOverlapAndIgnoringEndsAnOverlap) {
  crate->SetLayer(9);
  MoveCrate({0, 0, 0});
  Steps(2);
  ASSERT_EQ(Count("Zone.TriggerEnter(Crate)"), 1u);
  physics().IgnoreLayerCollision(9, Layers::kDefault);
  // The layers are passed in the opposite order to show that the setting is symmetric.
  EXPECT_TRUE(physics().GetIgnoreLayerCollision(Layers::kDefault, 9));
  Steps(1);
  EXPECT_EQ(Count("Zone.TriggerExit(Crate)"), 1u);
  log.clear();
  Steps(3);
  EXPECT_TRUE(log.empty());
  physics().IgnoreLayerCollision(9, Layers::kDefault, false);
  Steps(2);
  EXPECT_EQ(Count("Zone.TriggerEnter(Crate)"), 1u);
}

TEST_F(TriggerTest, ChildTriggerOfABodyIgnoresThatBodyAndReportsToItsObject) {
  GameObject* sensor = world.CreateGameObject("Sensor", crate->transform());
  sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
  Record(sensor);
  Steps(3);
  EXPECT_TRUE(log.empty()) << "the sensor overlaps its own crate";
  // A static box despite its name, placed over both the crate and the sensor. The moving body here
  // is the crate's.
  GameObject* ball = Box("Ball", {5, 0, 0.2f}, {0.2f, 0.2f, 0.2f});
  Steps(2);
  // The sensor and the crate (its body's object) both hear the ball.
  EXPECT_EQ(Count("Sensor.TriggerEnter(Ball)"), 1u);
  EXPECT_EQ(Count("Crate.TriggerEnter(Ball)"), 1u);
  // The sensor has no Rigidbody of its own and finds the one on its parent.
  EXPECT_EQ(sensor->GetComponent<Collider>()->attachedRigidbody(), crate->GetComponent<Rigidbody>());
  (void)ball;
}

TEST_F(TriggerTest, TriggerFlagSetWhileTouchingTurnsTheContactIntoAnOverlap) {
  GameObject* floor = Box("Floor", {20, -0.5f, 0}, {10, 1, 10});
  Record(floor);
  // The floor's top is at y = 0, so a ball of radius 0.25 centred at 0.25 starts just touching it.
  GameObject* ball = Ball("Ball", {20, 0.25f, 0}, 0.25f);
  Record(ball);
  Steps(10);
  ASSERT_EQ(Count("Ball.CollisionEnter(Floor)"), 1u);
  floor->GetComponent<Collider>()->SetIsTrigger(true);
  // The floor no longer holds the ball up, but two steps are too short for it to fall through a
  // slab 1 thick.
  Steps(2);
  EXPECT_EQ(Count("Ball.CollisionExit(Floor)"), 1u);
  EXPECT_EQ(Count("Ball.TriggerEnter(Floor)"), 1u);
}

using LandingTest = PhysicsTest;

// A crate thrown in an arc lands on a pressure plate and rests there.
TEST_F(LandingTest, ThrownBodyLandingOnATriggerEntersOnce) {
  Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  // Spans x 2 to 5 and y 0 to 0.1, lying on the floor, so the crate comes to rest inside it.
  GameObject* plate = Box("Plate", {3.5f, 0.05f, 0}, {3, 0.1f, 3}, true);
  Record(plate);
  GameObject* crate = world.CreateGameObject("Crate");
  crate->transform()->SetPosition({0, 1, 0});
  crate->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  auto* body = crate->AddComponent<Rigidbody>();
  body->SetMass(2);
  body->SetContinuousCollisionDetection(true);
  Record(crate);
  world.Tick(0.02);
  // An impulse is divided by the mass of 2, giving a velocity of (3, 4, 0). With gravity near 9.81
  // the crate peaks around y = 1.8 and lands near x = 3 after about a second.
  body->AddForce({6, 8, 0}, ForceMode::Impulse);
  bool airborne = false;
  for (int i = 0; i < 250; ++i) {
    world.Tick(0.02);
    // About 0.5 s into the flight, near the top of the arc and short of the plate.
    if (i == 25) airborne = crate->transform()->position().y > 1.5f && Count("Plate.TriggerEnter(Crate)") == 0;
  }
  EXPECT_TRUE(airborne) << "it flew over the plate's edge before landing";
  EXPECT_EQ(Count("Plate.TriggerEnter(Crate)"), 1u);
  EXPECT_EQ(Count("Crate.TriggerEnter(Plate)"), 1u);
  EXPECT_EQ(Count("Plate.TriggerExit(Crate)"), 0u);
  // The crate is 0.4 wide, so a centre between 2.2 and 4.8 puts it wholly within the plate.
  EXPECT_GT(crate->transform()->position().x, 2.2f);
  EXPECT_LT(crate->transform()->position().x, 4.8f);
  EXPECT_TRUE(body->IsSleeping() || glm::length(body->velocity()) < 0.05f);
  EXPECT_GT(Count("Plate.TriggerStay(Crate)"), 10u);
}

// A crate at rest on a floor falls asleep; then something without a body of its own moves past it.
class RestingCrateTest : public PhysicsTest {
 public:
  void SetUp() override {
    floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    crate = Box("Crate", {0, 0.2f, 0}, {0.4f, 0.4f, 0.4f});
    body = crate->AddComponent<Rigidbody>();
    Record(crate);
    // Stops as soon as the crate sleeps, or after 400 steps. The tests assert the sleep
    // themselves, since the loop can also end at the limit.
    for (int i = 0; i < 400 && !body->IsSleeping(); ++i) Steps(1);
  }

  GameObject* floor = nullptr;
  GameObject* crate = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(RestingCrateTest, ATriggerPassingOverItLeavesItAsleepAndStillEntersAndExits) {
  ASSERT_TRUE(body->IsSleeping());
  GameObject* sweep = Box("Sweep", {-3, 0.2f, 0}, {1, 1, 1}, true);
  Record(sweep);
  bool slept = true;
  for (int i = 0; i <= 30; ++i) {
    // Moves from x = -3 to 3 in steps of 0.2. The half widths are 0.5 and 0.2, so they overlap
    // while |x| < 0.7, which is i = 12 to 18: one enter and one exit.
    sweep->transform()->SetPosition({-3 + 0.2f * float(i), 0.2f, 0});
    Steps(1);
    // Stays false after a single waking, even if the crate falls asleep again later.
    slept = slept && body->IsSleeping();
  }
  Steps(1);
  EXPECT_TRUE(slept) << "a trigger pushes nothing, so nothing should wake the crate";
  for (const char* line : {"Sweep.TriggerEnter(Crate)", "Crate.TriggerEnter(Sweep)", "Sweep.TriggerExit(Crate)",
                           "Crate.TriggerExit(Sweep)"})
    EXPECT_EQ(Count(line), 1u) << line;
}

TEST_F(RestingCrateTest, ASolidMovedFromUnderItWakesItAndItFalls) {
  ASSERT_TRUE(body->IsSleeping());
  // The floor's top drops from 0 to -2.5, far enough that the crate is still falling after the 20
  // steps.
  floor->transform()->SetPosition({0, -3, 0});
  Steps(20);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_LT(crate->transform()->position().y, -0.2f);
}

}  // namespace
}  // namespace engine::testing
