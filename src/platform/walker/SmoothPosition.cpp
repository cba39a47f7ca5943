/*
 * Moves its object toward a point in the target's space, or straight onto it.
 */
#include "platform/walker/SmoothPosition.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace engine {

void SmoothPosition::LateUpdate() {
  const Transform* goal = target.Get();
  if (!goal) return;
  const Vec3 wanted = goal->TransformPoint(offset);
  const float dt = float(world().time().deltaTime());
  // With smoothing 15 and a 1/60 s frame this is 1 - e^-0.25, about 0.22; zero or less jumps.
  const float fraction = smoothing > 0 ? 1 - std::exp(-smoothing * dt) : 1;
  Transform& self = *transform();
  self.SetPosition(glm::mix(self.position(), wanted, std::clamp(fraction, 0.0f, 1.0f)));
}

void SmoothPosition::Snap() {
  if (const Transform* goal = target.Get()) transform()->SetPosition(goal->TransformPoint(offset));
}

}  // namespace engine
