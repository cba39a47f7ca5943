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
};

/// The unit shapes: a 1 m box, a cylinder and capsule 1 m across and 2 m tall (Y up), a sphere
/// 1 m across, a 1 m plane facing up. Centred on the origin.
MeshData MakePrimitive(PrimitiveShape shape, int segments = 24);

}  // namespace engine
