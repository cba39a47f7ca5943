/*
 * Hands what enters the trigger hull to the scientist's AI as a touch, passing the game object and
 * not its collider.
 */
#include "enemy/EnemyBody.h"

#include "enemy/EnemyAI.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void EnemyBody::Describe(engine::TypeBuilder<EnemyBody>& t) { t.Field("enemyController", &EnemyBody::enemyController); }

void EnemyBody::OnTriggerEnter(engine::Collider& other) {
  // An unset enemyController falls back to a search up the parents.
  EnemyAI* enemy = enemyController ? enemyController.Get() : GetComponentInParent<EnemyAI>();
  if (enemy && other.gameObject()) enemy->BodyTouched(*other.gameObject());
}

}  // namespace game
