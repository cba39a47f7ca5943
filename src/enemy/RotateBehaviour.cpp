/*
 * Adds a small turn each frame, scaled by frame time so the speed does not depend on frame rate:
 * 90 on one axis over 0.02 s gives 1.8 degrees.
 */
#include "enemy/RotateBehaviour.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

void RotateBehaviour::Describe(engine::TypeBuilder<RotateBehaviour>& t) {
  t.Field("RotationAmount", &RotateBehaviour::RotationAmount);
}

void RotateBehaviour::Update() {
  transform()->Rotate(RotationAmount * static_cast<float>(world().time().deltaTime()));
}

}  // namespace game
