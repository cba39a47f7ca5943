#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/graphics/Material.h"

namespace engine {

#define ENGINE_PRIMITIVE_SHAPES(X) X(Box, 0) X(Cylinder, 1) X(Sphere, 2) X(Capsule, 3) X(Plane, 4) X(Mesh, 5)
ENGINE_ENUM(PrimitiveShape, int, ENGINE_PRIMITIVE_SHAPES)

/// Draws a unit shape (a 1 m box, cylinder, sphere or capsule, a 1 m plane facing up) or a content
/// mesh, scaled by the object's transform, in one material. Drawn only while running.
class MeshRenderer : public Component {
 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  std::string mesh;  // content/meshes/<mesh>.json when shape is Mesh
  Material material;
  bool castShadows = true;
  /// Light baked into a box's sides (ambient occlusion): per side, in the order the box primitive
  /// builds them, its cells across and up, then (across + 1) * (up + 1) shades row by row. Empty:
  /// none.
  std::vector<float> light;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("shape", &MeshRenderer::shape)
        .Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("light", &MeshRenderer::light);
  }
};

}  // namespace engine
