/*
 * Feeds one object's shape to a navmesh build: a box goes to the builder with its matrix, while a
 * triangle list is moved to world space here first.
 */
#include "platform/nav/NavMeshGeometry.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/nav/NavMeshBuilder.h"

namespace engine {

void NavMeshGeometry::AppendTo(NavMeshBuilder& builder) const {
  const Mat4& toWorld = transform()->localToWorldMatrix();
  if (shape == NavMeshShape::Box) {
    builder.AddBox(toWorld, center, size, area);
    return;
  }
  if (vertices.empty()) {
    Log::Warning("nav", "NavMeshGeometry on ", name(), " has no vertices");
    return;
  }
  std::vector<Vec3> world;
  world.reserve(vertices.size());
  // The w of 1 makes the matrix's translation apply.
  for (const Vec3& v : vertices) world.push_back(Vec3(toWorld * Vec4(v, 1)));
  builder.AddTriangles(world, indices, area);
}

}  // namespace engine
