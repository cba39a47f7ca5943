/*
 * Resolves the scientist's references at start and exposes his transform and state name to other
 * code. The fields are plain data here: nothing in these methods changes his state or flags.
 */
#include "enemy/EnemyAI.h"

#include "enemy/ThreatRange.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

void EnemyAI::Describe(engine::TypeBuilder<EnemyAI>& t) {
  t.Field("navMeshAgent", &EnemyAI::navMeshAgent)
      .Field("animator", &EnemyAI::animator)
      .Field("threatRange", &EnemyAI::threatRange)
      .Field("enemyState", &EnemyAI::enemyState)
      .Field("isSoundHigh", &EnemyAI::isSoundHigh)
      .Field("isSoundLow", &EnemyAI::isSoundLow)
      .Field("isChasing", &EnemyAI::isChasing)
      .Field("isSleep", &EnemyAI::isSleep);
}

engine::Transform* EnemyAI::CurrentPosition() const { return transform(); }

std::string_view EnemyAI::EnemyStateName() const { return engine::EnumName(enemyState); }

void EnemyAI::Start() {
  // An agent or animator that is already set is kept; the lookup just fills an empty reference.
  if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  // Without a live level or a player character, playerController keeps its value, so users must
  // handle null.
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (level->playerCharacter) playerController = level->playerCharacter->GetComponentInChildren<PlayerController>(true);
}

}  // namespace game
