#include "platform/walker/TurnTowardCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace engine {

namespace {

// Signed degrees about +Y of a direction's horizontal part, 0 along -Z; NaN when it has none.
float YawOf(const Vec3& direction) {
  if (std::fabs(direction.x) + std::fabs(direction.z) < 1e-6f) return NAN;
  return glm::degrees(std::atan2(-direction.x, -direction.z));
}

}  // namespace

void TurnTowardCamera::LateUpdate() {
  const Transform* goal = target.Get();
  if (!goal) return;
  Transform& self = *transform();
  const float current = YawOf(self.forward());
  const float wanted = YawOf(goal->forward());
  if (std::isnan(current) || std::isnan(wanted)) return;
  const float difference = std::remainder(wanted - current, 360.0f);
  const float most = std::max(turnSpeed, 0.0f) * float(world().time().deltaTime());
  const float turn = std::clamp(difference, -most, most);
  if (std::fabs(turn) < 1e-6f) return;
  self.SetRotation(glm::angleAxis(glm::radians(turn), kUp) * self.rotation());
}

}  // namespace engine
