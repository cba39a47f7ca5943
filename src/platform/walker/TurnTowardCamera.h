#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

/// Turns its object about the vertical axis toward the yaw of a target transform (the player
/// camera), at most turnSpeed degrees per second, after every Update.
class TurnTowardCamera : public Component {
 public:
  Ref<Transform> target;
  float turnSpeed = 360;

  void LateUpdate() override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("target", &TurnTowardCamera::target).Field("turnSpeed", &TurnTowardCamera::turnSpeed);
  }
};

}  // namespace engine
