#include "enemy/EnemyFoot.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void EnemyFoot::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject* ground = other.gameObject();
  if (!ground || ground->tag().find("Basement") == std::string::npos) return;
  if (GameManager* manager = GameManager::Registered(world())) manager->ChangeState(SoundState::EnemyFootStepSound);
  if (SoundManager* sound = SoundManager::Registered(world())) sound->EnemyFootStepsSound();
}

}  // namespace game
