/*
 * Checks how a NavMeshSurface component brings a navmesh into its world: from a baked file, or
 * built from the scene's geometry. AddSurface creates a surface whose fields are set before it
 * wakes, and HouseIsWalkable then asks for a path between the floors. The tests also cover agents
 * that wake earlier than the surface, and who owns the mesh when the surface goes away.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../helpers/TempFolder.h"
#include "NavTestSupport.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshSurface.h"

namespace engine::testing {
namespace {

// Asks for the upper floor in Start, as game code does.
class WalkToUpperFloor : public Component {
 public:
  void Start() override { accepted = GetComponent<NavMeshAgent>()->SetDestination(TwoFloorHouse::kUpperGoal); }
  bool accepted = false;
};

// Set up the way content is read: fields first, then it wakes.
NavMeshSurface* AddSurface(World& world, const std::filesystem::path& bake = {}, bool buildWhenMissing = true) {
  // Holds back waking until the function returns; without it the surface would wake inside
  // AddComponent, before bakedFile and buildWhenMissing are set.
  World::Batch batch(world);
  auto* surface = world.CreateGameObject("NavMesh")->AddComponent<NavMeshSurface>();
  surface->bakedFile = bake.string();
  surface->buildWhenMissing = buildWhenMissing;
  return surface;
}

bool HouseIsWalkable(World& world) {
  NavMeshPath path;
  // A returned path may still stop short of the goal, so the status has to be complete as well.
  return NavMeshSystem::Get(world).CalculatePath(TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal, path) &&
         path.status == NavMeshPathStatus::PathComplete;
}

TEST(NavMeshSurfaceTest, AScenesAgentsCanWalkFromTheirFirstStart) {
  World world;
  WalkToUpperFloor* walker = nullptr;
  {
    World::Batch batch(world);
    // The agent wakes before the surface that brings the navmesh.
    GameObject* agent = world.CreateGameObject("Scientist");
    agent->transform()->SetPosition(TwoFloorHouse::kGroundStart);
    agent->AddComponent<NavMeshAgent>();
    walker = agent->AddComponent<WalkToUpperFloor>();
    // The struct holds only a pointer; its objects belong to the world and stay after this scope.
    TwoFloorHouse house(world);
    AddSurface(world);
  }
  // Start runs in this first tick, by which time the navmesh has to be in place.
  world.Tick(0.02);
  EXPECT_TRUE(walker->accepted);
  EXPECT_TRUE(RunUntil(
      world, [&] { return walker->GetComponent<NavMeshAgent>()->remainingDistance() < 0.05f; }, 40));
}

TEST(NavMeshSurfaceTest, ABakedFileIsLoadedWithoutTheSceneGeometry) {
  test::TempFolder dir;
  const auto bake = dir / "house.navmesh";
  {
    World world;
    TwoFloorHouse house(world);
    ASSERT_TRUE(AddSurface(world, bake)->Bake());
  }
  ASSERT_TRUE(std::filesystem::exists(bake));

  World world;
  // This world has no house and building is off, so the file is the only possible source.
  AddSurface(world, bake, false);
  EXPECT_TRUE(HouseIsWalkable(world));
}

TEST(NavMeshSurfaceTest, AMissingBakeIsBuiltFromTheSceneOnlyWhenAllowed) {
  test::TempFolder dir;
  for (const bool buildWhenMissing : {false, true}) {
    SCOPED_TRACE(buildWhenMissing);
    World world;
    TwoFloorHouse house(world);
    Log::Capture log;
    AddSurface(world, dir / "missing.navmesh", buildWhenMissing);
    // The failed load is logged in both passes, even when a build then makes up for it.
    EXPECT_TRUE(log.Contains("navmesh bake not loaded (Unreadable)"));
    EXPECT_EQ(NavMeshSystem::Get(world).hasNavMesh(), buildWhenMissing);
    if (buildWhenMissing) {
      EXPECT_TRUE(HouseIsWalkable(world));
    }
  }
}

TEST(NavMeshSurfaceTest, DestroyingTheSurfaceRemovesOnlyTheNavMeshItBrought) {
  World world;
  TwoFloorHouse house(world);
  NavMeshSystem& nav = NavMeshSystem::Get(world);

  NavMeshSurface* first = AddSurface(world);
  ASSERT_TRUE(nav.hasNavMesh());
  world.Destroy(first->gameObject());
  // Destroy takes effect during the tick, so the mesh is checked after it.
  world.Tick(0.02);
  EXPECT_FALSE(nav.hasNavMesh());

  NavMeshSurface* second = AddSurface(world);
  // The surface is still alive but its mesh is no longer the current one, so its end must leave
  // this one alone.
  ASSERT_TRUE(nav.Load(HouseNavMesh()));  // replaced by someone else
  world.Destroy(second->gameObject());
  world.Tick(0.02);
  EXPECT_TRUE(nav.hasNavMesh());
}

}  // namespace
}  // namespace engine::testing
