#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {

/// Clips the object's children to its rect: pointers outside the rect reach none of them, and the
/// renderer clips their drawing. Disabling the component lifts the clipping.
class Mask : public Component {
 public:
  /// Whether the masking graphic itself is drawn.
  bool showMaskGraphic = true;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("showMaskGraphic", &Mask::showMaskGraphic);
  }
};

}  // namespace engine
