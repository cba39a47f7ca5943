#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

struct MeshData;

/// A triangle mesh in the object's local space. It never moves with a rigid body's dynamics: under
/// a Rigidbody it only follows the transform. Triangles with an index out of range are skipped
/// with a log line; a mesh without a triangle adds nothing to the world.
class MeshCollider : public Collider {
 public:
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  void SetMesh(const MeshData& mesh);

  ColliderShape shape() const override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider::Describe(t);
    t.Field("vertices", &MeshCollider::vertices_).Field("indices", &MeshCollider::indices_);
  }

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
