/*
 * Casts a ray down from the foot on every checkSteps-th physics step and sounds a footstep when
 * the object below changes to a basement floor.
 */
#include "enemy/EnemyFoot.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"

namespace game {

void EnemyFoot::Describe(engine::TypeBuilder<EnemyFoot>& t) {
  t.Field("checkSteps", &EnemyFoot::checkSteps).Field("reach", &EnemyFoot::reach);
}

void EnemyFoot::FixedUpdate() {
  // With 10, steps 10, 20 and 30 look. Zero or less counts as 1, which avoids a division by zero.
  if (++step_ % (checkSteps > 0 ? checkSteps : 1) != 0) return;
  auto hit = engine::PhysicsSystem::Get(world()).Raycast(transform()->position(), {0, -1, 0}, reach);
  engine::GameObject* ground = hit ? hit->gameObject : nullptr;
  if (ground == floor_.Get()) return;
  // Stored even when null or untagged, so leaving a basement floor and returning counts as
  // entering again.
  floor_ = ground;
  if (!ground || ground->tag().find("Basement") == std::string::npos) return;
  if (GameManager* manager = GameManager::Registered(world())) manager->ChangeState(SoundState::EnemyFootStepSound);
  if (SoundManager* sound = SoundManager::Registered(world())) sound->EnemyFootStepsSound();
}

}  // namespace game
