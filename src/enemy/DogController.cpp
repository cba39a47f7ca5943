/*
 * Moves the dog in one of two ways, chosen by isCatch: walking after a point on the scientist, or
 * standing and facing him. Start gets the scientist and that point from the live level, and
 * without an enemyController FixedUpdate does nothing. Bark switches from the first way to the
 * second.
 */
#include "enemy/DogController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

void DogController::Describe(engine::TypeBuilder<DogController>& t) {
  t.Field("animator", &DogController::animator)
      .Field("navMeshAgent", &DogController::navMeshAgent)
      .Field("isCatch", &DogController::isCatch)
      .Field("repathDistance", &DogController::repathDistance)
      .Operation("Bark", &DogController::Bark);
}

void DogController::Start() {
  isCatch = false;
  // References that are already set are kept; the searches just fill the gaps.
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (GameplayManager* level = GameplayManager::Live(world()); level && level->enemyCharacter) {
    enemyController = level->enemyCharacter->GetComponentInChildren<EnemyAI>(true);
    followTo = level->enemyCharacter->transform()->Find("DogFollow");
  }
  // Made where the scientist stands, it starts at his heel instead of pushing him off his spot.
  if (navMeshAgent && followTo) navMeshAgent->Warp(followTo->position());
}

void DogController::FixedUpdate() {
  EnemyAI* enemy = enemyController.Get();
  if (!enemy) return;
  if (isCatch) {
    engine::Vec3 at = enemy->transform()->position();
    // Aiming at the dog's own height keeps the turn level, so it does not tilt when he stands
    // higher or lower.
    at.y = transform()->position().y;
    // Two points that coincide give no direction to look in, so closer than 0.001 the old facing
    // stays.
    if (glm::distance(at, transform()->position()) > 1e-3f) transform()->LookAt(at);
    return;
  }
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  if (!agent) return;
  // Copied in each step, so the dog keeps up when his agent changes speed.
  if (enemy->navMeshAgent) agent->speed = enemy->navMeshAgent->speed;
  if (followTo) {
    const engine::Vec3 heel = followTo->position();
    // Re-planning every step for a heel that barely moved would cost a path search each time.
    if (!agent->hasPath() || glm::distance(heel, agent->destination()) > repathDistance) agent->SetDestination(heel);
  }
  if (animator && animator->HasParameter("Velocity")) animator->SetFloat("Velocity", agent->speed);
}

void DogController::Bark() {
  // From here on FixedUpdate returns before it reaches the agent, so no new destination undoes the
  // stop below.
  isCatch = true;
  if (navMeshAgent) navMeshAgent->Stop();
  if (animator && animator->HasParameter("Catch")) animator->SetTrigger("Catch");
}

}  // namespace game
