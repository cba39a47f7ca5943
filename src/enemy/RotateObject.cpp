/*
 * Spins the object by a small turn each frame, through the transform that Start stores.
 */
#include "enemy/RotateObject.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

void RotateObject::Describe(engine::TypeBuilder<RotateObject>& t) {
  t.Field("rotationSpeed", &RotateObject::rotationSpeed).Field("rotationAxis", &RotateObject::rotationAxis);
}

void RotateObject::Start() { tr = transform(); }

void RotateObject::Update() {
  // A zero axis has no direction and cannot be normalized, so the object then stays still.
  if (!tr || glm::dot(rotationAxis, rotationAxis) < 1e-12f) return;
  const float degrees = rotationSpeed * static_cast<float>(world().time().deltaTime());
  // Multiplying on the right takes the axis in the object's own turned frame. At 20 degrees per
  // second, a 0.05 s frame adds 1 degree.
  tr->SetLocalRotation(tr->localRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(rotationAxis)));
}

}  // namespace game
