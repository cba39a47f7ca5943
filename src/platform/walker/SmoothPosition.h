#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

/// Follows a target's position after every Update, closing the gap exponentially: with
/// `smoothing` s (per second) a fraction 1 - e^(-s·dt) of the distance each frame, so the result
/// does not depend on the frame rate. `offset` is in the target's local space.
class SmoothPosition : public Component {
 public:
  Ref<Transform> target;
  Vec3 offset{0, 0, 0};
  float smoothing = 15;

  void LateUpdate() override;
  /// Jumps to the target at once.
  void Snap();

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("target", &SmoothPosition::target)
        .Field("offset", &SmoothPosition::offset)
        .Field("smoothing", &SmoothPosition::smoothing);
  }
};

}  // namespace engine
