#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/graphics/MeshRenderer.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

/// Triangles of a mesh, counter-clockwise seen from outside.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// Bumped by whoever changes a runtime mesh in place (a blade's trail), so that it is drawn anew.
  uint64_t revision = 0;
};

/// The unit shapes: a 1 m box, a cylinder and capsule 1 m across and 2 m tall (Y up), a sphere
/// 1 m across, a 1 m plane facing up. Centred on the origin.
MeshData MakePrimitive(PrimitiveShape shape, int segments = 24);

}  // namespace engine
