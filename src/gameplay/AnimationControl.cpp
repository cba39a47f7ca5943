/*
 * Translates the walker's motion into animator parameters every frame and fires the landing
 * trigger from the walker's landed event. Awake fills the walker and animator references that the
 * other methods use, and each of those methods does nothing for a missing one. The landing
 * subscription lives from enable to disable through the stored handle.
 */
#include "gameplay/AnimationControl.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/walker/CharacterWalker.h"

namespace game {

namespace {
constexpr double kControllerLookupDelay = 0.1;
}

void AnimationControl::Describe(engine::TypeBuilder<AnimationControl>& t) {
  t.Field("useStrafeAnimations", &AnimationControl::useStrafeAnimations)
      .Field("landVelocityThreshold", &AnimationControl::landVelocityThreshold)
      .Field("smoothingFactor", &AnimationControl::smoothingFactor)
      .Field("walker", &AnimationControl::walker)
      .Field("animator", &AnimationControl::animator)
      .Operation("FindPlayerController", &AnimationControl::FindPlayerController)
      .Operation("IsCaught", &AnimationControl::IsCaught);
}

void AnimationControl::Awake() {
  if (!walker) walker = GetComponent<engine::CharacterWalker>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  // The method is named by string, the same one Describe registers, so a rename has to change
  // both.
  Invoke("FindPlayerController", kControllerLookupDelay);
}

void AnimationControl::FindPlayerController() { playerController = GetComponent<PlayerController>(); }

void AnimationControl::OnEnable() {
  if (walker) landed_ = walker->onLanded.Subscribe([this](float speed) { OnLanded(speed); });
}

void AnimationControl::OnDisable() {
  if (walker) walker->onLanded.Unsubscribe(landed_);
  landed_ = {};
}

void AnimationControl::Update() {
  if (!walker || !animator) return;
  const engine::Vec3 up = transform()->up();
  const engine::Vec3 v = walker->velocity();
  const float vertical = glm::dot(v, up);
  // Taking out the part along the character's own up axis leaves the motion across the ground,
  // even when that axis is tilted.
  const engine::Vec3 h = v - vertical * up;
  const float dt = static_cast<float>(world().time().deltaTime());
  // Closes a share of the gap each frame: with factor 40 and a 0.01 s frame it is 0.4. The clamp
  // stops an overshoot, so frames of 0.025 s or longer jump straight to the target.
  smoothed_ += (h - smoothed_) * std::clamp(smoothingFactor * dt, 0.0f, 1.0f);

  const float speed = glm::length(smoothed_);
  animator->SetFloat("VerticalSpeed", vertical);
  animator->SetFloat("HorizontalSpeed", speed);
  // Capped at 1, while HorizontalSpeed above carries the full value.
  animator->SetFloat("MovementSpeed", std::min(speed, 1.0f));
  if (useStrafeAnimations) {
    const engine::Vec3 local = animator->transform()->InverseTransformDirection(smoothed_);
    // The sign flip makes motion along negative z count as forward: a local z of -3 gives a
    // ForwardSpeed of 3.
    animator->SetFloat("ForwardSpeed", -local.z);
    animator->SetFloat("StrafeSpeed", local.x);
  }
  animator->SetBool("IsGrounded", walker->isGrounded());
  animator->SetBool("IsStrafing", useStrafeAnimations);
}

void AnimationControl::OnLanded(float verticalSpeed) {
  // Falling speeds are negative: with a threshold of 5, landing at -6 fires the trigger and
  // landing at -3 does not.
  if (animator && verticalSpeed <= -landVelocityThreshold) animator->SetTrigger("OnLand");
}

void AnimationControl::IsCaught() {
  if (animator) animator->SetBool("Catch", true);
}

}  // namespace game
