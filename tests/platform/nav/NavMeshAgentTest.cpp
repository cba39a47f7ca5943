/*
 * Walks agents through a two-floor house and checks what game code reads from them: position,
 * velocity, path state and remaining distance. A typical test spawns an agent, gives it a
 * destination, and runs the world for a time or until it arrives. SetDestination accepts or
 * refuses at once, but the path is planned in later frames, so tests that need the path let the
 * world run first. Agents share one crowd with limited places, which they join when enabled on the
 * navmesh and leave when disabled or destroyed. Because this is a simulation, positions are
 * checked within tolerances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "NavTestSupport.h"
#include "platform/Log.h"

namespace engine::testing {
namespace {

// A straight walk across the ground floor's east room.
const Vec3 kEastWest{-2, 0, -3};
// Eight units along +x from kEastWest at the same z, so progress on this walk can be read from x
// alone.
const Vec3 kEastEast{6, 0, -3};

using NavMeshAgentTest = HouseWorld;

// Arriving is not enough here. An agent that cut through the ramp or floated above it would also
// reach the goal, so the height is checked on the way up.
TEST_F(NavMeshAgentTest, WalksUpTheRampToTheUpperFloorWithItsHeightOnTheSurface) {
  NavMeshAgent* agent = Spawn(TwoFloorHouse::kGroundStart);
  ASSERT_TRUE(agent->SetDestination(TwoFloorHouse::kUpperGoal));

  int rampFrames = 0;
  float worstOffSurface = 0;
  ASSERT_TRUE(RunUntil(
      world,
      [&] {
        const Vec3 p = Position(agent);
        if (p.x > 0 && p.x < 4 && p.z > 3.3f && p.z < 4.7f) {  // on the ramp: its top is y = (x + 1) / 2
          ++rampFrames;
          // At x = 3 the ramp's top is at (3 + 1) / 2 = 2, and the largest gap between that and
          // the agent's height is kept.
          worstOffSurface = std::max(worstOffSurface, std::abs(p.y - (p.x + 1) / 2));
        }
        return Arrived(agent);
      },
      40));

  // Guards the check below, which would pass with a gap of 0 if the agent had never been seen on
  // the ramp.
  EXPECT_GT(rampFrames, 20);
  EXPECT_LT(worstOffSurface, 0.15f);
  const Vec3 end = Position(agent);
  EXPECT_NEAR(end.x, TwoFloorHouse::kUpperGoal.x, 0.1f);
  EXPECT_NEAR(end.z, TwoFloorHouse::kUpperGoal.z, 0.1f);
  EXPECT_NEAR(end.y, TwoFloorHouse::kUpperFloor, 0.15f);
}

TEST_F(NavMeshAgentTest, RemainingDistanceRunsAlongTheBendingCorridor) {
  NavMeshAgent* agent = Spawn(TwoFloorHouse::kGroundStart);
  ASSERT_TRUE(agent->SetDestination(TwoFloorHouse::kUpperGoal));
  // The distance is infinite while the path is pending, so it is read after planning.
  ASSERT_TRUE(RunUntil(
      world, [&] { return !agent->pathPending(); }, 1));

  NavMeshPath path;
  ASSERT_TRUE(nav.CalculatePath(TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal, path));
  const float first = agent->remainingDistance();
  // The goal is close in a straight line but far on foot, so a distance measured through walls and
  // floors would fail here. The path computed directly from the navmesh gives the length to
  // expect.
  EXPECT_GT(first, 3 * glm::distance(TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal));
  EXPECT_NEAR(first, path.Length(), 0.3f);

  float previous = first, worstRise = 0, worstShortcut = 0;
  ASSERT_TRUE(RunUntil(
      world,
      [&] {
        const float left = agent->remainingDistance();
        // A positive difference means the remaining distance grew since the last frame. The worst
        // one is kept, so a single jump at a corner is enough to fail.
        worstRise = std::max(worstRise, left - previous);
        worstShortcut = std::max(worstShortcut, glm::distance(Position(agent), TwoFloorHouse::kUpperGoal) - left);
        previous = left;
        return Arrived(agent);
      },
      40));
  EXPECT_LT(worstRise, 0.02f);
  EXPECT_LT(worstShortcut, 0.1f);  // never shorter than the straight line
}

TEST_F(NavMeshAgentTest, PathIsPendingFromSetDestinationUntilPlanned) {
  NavMeshAgent* agent = Spawn(TwoFloorHouse::kGroundStart);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->remainingDistance(), 0);

  ASSERT_TRUE(agent->SetDestination(TwoFloorHouse::kUpperGoal));
  EXPECT_TRUE(agent->pathPending());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
  // Infinity while pending keeps a check such as "remaining distance is small" from reading as
  // arrival before the path exists. Without any destination the distance is 0 instead.
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));

  ASSERT_TRUE(RunUntil(
      world, [&] { return !agent->pathPending(); }, 0.5));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_TRUE(std::isfinite(agent->remainingDistance()));

  // A new destination makes the path pending again at once, even though the old path was complete.
  ASSERT_TRUE(agent->SetDestination(TwoFloorHouse::kGroundStart));
  EXPECT_TRUE(agent->pathPending());
}

struct StopCase {
  float stoppingDistance;
  bool autoBraking;
};

class StoppingDistanceTest : public HouseWorld, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppingDistanceTest, StopsWhereTheRemainingDistanceReachesIt) {
  const StopCase c = GetParam();
  NavMeshAgent* agent = Spawn(kEastWest);
  agent->stoppingDistance = c.stoppingDistance;
  agent->autoBraking = c.autoBraking;
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 6);

  // Stopping does not use up the path, so the remaining distance can still be read afterwards.
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GE(agent->remainingDistance(), c.stoppingDistance - 0.1f);
  EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.08f);
  EXPECT_LT(glm::length(agent->velocity()), 0.05f);
  const Vec3 stopped = Position(agent);
  // A second without movement shows that it really stands and does not creep or jitter around the
  // stopping point.
  RunFor(world, 1);
  EXPECT_LT(glm::distance(Position(agent), stopped), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppingDistanceTest,
                         ::testing::Values(StopCase{0, true}, StopCase{0, false}, StopCase{1.5f, true},
                                           StopCase{1.5f, false}, StopCase{3, true}));

TEST_F(NavMeshAgentTest, StopHaltsOnThePathAndResumeWalksOn) {
  NavMeshAgent* agent = Spawn(kEastWest);
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 1);
  agent->Stop();
  EXPECT_TRUE(agent->isStopped());
  // The agent gets time to slow down before its position is taken as the halting point.
  RunFor(world, 1.5);
  const Vec3 halted = Position(agent);
  RunFor(world, 0.5);
  EXPECT_LT(glm::distance(Position(agent), halted), 0.01f);
  // Unlike ResetPath, Stop keeps the path, which is why Resume needs no new destination.
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(agent->remainingDistance(), 1);

  agent->Resume();
  EXPECT_TRUE(RunUntil(
      world, [&] { return Arrived(agent); }, 6));
}

TEST_F(NavMeshAgentTest, ResetPathForgetsTheDestinationAndHalts) {
  NavMeshAgent* agent = Spawn(kEastWest);
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 1);
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  // With the path gone the distance is 0, not infinity, so this value alone cannot tell an arrived
  // agent from one without a destination.
  EXPECT_EQ(agent->remainingDistance(), 0);
  RunFor(world, 1.5);
  EXPECT_LT(glm::length(agent->velocity()), 0.05f);
  EXPECT_LT(Position(agent).x, 4);  // well short of the old destination
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceToTheNearestNavMeshPointAndClearsThePath) {
  NavMeshAgent* agent = Spawn(kEastWest);
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 0.5);

  // The point lies above both floors, and the nearest navmesh to it is the upper floor, so the
  // agent must land there and not on the ground floor below.
  ASSERT_TRUE(agent->Warp({5, 3.4f, -3}));
  Vec3 p = Position(agent);
  EXPECT_NEAR(p.x, 5, 0.05f);
  EXPECT_NEAR(p.z, -3, 0.05f);
  EXPECT_NEAR(p.y, TwoFloorHouse::kUpperFloor, 0.1f);
  EXPECT_FALSE(agent->hasPath());
  RunFor(world, 1);
  // Had the old destination survived the warp, the agent would walk away during this second.
  EXPECT_LT(glm::distance(Position(agent), p), 0.05f);

  // Far from any floor: refused, the agent stays.
  Log::Capture log;
  p = Position(agent);
  EXPECT_FALSE(agent->Warp({40, 0, 40}));
  EXPECT_TRUE(log.Contains("not near the navmesh"));
  // A refused warp must not move the agent even slightly, hence the exact comparison.
  EXPECT_EQ(Position(agent), p);
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, TimeScaleZeroFreezesWalkingAndPlanning) {
  NavMeshAgent* agent = Spawn(kEastWest);
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 0.5);
  world.time().SetTimeScale(0);
  const Vec3 frozen = Position(agent);
  const float left = agent->remainingDistance();
  // The world still ticks during this run, but its scaled time stands still, so position and
  // distance must stay exactly equal.
  RunFor(world, 1);
  EXPECT_EQ(Position(agent), frozen);
  EXPECT_EQ(agent->remainingDistance(), left);

  ASSERT_TRUE(agent->SetDestination(TwoFloorHouse::kGroundStart));
  RunFor(world, 0.5);
  // A destination is accepted while time is frozen, but its path stays pending until time runs
  // again.
  EXPECT_TRUE(agent->pathPending());
  EXPECT_EQ(Position(agent), frozen);

  world.time().SetTimeScale(1);
  EXPECT_TRUE(RunUntil(
      world, [&] { return Arrived(agent); }, 20));
}

TEST_F(NavMeshAgentTest, TurnsTowardItsVelocityAtItsAngularSpeed) {
  struct Case {
    float angularSpeed;
    bool updateRotation;
    bool turns;
  };
  // Just the first case turns. An angular speed of 0 and switched-off rotation must each keep the
  // agent facing -z while it walks sideways.
  for (const Case c : {Case{120, true, true}, Case{0, true, false}, Case{120, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "angularSpeed " << c.angularSpeed << " updateRotation " << c.updateRotation);
    NavMeshAgent* agent = Spawn(kEastWest);  // facing -z; the walk runs along +x
    agent->angularSpeed = c.angularSpeed;
    agent->updateRotation = c.updateRotation;
    ASSERT_TRUE(agent->SetDestination(kEastEast));
    // After 0.3 s at 120 degrees per second it has turned about 36 degrees, which gives a forward
    // x near 0.59, inside the range checked below.
    RunFor(world, 0.3);
    const Vec3 early = agent->transform()->forward();
    RunFor(world, 1.2);
    const Vec3 later = agent->transform()->forward();
    if (c.turns) {
      // 90 degrees at 120 deg/s takes 0.75 s: part way early, done later.
      EXPECT_GT(early.x, 0.2f);
      EXPECT_LT(early.x, 0.9f);
      EXPECT_GT(later.x, 0.99f);
    } else {
      EXPECT_NEAR(later.z, -1, 1e-4f);
    }
    // The tick completes the removal, so the next case can spawn at the same spot without this
    // agent in its way.
    world.Destroy(agent->gameObject());
    world.Tick(0.02);
  }
}

TEST_F(NavMeshAgentTest, RejoinsTheNavMeshWhereItsTransformWasMovedAndWalksOn) {
  NavMeshAgent* agent = Spawn(kEastWest);
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 0.5);

  // Moved by something else onto the far side of the room: it carries on from there.
  agent->transform()->SetPosition({6, 0.3f, 3});
  // One frame is enough for the agent to notice that its transform was moved. Its destination is
  // kept.
  world.Tick(0.02);
  EXPECT_NEAR(Position(agent).z, 3, 0.1f);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(RunUntil(
      world, [&] { return Arrived(agent); }, 10));

  // Moved off the mesh: it waits there, and rejoins when put back.
  ASSERT_TRUE(agent->SetDestination(kEastWest));
  Log::Capture log;
  agent->transform()->SetPosition({30, 0, 30});
  RunFor(world, 0.5);
  EXPECT_FALSE(agent->isOnNavMesh());
  // Off the mesh it is left exactly where it was put and not pulled back to the nearest floor.
  EXPECT_EQ(Position(agent), Vec3(30, 0, 30));
  // Half a second off the mesh spans many frames but must give one log line.
  EXPECT_EQ(log.Count("off the navmesh"), 1u);
  agent->transform()->SetPosition({1, 0, -1});
  // No new SetDestination is made: the one given before it left the mesh still counts.
  EXPECT_TRUE(RunUntil(
      world, [&] { return Arrived(agent); }, 10));
  EXPECT_NEAR(Position(agent).x, kEastWest.x, 0.1f);
}

TEST_F(NavMeshAgentTest, TwoAgentsWalkingOppositeWaysThroughOneDoorwayBothArrive) {
  // They meet in the ground doorway, where the navmesh is too narrow for them to pass.
  NavMeshAgent* a = Spawn({1, 0, -3.3f}, "A");
  NavMeshAgent* b = Spawn({-7, 0, 1.6f}, "B");
  // Different speeds and starting points make the two approach the doorway unevenly, and both must
  // still get through within the 20 seconds.
  a->speed = 3.4f;
  b->speed = 2.5f;
  ASSERT_TRUE(a->SetDestination({-4.9f, 0, 1.7f}));
  ASSERT_TRUE(b->SetDestination({5.7f, 0, -4}));
  EXPECT_TRUE(RunUntil(
      world, [&] { return Arrived(a) && Arrived(b); }, 20));
}

TEST_F(NavMeshAgentTest, AnAgentWhoseGoalIsTakenWaitsBesideItInsteadOfShovingItAway) {
  const Vec3 spot{2, 0, -3};
  NavMeshAgent* standing = Spawn(spot, "Standing");
  NavMeshAgent* walker = Spawn(kEastWest, "Walker");
  ASSERT_TRUE(walker->SetDestination(spot));
  RunFor(world, 8);
  // The standing agent may give way by no more than 0.15. The 0.05 in height allows for agents
  // resting slightly above the floor's y of 0.
  EXPECT_LT(glm::distance(Position(standing), spot + Vec3(0, 0.05f, 0)), 0.15f);
  // The walker ends between 0.6 and 1.2 short of its goal: close beside the other agent, but not
  // on top of it.
  EXPECT_GT(walker->remainingDistance(), 0.6f);
  EXPECT_LT(walker->remainingDistance(), 1.2f);
}

TEST_F(NavMeshAgentTest, SetDestinationRefusesWhatIsOffTheNavMesh) {
  NavMeshAgent* agent = Spawn(kEastWest);
  Log::Capture log;
  EXPECT_FALSE(agent->SetDestination({40, 0, 40}));
  EXPECT_TRUE(log.Contains("not near the navmesh"));
  EXPECT_FALSE(agent->pathPending());

  // Each refusal has its own message, so the log tells a far-off target, a disabled agent and a
  // missing navmesh apart.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(kEastEast));
  EXPECT_TRUE(log.Contains("not enabled"));

  // The navmesh is cleared before the agent is enabled again, so the missing mesh is the reason
  // left for refusing.
  nav.Clear();
  agent->SetEnabled(true);
  EXPECT_FALSE(agent->SetDestination(kEastEast));
  EXPECT_TRUE(log.Contains("there is no navmesh"));
}

TEST_F(NavMeshAgentTest, AnAgentBeyondTheCrowdsCapacityIsRefusedOnceAndTheOthersWalk) {
  nav.crowdCapacity = 2;
  // The limit is set and the navmesh loaded again before any agent spawns, so A and B take both
  // places and Late finds none.
  ASSERT_TRUE(nav.Load(HouseNavMesh()));
  Log::Capture log;
  NavMeshAgent* a = Spawn(kEastWest, "A");
  NavMeshAgent* b = Spawn({-2, 0, -4}, "B");
  NavMeshAgent* late = Spawn({-2, 0, -2}, "Late");
  ASSERT_TRUE(a->SetDestination(kEastEast));
  ASSERT_TRUE(b->SetDestination(kEastEast + Vec3(0, 0, -1)));
  // Five refused destinations over a second show that the warning is tied to the agent and not
  // repeated with each attempt.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(late->SetDestination(kEastEast));
    RunFor(world, 0.2);
  }
  EXPECT_EQ(log.Count("[nav]"), 1u) << "one line for the refused agent, not one a destination or a frame";
  EXPECT_TRUE(log.Contains("the crowd is full (2 agents); Late does not move"));
  EXPECT_FALSE(late->isOnNavMesh());
  EXPECT_TRUE(RunUntil(world, [&] { return Arrived(a) && Arrived(b); }, 10));

  // A place that comes free is taken; a later refusal is said again.
  b->gameObject()->SetActive(false);
  // Late joins the crowd inside this call, since no frame runs between B leaving and the result
  // being checked.
  EXPECT_TRUE(late->SetDestination(kEastWest));
  EXPECT_TRUE(late->isOnNavMesh());
  b->gameObject()->SetActive(true);
  // B lost its place to Late while it was inactive and does not get it back, which brings the
  // second warning.
  EXPECT_FALSE(b->isOnNavMesh());
  EXPECT_EQ(log.Count("the crowd is full"), 2u);
}

TEST_F(NavMeshAgentTest, LeavesTheCrowdWhenDisabledOrDestroyed) {
  NavMeshAgent* agent = Spawn(kEastWest);
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  EXPECT_EQ(nav.agentCount(), 1u);

  agent->gameObject()->SetActive(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  // The place is given up at once on deactivation, without waiting for a tick. After Destroy it is
  // checked once a tick has run.
  EXPECT_EQ(nav.agentCount(), 0u);
  agent->gameObject()->SetActive(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());  // a re-enabled agent starts without a destination

  world.Destroy(agent->gameObject());
  world.Tick(0.02);
  EXPECT_EQ(nav.agentCount(), 0u);
  // Another frame after the removal would bring out a leftover reference to the destroyed agent.
  world.Tick(0.02);
}

TEST_F(NavMeshAgentTest, ACopyKeepsTheSettingsButNotThePath) {
  NavMeshAgent* agent = Spawn(kEastWest);
  agent->speed = 5.5f;
  agent->stoppingDistance = 0.7f;
  ASSERT_TRUE(agent->SetDestination(kEastEast));
  RunFor(world, 0.5);

  NavMeshAgent* copy = world.Instantiate(*agent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->speed, 5.5f);
  EXPECT_EQ(copy->stoppingDistance, 0.7f);
  // The copy takes its own place in the crowd straight away, so the count below is 2, and the
  // original keeps walking its path.
  EXPECT_TRUE(copy->isOnNavMesh());
  EXPECT_FALSE(copy->hasPath());
  EXPECT_EQ(nav.agentCount(), 2u);
  EXPECT_TRUE(agent->hasPath());
}

// Loading the navmesh must pick up agents that already exist. This one starts at height 0.5 and is
// on the floor near 0 right after Load, with no tick, and can take a destination.
TEST(NavMeshAgentPlacement, AnAgentWokenBeforeTheNavMeshIsPlacedWhenItLoads) {
  World world;
  GameObject* o = world.CreateGameObject("Agent");
  o->transform()->SetPosition({-2, 0.5f, -3});
  auto* agent = o->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->isOnNavMesh());

  ASSERT_TRUE(NavMeshSystem::Get(world).Load(HouseNavMesh()));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(o->transform()->position().y, 0, 0.1f);
  EXPECT_TRUE(agent->SetDestination({6, 0, -3}));
}

}  // namespace
}  // namespace engine::testing
