#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace engine {

/// Marks its object for the HUD while it runs: the indicator system projects it every frame to
/// an on-screen marker or, when the object is off the screen or behind the camera, to an arrow at
/// the screen edge pointing toward it. Game code shows and hides it with SetEnabled.
class TargetIndicator : public Component {
 public:
  Color color{1, 1, 1, 1};
  /// Picture of the marker.
  std::string icon;
  bool showOnScreen = true;
  bool showOffScreen = true;
  /// Added to the object's position (a marker above the object's middle).
  Vec3 offset{0, 0, 0};

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("color", &TargetIndicator::color)
        .Field("icon", &TargetIndicator::icon)
        .Field("showOnScreen", &TargetIndicator::showOnScreen)
        .Field("showOffScreen", &TargetIndicator::showOffScreen)
        .Field("offset", &TargetIndicator::offset);
  }

  /// Where the marker points in the world.
  Vec3 targetPosition() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
