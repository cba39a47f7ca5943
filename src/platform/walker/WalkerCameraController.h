#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace engine {

/// First-person look: yaw turns this object (the walker) about the vertical axis, pitch tilts the
/// camera transform it references about its local X axis, between minimumPitch and maximumPitch
/// (degrees, positive up). Both start from the poses they have when it starts.
class WalkerCameraController : public Component {
 public:
  Ref<Transform> cameraTransform;
  float minimumPitch = -80;
  float maximumPitch = 80;
  /// Look input is multiplied by this.
  float sensitivity = 1;

  /// Turns by dx degrees to the right and tilts by dy degrees up (scaled by sensitivity).
  void AddLookDelta(float dx, float dy);
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  /// Sets both at once (pitch within the limits).
  void SetLook(float yawDegrees, float pitchDegrees);

  void Start() override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("cameraTransform", &WalkerCameraController::cameraTransform)
        .Field("minimumPitch", &WalkerCameraController::minimumPitch)
        .Field("maximumPitch", &WalkerCameraController::maximumPitch)
        .Field("sensitivity", &WalkerCameraController::sensitivity);
  }

 private:
  void Apply();

  float yaw_ = 0;
  float pitch_ = 0;
  bool started_ = false;
};

}  // namespace engine
