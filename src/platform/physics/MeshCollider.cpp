/*
 * Takes over a triangle list, or copies the positions and indices of a MeshData, and then has the
 * physics shape rebuilt.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/graphics/MeshData.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::SetMesh(const MeshData& mesh) {
  std::vector<Vec3> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) vertices.push_back(v.position);
  SetMesh(std::move(vertices), mesh.indices);
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  // Points into this collider's own lists, so the shape must be used before they change.
  s.vertices = &vertices_;
  s.indices = &indices_;
  return s;
}

}  // namespace engine
