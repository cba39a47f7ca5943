/*
 * Slides a prop between two local positions, one move per AnimateObject call. The call sets
 * isAnimate, Update eases toward the goal, and on arrival it clears the flag and flips isOn so
 * that the next move runs the other way. Start stores the first position, which the way back
 * relies on.
 */
#include "enemy/PropsAnimations.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

void PropsAnimations::Describe(engine::TypeBuilder<PropsAnimations>& t) {
  t.Field("Speed", &PropsAnimations::Speed)
      .Field("Direction", &PropsAnimations::Direction)
      .Field("isAnimate", &PropsAnimations::isAnimate);
  t.Operation("AnimateObject", &PropsAnimations::AnimateObject);
}

void PropsAnimations::Start() { startDirection = transform()->localPosition(); }

void PropsAnimations::AnimateObject() {
  if (!isAnimate) isAnimate = true;
}

void PropsAnimations::Update() {
  if (!isAnimate) return;
  const engine::Vec3 goal = isOn ? startDirection : Direction;
  // The share of the remaining gap covered this frame: Speed 10 over 0.02 s gives 0.2, so a gap of
  // 1 shrinks to 0.8, then 0.64. The upper clamp keeps a long frame from overshooting.
  const float step = std::clamp(Speed * static_cast<float>(world().time().deltaTime()), 0.0f, 1.0f);
  const engine::Vec3 position = glm::mix(transform()->localPosition(), goal, step);
  const engine::Vec3 gap = position - goal;
  // Easing only creeps up on the goal, so a gap under 0.00001 (squared, 1e-10) counts as arrival
  // and the position is set exactly; without this isAnimate could stay set.
  if (glm::dot(gap, gap) < 1e-10f) {
    transform()->SetLocalPosition(goal);
    isAnimate = false;
    isOn = !isOn;
    return;
  }
  transform()->SetLocalPosition(position);
}

}  // namespace game
