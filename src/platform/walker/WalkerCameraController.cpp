/*
 * Keeps yaw and pitch as plain angles and rewrites both local rotations from them, so no roll
 * builds up over many small turns.
 */
#include "platform/walker/WalkerCameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace engine {

namespace {

// Signed degrees, 0 along -Z, positive toward -X (a turn to the left).
float YawOf(const Vec3& forward) { return glm::degrees(std::atan2(-forward.x, -forward.z)); }

float PitchOf(const Quat& local) {
  const Vec3 f = local * kForward;
  return glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
}

}  // namespace

void WalkerCameraController::Start() {
  yaw_ = YawOf(transform()->forward());
  if (Transform* camera = cameraTransform.Get()) pitch_ = PitchOf(camera->localRotation());
  started_ = true;
  // Ordering the two limits first keeps the clamp valid when the minimum is set above the maximum.
  pitch_ = std::clamp(pitch_, std::min(minimumPitch, maximumPitch), std::max(minimumPitch, maximumPitch));
}

void WalkerCameraController::AddLookDelta(float dx, float dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  // Look input that arrives before Start would otherwise turn from zero angles and lose the placed
  // poses.
  if (!started_) Start();
  SetLook(yaw_ - dx * sensitivity, pitch_ + dy * sensitivity);
}

void WalkerCameraController::SetLook(float yawDegrees, float pitchDegrees) {
  if (!std::isfinite(yawDegrees) || !std::isfinite(pitchDegrees)) return;
  started_ = true;
  // Wraps yaw into -180 to 180, so 190 becomes -170.
  yaw_ = std::remainder(yawDegrees, 360.0f);
  pitch_ = std::clamp(pitchDegrees, std::min(minimumPitch, maximumPitch), std::max(minimumPitch, maximumPitch));
  Apply();
}

void WalkerCameraController::Apply() {
  transform()->SetLocalRotation(glm::angleAxis(glm::radians(yaw_), kUp));
  if (Transform* camera = cameraTransform.Get()) camera->SetLocalRotation(glm::angleAxis(glm::radians(pitch_), kRight));
}

}  // namespace engine
