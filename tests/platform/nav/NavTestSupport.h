/*
 * Supplies the navigation tests with a prebuilt navmesh of the two-floor house, helpers that
 * advance a world in 20 ms frames, and a fixture that joins the two. The fixture builds the house
 * in its own world and then loads the shared navmesh, so its tests don't pay for a build each.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TwoFloorHouse.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSystem.h"

namespace engine::testing {

/// The two-floor house's navmesh, built once.
inline const NavMeshData& HouseNavMesh() {
  // The lambda runs on the first call only, and its temporary world is gone once the data has been
  // copied out. A failed build gives a default-constructed NavMeshData.
  static const NavMeshData data = [] {
    World world;
    TwoFloorHouse house(world);
    NavMeshBuilder builder;
    builder.CollectScene(world);
    auto built = builder.Build();
    return built ? *built : NavMeshData();
  }();
  return data;
}

/// Ticks 20 ms frames until `done` holds; false if it does not within `seconds` of frames.
inline bool RunUntil(World& world, const std::function<bool()>& done, double seconds) {
  // The condition is tested after each tick, so one that already holds still costs a frame.
  for (int frame = 0; frame < static_cast<int>(seconds / 0.02); ++frame) {
    world.Tick(0.02);
    if (done()) return true;
  }
  return false;
}

inline void RunFor(World& world, double seconds) {
  // Adding 0.5 rounds to the nearest frame: a quotient of 2.9999 gives 3 frames, where plain
  // truncation would give 2.
  for (int frame = 0; frame < static_cast<int>(seconds / 0.02 + 0.5); ++frame) world.Tick(0.02);
}

/// A world holding the house with its navmesh loaded.
class HouseWorld : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(nav.Load(HouseNavMesh())); }

  NavMeshAgent* Spawn(const Vec3& at, const std::string& name = "Agent") {
    GameObject* o = world.CreateGameObject(name);
    o->transform()->SetPosition(at);
    return o->AddComponent<NavMeshAgent>();
  }
  static Vec3 Position(const NavMeshAgent* agent) { return agent->transform()->position(); }
  static bool Arrived(const NavMeshAgent* agent) { return !agent->pathPending() && agent->remainingDistance() < 0.05f; }

  // Members are initialised in declaration order, and both the house and nav need the world to
  // exist first.
  World world;
  TwoFloorHouse house{world};
  NavMeshSystem& nav = NavMeshSystem::Get(world);
};

}  // namespace engine::testing
