/*
 * Turns trigger contacts with the player into one near flag, ignoring colliders with no
 * PlayerController above them.
 */
#include "enemy/ThreatRange.h"

#include "enemy/EnemyAI.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ThreatRange::Describe(engine::TypeBuilder<ThreatRange>& t) {
  t.Field("isInRange", &ThreatRange::isInRange).Field("enemyController", &ThreatRange::enemyController);
}

void ThreatRange::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetComponentInParent<PlayerController>()) return;
  if (const EnemyAI* enemy = enemyController.Get()) {
    const EnemyState state = enemy->enemyState;
    // These states block a new entry but leave a flag that is already set. With no enemy linked,
    // the entry counts.
    if (state == EnemyState::Attacking || state == EnemyState::Completed || state == EnemyState::Failed) return;
  }
  isInRange = true;
}

void ThreatRange::OnTriggerExit(engine::Collider& other) {
  // Leaving clears the flag whatever state the scientist is in.
  if (other.GetComponentInParent<PlayerController>()) isInRange = false;
}

}  // namespace game
