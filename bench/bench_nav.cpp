// Navigation: the crowd's frame, building the two-floor test house and loading its bake.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "../tests/platform/nav/TwoFloorHouse.h"
#include "platform/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSystem.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshBuilder;
using engine::NavMeshData;
using engine::NavMeshSystem;
using engine::Vec3;
using engine::World;
using engine::testing::TwoFloorHouse;

// Bakes from whatever the world holds at the time of the call, so the house must already be built
// in it. The result is empty when the build fails, and callers test it before use.
std::optional<NavMeshData> BuildHouse(World& world) {
  NavMeshBuilder builder;
  builder.CollectScene(world);
  return builder.Build();
}

// Walks back and forth between two points, so it is always moving.
struct Shuttle {
  // Not owned: the agent is a component of an object in the world, which must outlive the shuttle.
  NavMeshAgent* agent;
  Vec3 a, b;
  // Starts true to match the first SetDestination(s.b) the benchmarks issue, so the first arrival
  // turns the agent back to a.
  bool towardB = true;

  // Call once after each crowd update. A pending path is ruled out first, so the distance is not
  // taken for an arrival before the new path exists; within 0.2 of the goal the direction flips
  // and the other end becomes the destination.
  void Keep() {
    if (agent->pathPending() || agent->remainingDistance() > 0.2f) return;
    towardB = !towardB;
    agent->SetDestination(towardB ? b : a);
  }
};

NavMeshAgent* Spawn(World& world, const Vec3& at) {
  engine::GameObject* o = world.CreateGameObject("Agent");
  o->transform()->SetPosition(at);
  return o->AddComponent<NavMeshAgent>();
}

void BM_CrowdUpdate2(benchmark::State& state) {
  World world;
  TwoFloorHouse house(world);
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  const auto data = BuildHouse(world);
  if (!data || !nav.Load(*data)) {
    state.SkipWithError("no navmesh");
    return;
  }
  Shuttle shuttles[] = {
      {Spawn(world, TwoFloorHouse::kGroundStart), TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal},
      {Spawn(world, {6, 0, -3}), {6, 0, -3}, {-7, 0, 4}}};
  for (Shuttle& s : shuttles) s.agent->SetDestination(s.b);
  // The navigation system is updated directly instead of through World::Tick, so the rest of the
  // world's frame stays out of the measurement.
  for (auto _ : state) {
    nav.Update(0.02);
    for (Shuttle& s : shuttles) s.Keep();
  }
}
BENCHMARK(BM_CrowdUpdate2);

// Twenty agents shuttling between the east room and the west rooms of the ground floor, through
// the one doorway: the crowd's avoidance at work, as a level with many walkers would use it.
void BM_CrowdUpdate20(benchmark::State& state) {
  World world;
  TwoFloorHouse house(world);
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  const auto data = BuildHouse(world);
  if (!data || !nav.Load(*data)) {
    state.SkipWithError("no navmesh");
    return;
  }
  const Vec3 west[] = {{-7, 0, 4}, {-6.5f, 0, 3.5f}, {-4.9f, 0, 1.7f}, {-7, 0, 1.6f}};
  std::vector<Shuttle> shuttles;
  for (int i = 0; i < 20; ++i) {
    // Four rows of five, 2 apart in x and 0.7 in z: agent 7 starts at (2, 0, -3.3) and heads for
    // west[3].
    const Vec3 east{-2.0f + 2.0f * float(i % 5), 0, -4.0f + 0.7f * float(i / 5)};
    shuttles.push_back({Spawn(world, east), east, west[i % 4]});
  }
  for (Shuttle& s : shuttles) s.agent->SetDestination(s.b);
  for (auto _ : state) {
    nav.Update(0.02);
    for (Shuttle& s : shuttles) s.Keep();
  }
  // An agent off the mesh would make the crowd's work cheaper, so a run with fewer than 20 is
  // reported as an error.
  int inCrowd = 0;
  for (const Shuttle& s : shuttles) inCrowd += s.agent->isOnNavMesh() ? 1 : 0;
  state.counters["agents"] = inCrowd;
  if (inCrowd != 20) state.SkipWithError("an agent is not on the navmesh");
}
BENCHMARK(BM_CrowdUpdate20)->Unit(benchmark::kMicrosecond);

void BM_NavmeshBuild(benchmark::State& state) {
  World world;
  TwoFloorHouse house(world);
  // Collecting the scene is timed along with the build; the house itself is made once, outside the
  // loop.
  for (auto _ : state) {
    auto data = BuildHouse(world);
    if (!data) {
      state.SkipWithError("build failed");
      return;
    }
    benchmark::DoNotOptimize(data->tile().data());
  }
  state.SetLabel("two-floor test house");
}
BENCHMARK(BM_NavmeshBuild)->Unit(benchmark::kMillisecond);

void BM_NavmeshLoad(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "prankhouse-bench-house.navmesh";
  {
    // The inner scope destroys the baking world before the timed one is made, leaving the file as
    // the only link between them.
    World world;
    TwoFloorHouse house(world);
    const auto data = BuildHouse(world);
    if (!data || data->Save(file) != engine::NavMeshFileStatus::Ok) {
      state.SkipWithError("bake failed");
      return;
    }
  }
  World world;
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  for (auto _ : state) {
    if (nav.LoadFile(file) != engine::NavMeshFileStatus::Ok) {
      state.SkipWithError("load failed");
      // Leaves the loop instead of returning, so the temporary file is still removed below.
      break;
    }
  }
  // The error_code overload does not throw, and a failed removal is ignored.
  std::error_code ec;
  std::filesystem::remove(file, ec);
}
BENCHMARK(BM_NavmeshLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
