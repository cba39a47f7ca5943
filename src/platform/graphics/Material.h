#pragma once
#include <string>

#include "platform/Describe.h"
#include "platform/Math.h"

namespace engine {

/// How a surface looks: a base colour (alpha used when transparent), an optional texture from
/// content/textures, and a colour it emits whatever the lights.
struct Material {
  Color color{0.8f, 0.8f, 0.8f, 1};
  std::string texture;
  Color emissive{0, 0, 0, 1};
  bool transparent = false;
  /// Metres of the world one repeat of the texture spans on a box's sides (world-scaled, so
  /// walls and floors of any size keep one grain); 0 keeps the shape's own coordinates.
  float tiling = 0;

  static void Describe(TypeBuilder<Material>& t) {
    t.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("emissive", &Material::emissive)
        .Field("transparent", &Material::transparent);
  }
  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
