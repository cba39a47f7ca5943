#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace engine {

/// The geometry a collider asks the physics system to build, in the collider's local space
/// before the transform's scale. Mesh data is copied when the shape is built.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};       // box: full edge lengths
  float radius = 0.5f;      // sphere, capsule
  float height = 2.0f;      // capsule: end to end, caps included
  int axis = 1;             // capsule: 0 = X, 1 = Y, 2 = Z
  const std::vector<Vec3>* vertices = nullptr;      // mesh
  const std::vector<uint32_t>* indices = nullptr;   // mesh: three per triangle
};

}  // namespace engine
