#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Math.h"

namespace engine {

class NavMeshBuilder;

#define ENGINE_NAV_MESH_AREA(X) X(Walkable, 0) X(Obstacle, 1)
ENGINE_ENUM(NavMeshArea, int, ENGINE_NAV_MESH_AREA)

#define ENGINE_NAV_MESH_SHAPE(X) X(Box, 0) X(Triangles, 1)
ENGINE_ENUM(NavMeshShape, int, ENGINE_NAV_MESH_SHAPE)

/// Marks an object's shape as navmesh input: a floor, stair or ramp to walk on, or a wall or
/// piece of furniture that blocks. Read when the navmesh is built; moving it later changes nothing.
class NavMeshGeometry : public Component {
 public:
  NavMeshArea area = NavMeshArea::Walkable;
  NavMeshShape shape = NavMeshShape::Box;
  /// The box, in the object's local space.
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  /// The triangle list, in local space, counter-clockwise seen from outside (the side walked
  /// on): three indexes per triangle (none: every three vertices).
  std::vector<Vec3> vertices;
  std::vector<int> indices;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("area", &NavMeshGeometry::area)
        .Field("shape", &NavMeshGeometry::shape)
        .Field("center", &NavMeshGeometry::center)
        .Field("size", &NavMeshGeometry::size)
        .Field("vertices", &NavMeshGeometry::vertices)
        .Field("indices", &NavMeshGeometry::indices);
  }

  /// Adds the shape, in world space, to a build.
  void AppendTo(NavMeshBuilder& builder) const;
};

}  // namespace engine
