// What the scientist notices: the look ray that opens doors and picks things up, the sighting
// of the player, and the threat feedback that tells the player how near he is.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "enemy/SightGeometry.h"
#include "enemy/ThreatRange.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

/// The line-of-sight ray's length.
constexpr float kSightRayLength = 5000;
/// Height of the point on the player the sight ray aims at (the middle of his body).
constexpr float kPlayerAimHeight = 0.65f;

bool IsPickup(AnimationObject kind) {
  return kind == AnimationObject::SinglePickupObject || kind == AnimationObject::DoublePickupObject;
}

/// What he operates with his look ray: things that open in his way. Appliances, switches, the
/// door bell and the power-up dispensers are the player's to use.
bool OpensInHisWay(const InteractableObjects& object) {
  switch (object.animationObject) {
    case AnimationObject::SingleDoor:
    case AnimationObject::DoubleDoor:
    case AnimationObject::Drawer:
    case AnimationObject::Window:
    case AnimationObject::BigWindow:
    case AnimationObject::Fridge:
    case AnimationObject::MicrowaveDoor: break;
    default: return false;
  }
  // Only what is shut: its next clip opens it (an open one would be closed in his face).
  const std::string_view next = engine::EnumName(object.currentAnimationState);
  return next.empty() || next == "None" || next.find("Open") != std::string_view::npos;
}

}  // namespace

engine::Vec3 EnemyAI::EyePosition() const {
  return lineOfSight ? lineOfSight->position() : transform()->position() + engine::Vec3(0, 1.65f, 0);
}

engine::Vec3 EnemyAI::PlayerPosition() const {
  return playerController ? playerController->transform()->position() : engine::Vec3(0);
}

bool EnemyAI::IsFront() const {
  if (!playerController) return false;
  const engine::Vec3 forward = lineOfSight ? lineOfSight->forward() : transform()->forward();
  return sight::IsInFront(forward, EyePosition() - PlayerPosition());
}

bool EnemyAI::IsLineOfSight() const {
  if (!playerController) return false;
  const engine::Vec3 eyes = EyePosition();
  const engine::Vec3 target = PlayerPosition() + engine::Vec3(0, kPlayerAimHeight, 0);
  const engine::Vec3 toward = target - eyes;
  if (glm::length(toward) < 1e-6f) return false;
  auto hit = engine::PhysicsSystem::Get(world()).Raycast(eyes, glm::normalize(toward), kSightRayLength);
  if (!hit || !hit->gameObject) return false;
  return hit->gameObject->transform()->root()->gameObject()->CompareTag("Player");
}

bool EnemyAI::IsChaseTimeActive() const { return world().clock().UtcNow() > isChaseTimeEnabled; }

void EnemyAI::LookRayStep() {
  if (!lineOfSight) return;
  auto hit = engine::PhysicsSystem::Get(world()).Raycast(lineOfSight->position(), lineOfSight->forward(),
                                                          interactionDistance);
  engine::GameObject* seen = hit ? hit->gameObject : nullptr;
  if (!seen || seen == objectInSight.Get()) return;
  objectInSight = seen;
  InteractableObjects* object = seen->GetComponentInParent<InteractableObjects>();
  if (!object) return;
  if (IsPickup(object->animationObject)) {
    StartCoroutine(PickUpLater());
  } else if (!object->doorOpened && OpensInHisWay(*object)) {
    object->whoTriggered = transform();
    object->SetAnimationState(seen->name());
    object->PlayAnimation();
  }
}

engine::Routine EnemyAI::PickUpLater() {
  co_await engine::WaitForSeconds(pickupDelay);
  if (engine::GameObject* held = objectInSight.Get()) PickUp(*held);
}

void EnemyAI::PickUp(engine::GameObject& object) {
  if (!handPickupTransform) return;
  engine::Log::Debug("enemy", "The scientist picks up ", object.name());
  // A body of its own would fall out of his hand.
  if (auto* body = object.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  object.transform()->SetParent(handPickupTransform.Get(), false);
  object.transform()->SetLocalPosition(engine::Vec3(0));
  object.transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void EnemyAI::SightingStep() {
  if (!playerController || enemyState == EnemyState::Chase || isSleep) return;
  if (enemyState == EnemyState::Completed || enemyState == EnemyState::Failed) return;
  const float d = glm::distance(EyePosition(), PlayerPosition());
  // Cheap tests first: the ray runs only for a player in range and in front of him.
  if (d < maxDetectionRange && IsFront() && IsChaseTimeActive() && IsLineOfSight()) ChasePlayer();
}

void EnemyAI::ThreatStep() {
  if (!threatRange || !threatRange->isInRange || !playerController) return;
  const float d = glm::distance(EyePosition(), PlayerPosition());
  UIManager* hud = UIManager::Instance.Get();
  engine::Camera* shake = playerController->cameraShake.Get();
  auto setStrength = [shake](float strength) {
    if (shake) shake->shakeStrength = strength;
  };
  auto alert = [hud](bool on) {
    if (hud && hud->AlertEffect) hud->AlertEffect->SetActive(on);
  };
  switch (sight::ThreatBandFor(d)) {
    case sight::ThreatBand::Near:
      if (hud) hud->ChangeAlertEffect();
      setStrength(0.035f);
      break;
    case sight::ThreatBand::Middle:
      // The HUD's middle alert also starts the camera shake.
      if (hud) hud->ChangeAlertEffectMid();
      setStrength(0.03f);
      if (!isSoundHigh) {
        Cue(SoundState::ThreatSoundHigh);
        isSoundLow = false;
      }
      isSoundHigh = true;
      break;
    case sight::ThreatBand::Far:
      if (hud) hud->ChangeAlertEffect0();
      setStrength(0.02f);
      if (!isChasing && !isSoundLow) {
        Cue(SoundState::ThreatSoundOn);
        isSoundHigh = false;
      }
      isSoundLow = true;
      break;
    case sight::ThreatBand::Outside:
      if (isChasing && enemyState == EnemyState::Chase) {
        alert(true);
        break;
      }
      if (shake) shake->shake = false;
      alert(false);
      if (isSoundHigh || isSoundLow) Cue(SoundState::ThreatSoundOff);
      isSoundHigh = isSoundLow = false;
      break;
    case sight::ThreatBand::Between: break;
  }
}

}  // namespace game
