#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Math.h"

namespace engine {

#define ENGINE_LIGHT_TYPES(X) X(Directional, 0) X(Point, 1) X(Ambient, 2)
ENGINE_ENUM(LightType, int, ENGINE_LIGHT_TYPES)

/// A light: directional along the object's forward, a point light with a range at its position,
/// or the ambient light of the whole scene.
class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("lightType", &Light::type)  // "type" names the component in content
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
  }
};

}  // namespace engine
