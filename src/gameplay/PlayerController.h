#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "gameplay/PlayerStates.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Animator;
class Camera;
class CharacterWalker;
class Collider;
class GameObject;
class Transform;
class WalkerCameraController;
}  // namespace engine

namespace game {

class EnemyAI;
class UIManager;

/// The player character on top of the walker kit: finds the object in sight every physics step
/// and lights the crosshair for what can be used, lowers camera and body while crouching, feeds
/// the scientist's threat back, dispatches the tutorial's trigger zones, wears gloves and glasses,
/// and is re-parented into the scientist's hands when caught.
class PlayerController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerController>& t);

  /// Walker speed for the profile's current speed: a third with no energy, a third again crouched.
  static float MovementSpeedFor(int32_t currentPlayerSpeed, bool lowEnergy, bool isCrouching);
  /// Whether the crosshair lights for this object: tagged "PickupObject" or "MissionObject", or
  /// a name holding one of the usable kinds' names (case-sensitive).
  static bool IsInteractable(const engine::GameObject& object);
  /// The tutorial step a trigger tag starts; empty for a tag with no step.
  static std::string_view TutorialStepFor(std::string_view tag);

  bool IsGlovesOn() const;
  void TurnOnGloves(bool isOn);
  bool IsGlassesOn() const;
  void TurnOnGlasses(bool isOn);
  /// One step of the crouch transition of camera height and body depth.
  void UpdateCrouchingTransforms();
  /// Into the scientist's hands: the player and its body model under `targetTransform`.
  void Reposition(engine::Transform* targetTransform);
  engine::Transform* CurrentPosition() const;
  /// Straight-line distance to the scientist; 0 without one.
  float CalculatingDistance() const;

  float interactionDistance = 5;
  float grabSpeed = 1;
  float throwStrength = 15;
  float crouchHeightUpperLimit = 1.2f;
  float crouchHeightLowerLimit = 0.7f;
  float playerCrouchStartPos = 0;
  float playerCrouchEndPos = -0.2f;
  float crouchSpeed = 6;
  /// Below this height he has fallen out of the world, and is put back where he last stood.
  float fallLimitY = -60;
  engine::Ref<engine::Transform> inventoryTransform;
  engine::Ref<engine::Transform> mainCamera;
  engine::Ref<engine::Transform> modelRootTransform;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<engine::GameObject> objectInSight;
  engine::Ref<engine::GameObject> playerRig;
  engine::Ref<engine::GameObject> gloveRight;
  engine::Ref<engine::GameObject> gloveLeft;
  engine::Ref<engine::GameObject> ariGlasses;
  engine::Ref<engine::CharacterWalker> walker;
  engine::Ref<engine::Camera> cameraShake;
  engine::Ref<engine::WalkerCameraController> cameraController;
  bool objectInHand = false;
  bool isCrouching = false;
  bool lowEnergy = false;
  PlayerStates playerState = PlayerStates::Idle;
  engine::Vec3 catchTransformPosition{0.095f, 0, 0.173f};
  engine::Vec3 catchTransformRotation{-3.849f, -297.84f, -6.826f};
  engine::Ref<EnemyAI> enemyController;
  engine::Ref<UIManager> uiManager;
  /// What the sight ray may hit; every layer but "Player" once started.
  uint32_t layerMask = ~0u;

  /// The walker's speed from the profile's speed, the energy and the crouch.
  void Update() override;
  /// The sight ray, the crouch transition, the animator's speed and the threat effects.
  void FixedUpdate() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SightStep();
  void LookedAt(engine::GameObject& hit);
  void SetCrosshair(bool lit);
  void ThreatStep();
  void TutorialTrigger(engine::Collider& other);
  void FallGuardStep();

  // Whether the crosshair is lit, so that it dims when the object in sight was destroyed.
  bool crosshairLit_ = false;
  // Where the walker last stood on the ground.
  std::optional<engine::Vec3> lastFooting_;
};

}  // namespace game
