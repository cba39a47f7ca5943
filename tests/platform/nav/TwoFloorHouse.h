#pragma once
// A small two-floor house of navmesh geometry, shared by the navigation tests and benchmarks.
//
//   ground floor (y 0), 16 x 10 m        upper floor (y 3)
//   +---------+-----------------+        +-------------+------------+
//   |  start  |      ramp ====> |        |             |    landing |
//   |         |                 |        |   goal      |            |
//   |  door   |                 |        |           door           |
//   +---------+-----------------+        +-------------+------------+
//   x -8     -4                 8        x -8          0            8
//
// The ground wall at x = -4 and the upper wall at x = 0 each have a 1 m doorway; a ramp along
// z = 4 climbs from (-1, 0) to (5, 3), where a landing joins the upper floor.
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/nav/NavMeshGeometry.h"

namespace engine::testing {

struct TwoFloorHouse {
  static constexpr float kUpperFloor = 3;
  static constexpr float kDoorWidth = 1;

  /// In the ground floor's west room.
  static inline const Vec3 kGroundStart{-6.5f, 0, 3.5f};
  /// In the upper floor's west room: reached through the east room, the ramp and both doorways.
  static inline const Vec3 kUpperGoal{-6.5f, kUpperFloor, -3.5f};

  GameObject* root = nullptr;

  static GameObject* AddBox(World& world, Transform* parent, const char* name, const Vec3& center, const Vec3& size,
                            NavMeshArea area, const Quat& rotation = Quat(1, 0, 0, 0)) {
    GameObject* o = world.CreateGameObject(name, parent);
    o->transform()->SetLocalPosition(center);
    o->transform()->SetLocalRotation(rotation);
    auto* g = o->AddComponent<NavMeshGeometry>();
    g->area = area;
    g->size = size;
    return o;
  }

  explicit TwoFloorHouse(World& world) {
    root = world.CreateGameObject("House");
    Transform* t = root->transform();
    const auto walk = NavMeshArea::Walkable;
    const auto block = NavMeshArea::Obstacle;
    const float half = kDoorWidth / 2;

    AddBox(world, t, "GroundFloor", {0, -0.1f, 0}, {16, 0.2f, 10}, walk);
    // Ground wall at x = -4, doorway z in [-3.5, -2.5].
    AddBox(world, t, "GroundWallSouth", {-4, 1.4f, (-5 + (-3 - half)) / 2}, {0.2f, 2.8f, 2 - half}, block);
    AddBox(world, t, "GroundWallNorth", {-4, 1.4f, ((-3 + half) + 5) / 2}, {0.2f, 2.8f, 8 - half}, block);

    // The ramp: its top face runs from (-1, 0) to (5, 3) along x, 1.2 m wide around z = 4.
    const float rise = kUpperFloor, run = 6;
    const float angle = std::atan2(rise, run);
    const float length = std::sqrt(rise * rise + run * run);
    const Vec3 topMiddle{-1 + run / 2, rise / 2, 4};
    const Vec3 normal{-std::sin(angle), std::cos(angle), 0};
    AddBox(world, t, "Ramp", topMiddle - normal * 0.1f, {length, 0.2f, 1.2f}, walk,
           glm::angleAxis(angle, Vec3(0, 0, 1)));

    AddBox(world, t, "UpperFloor", {0, kUpperFloor - 0.1f, -1.5f}, {16, 0.2f, 7}, walk);
    AddBox(world, t, "Landing", {6.5f, kUpperFloor - 0.1f, 3.5f}, {3, 0.2f, 3}, walk);
    // Upper wall at x = 0, doorway z in [-1.5, -0.5].
    AddBox(world, t, "UpperWallSouth", {0, kUpperFloor + 1.4f, (-5 + (-1 - half)) / 2}, {0.2f, 2.8f, 4 - half}, block);
    AddBox(world, t, "UpperWallNorth", {0, kUpperFloor + 1.4f, ((-1 + half) + 2) / 2}, {0.2f, 2.8f, 3 - half}, block);
  }
};

}  // namespace engine::testing
