#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Animator;
class CharacterWalker;
}  // namespace engine

namespace game {

class PlayerController;

/// Feeds the player's animator from the walker's velocity: speeds, grounded, landing.
class AnimationControl : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnimationControl>& t);

  /// The caught pose.
  void IsCaught();
  /// The smoothed horizontal velocity fed to the animator.
  const engine::Vec3& smoothedVelocity() const { return smoothed_; }

  bool useStrafeAnimations = false;
  float landVelocityThreshold = 5;
  float smoothingFactor = 40;
  engine::Ref<engine::CharacterWalker> walker;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayerController> playerController;

  /// The controller lookup, 0.1 s after creation.
  void FindPlayerController();

  /// Speeds, grounded and strafing from the walker's velocity.
  void Update() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanded(float verticalSpeed);

  engine::Vec3 smoothed_{0, 0, 0};
  engine::EventHandle landed_;
};

}  // namespace game
