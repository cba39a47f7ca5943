#pragma once
#include <optional>
#include <utility>

#include "platform/Math.h"
#include "platform/graphics/MeshData.h"

namespace engine {

class GameObject;
class World;

/// A plane: points p with dot(normal, p) == dot(normal, point).
struct SlicePlane {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
};

/// The two halves of a cut mesh, each closed by a cap over the cut.
struct SlicedMesh {
  MeshData front;  // the side the normal points to
  MeshData back;
};

/// Cuts a closed mesh by a plane. Nullopt when the plane misses it (everything on one side) or
/// the normal is zero. Caps are fanned around the cut's centre, which closes convex cuts exactly.
std::optional<SlicedMesh> SliceMesh(const MeshData& mesh, const SlicePlane& plane);

/// Cuts an object drawn by a MeshRenderer by a world-space plane into two new objects in its
/// place, each with the cut mesh (a runtime mesh in the world's assets), the same material, a box
/// collider around its half and a rigid body; the original is destroyed. Null pair when the plane
/// misses the object or it has no renderer.
std::pair<GameObject*, GameObject*> SliceObject(World& world, GameObject& target, const SlicePlane& worldPlane);

/// The mesh a renderer draws: a primitive, a runtime mesh from the world's assets (prefix
/// "runtime/"), or null for a content mesh the caller must load.
const MeshData* RuntimeMesh(const World& world, const std::string& name);

}  // namespace engine
