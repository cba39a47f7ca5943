/*
 * Builds navmeshes from boxes, triangles and scene objects and judges them by what can be done on
 * them. A builder collects geometry and turns it into data, which is then loaded into a navigation
 * system and asked for paths or nearby points. Small changes in settings or shape, such as one
 * more cell of erosion or a higher step, show on which side of a limit the result falls. A build
 * without usable input gives no data and logs the reason.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "NavTestSupport.h"
#include "platform/Log.h"

namespace engine::testing {
namespace {

// The world lives only for the length of this call; the returned data does not need it. The count
// is checked with EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value.
std::optional<NavMeshData> BuildHouse(const NavMeshBuildSettings& settings) {
  World world;
  TwoFloorHouse house(world);
  NavMeshBuilder builder(settings);
  EXPECT_EQ(builder.CollectScene(world), 8);
  return builder.Build();
}

NavMeshPath PathOver(const NavMeshData& data, const Vec3& from, const Vec3& to) {
  World world;
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  NavMeshPath path;
  EXPECT_TRUE(nav.Load(data));
  // A partial path also counts as success here, so callers have to look at the status to learn
  // whether the goal was reached.
  EXPECT_TRUE(nav.CalculatePath(from, to, path));
  return path;
}

TEST(NavMeshBuilderTest, OneMetreDoorwaysStayOpenForTheDefaultAgent) {
  struct Case {
    int extraErosionCells;
    NavMeshPathStatus expected;
  };
  // One more cell taken off along the walls is enough to close a one-metre doorway, and the path
  // then ends before it.
  for (const Case c : {Case{0, NavMeshPathStatus::PathComplete}, Case{1, NavMeshPathStatus::PathPartial}}) {
    SCOPED_TRACE(::testing::Message() << "extra erosion " << c.extraErosionCells);
    NavMeshBuildSettings settings;
    settings.extraErosionCells = c.extraErosionCells;
    const auto data = BuildHouse(settings);
    ASSERT_TRUE(data);
    EXPECT_EQ(PathOver(*data, TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal).status, c.expected);
  }
}

TEST(NavMeshBuilderTest, TheWholeHouseIsJoinedThroughBothDoorwaysAndTheRamp) {
  const NavMeshPath path = PathOver(HouseNavMesh(), TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal);
  ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // True if a corner of the path lies within 0.8 m of the point in x and z and 0.3 m in height.
  // The tighter height keeps a corner on one floor from counting for the other.
  auto passes = [&](float x, float z, float y) {
    for (const Vec3& c : path.corners)
      if (std::abs(c.x - x) < 0.8f && std::abs(c.z - z) < 0.8f && std::abs(c.y - y) < 0.3f) return true;
    return false;
  };
  EXPECT_TRUE(passes(-4, -3, 0));          // the ground doorway
  EXPECT_TRUE(passes(-0.7f, 3.8f, 0.1f));  // the foot of the ramp
  EXPECT_TRUE(passes(0, -1, 3));           // the upper doorway
}

// A floor with a raised platform reached by one step of the given rise.
TEST(NavMeshBuilderTest, AgentsClimbStepsUpToTheirMaxClimb) {
  struct Case {
    float rise;
    NavMeshPathStatus expected;
  };
  // The limit lies between 0.3 and 0.45: above it the platform is still in the mesh, but no path
  // leads onto it.
  for (const Case c : {Case{0.2f, NavMeshPathStatus::PathComplete}, Case{0.3f, NavMeshPathStatus::PathComplete},
                       Case{0.45f, NavMeshPathStatus::PathPartial}}) {
    SCOPED_TRACE(::testing::Message() << "rise " << c.rise);
    NavMeshBuilder builder;
    builder.AddBox(Mat4(1), {0, -0.1f, 0}, {6, 0.2f, 4}, NavMeshArea::Walkable);
    // Centred at rise / 2 and rise high, so it stands on the floor and its top is at y = rise; it
    // covers x from 1 to 3.
    builder.AddBox(Mat4(1), {2, c.rise / 2, 0}, {2, c.rise, 4}, NavMeshArea::Walkable);
    const auto data = builder.Build();
    ASSERT_TRUE(data);
    EXPECT_EQ(PathOver(*data, {-2, 0, 0}, {2.5f, c.rise, 0}).status, c.expected);
  }
}

TEST(NavMeshBuilderTest, ObstacleTopsAreNotWalkedOn) {
  World world;
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  ASSERT_TRUE(nav.Load(HouseNavMesh()));
  Vec3 hit;
  EXPECT_TRUE(nav.SamplePosition({-6, 0.2f, 0}, 0.3f, hit));
  EXPECT_FALSE(nav.SamplePosition({-4, 2.9f, 2}, 0.3f, hit));  // the top of the ground wall

  // The same box as a walkable one is walked on.
  NavMeshBuilder builder;
  builder.AddBox(Mat4(1), {0, -0.1f, 0}, {6, 0.2f, 6}, NavMeshArea::Walkable);
  builder.AddBox(Mat4(1), {0, 0.5f, 0}, {3, 1, 3}, NavMeshArea::Obstacle);
  const auto blocked = builder.Build();
  // Without Clear the second build would still contain the obstacle box.
  builder.Clear();
  builder.AddBox(Mat4(1), {0, -0.1f, 0}, {6, 0.2f, 6}, NavMeshArea::Walkable);
  builder.AddBox(Mat4(1), {0, 0.5f, 0}, {3, 1, 3}, NavMeshArea::Walkable);
  const auto walkable = builder.Build();
  ASSERT_TRUE(blocked && walkable);
  ASSERT_TRUE(nav.Load(*blocked));
  // The box top is at 0.5 + 1 / 2 = 1. The floor is 1 m below, out of the 0.3 m reach, so a hit
  // can only come from the top.
  EXPECT_FALSE(nav.SamplePosition({0, 1, 0}, 0.3f, hit));
  ASSERT_TRUE(nav.Load(*walkable));
  EXPECT_TRUE(nav.SamplePosition({0, 1, 0}, 0.3f, hit));
}

TEST(NavMeshBuilderTest, TriangleListsAreWalkedOnTheirCounterClockwiseSide) {
  const std::vector<Vec3> quad{{-3, 0, -3}, {-3, 0, 3}, {3, 0, 3}, {3, 0, -3}};
  struct Case {
    std::vector<int> indices;
    bool walkable;
  };
  // For 0, 1, 2 the edges (0, 0, 6) and (6, 0, 6) have the cross product (0, 36, 0), so the face
  // points up. Swapping two indexes turns it down, and nothing walkable remains.
  for (const Case& c : {Case{{0, 1, 2, 0, 2, 3}, true}, Case{{0, 2, 1, 0, 3, 2}, false}}) {
    NavMeshBuilder builder;
    builder.AddTriangles(quad, c.indices, NavMeshArea::Walkable);
    EXPECT_EQ(builder.Build().has_value(), c.walkable);
  }
}

TEST(NavMeshBuilderTest, BadInputIsLoggedAndSkipped) {
  Log::Capture log;
  NavMeshBuilder builder;
  EXPECT_FALSE(builder.Build());
  EXPECT_TRUE(log.Contains("no input geometry"));

  const std::vector<Vec3> quad{{-3, 0, -3}, {-3, 0, 3}, {3, 0, 3}, {3, 0, -3}};
  // Index 7 is past the four vertices and -1 is below them, so the second and fourth triangles are
  // dropped and the other two kept.
  builder.AddTriangles(quad, std::vector<int>{0, 1, 2, 0, 2, 7, 0, 2, 3, -1, 0, 1}, NavMeshArea::Walkable);
  EXPECT_EQ(builder.triangleCount(), 2u);
  EXPECT_TRUE(log.Contains("2 triangles with indexes out of range skipped"));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  builder.AddTriangle({0, 0, 0}, {nan, 0, 1}, {1, 0, 0}, NavMeshArea::Walkable);
  EXPECT_EQ(builder.triangleCount(), 2u);
  // Skipped triangles do not spoil the builder: what was valid still builds.
  EXPECT_TRUE(builder.Build());

  NavMeshBuilder walls;
  walls.AddBox(Mat4(1), {0, 1, 0}, {4, 2, 0.2f}, NavMeshArea::Obstacle);
  EXPECT_FALSE(walls.Build());
  EXPECT_TRUE(log.Contains("no walkable surface"));

  NavMeshBuilder tooFine(NavMeshBuildSettings{.cellSize = 0});
  // The triangle itself is fine, so the refusal comes from the cell size of 0.
  tooFine.AddTriangles(quad, std::vector<int>{0, 1, 2}, NavMeshArea::Walkable);
  EXPECT_FALSE(tooFine.Build());
  EXPECT_TRUE(log.Contains("build settings out of range"));
}

TEST(NavMeshBuilderTest, CollectsEnabledGeometryOfActiveObjectsInWorldSpace) {
  World world;
  GameObject* root = world.CreateGameObject("Root");
  root->transform()->SetPosition({10, 2, 0});
  root->transform()->SetLocalScale({2, 1, 2});
  auto floor = root->AddComponent<NavMeshGeometry>();
  floor->size = {4, 0.2f, 4};  // 8 x 8 m once scaled, top at y = 2.1
  GameObject* hidden = world.CreateGameObject("Hidden");
  hidden->AddComponent<NavMeshGeometry>()->size = {4, 0.2f, 4};
  hidden->SetActive(false);
  GameObject* off = world.CreateGameObject("Off");
  off->AddComponent<NavMeshGeometry>()->SetEnabled(false);

  NavMeshBuilder builder;
  // Of three geometries one counts: the second belongs to an inactive object and the third is
  // disabled.
  EXPECT_EQ(builder.CollectScene(world), 1);
  const auto data = builder.Build();
  ASSERT_TRUE(data);
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  ASSERT_TRUE(nav.Load(*data));
  Vec3 hit;
  // 3 m from the centre in x and z is on the floor only with the scale applied: it reaches 4 m
  // out, but 2 m unscaled.
  EXPECT_TRUE(nav.SamplePosition({13, 2.1f, 3}, 0.2f, hit));
  // The hidden and disabled boxes stand here, so a hit would mean one was collected.
  EXPECT_FALSE(nav.SamplePosition({0, 0.1f, 0}, 0.5f, hit));

  NavMeshBuilder subtree;
  EXPECT_EQ(subtree.Collect(*root), 1);
  // The root's own geometry is included, and a box makes 6 * 2 = 12 triangles.
  EXPECT_EQ(subtree.triangleCount(), 12u);
}

}  // namespace
}  // namespace engine::testing
