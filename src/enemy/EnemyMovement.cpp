// The scientist's movement: destinations, speed, the animator's triggers and his eyes, and the
// watch that lets no walk hang.
#include <cmath>
#include <limits>

#include "enemy/EnemyAI.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

namespace {
/// Headway smaller than this (metres along the path) does not count as progress.
constexpr float kProgress = 0.1f;
}  // namespace

void EnemyAI::SetDestination(engine::Transform* target) {
  if (target) SetDestination(target->position());
}

void EnemyAI::SetDestination(const engine::Vec3& target) {
  containChild = false;
  isReachedDestination = false;
  stuckTime_ = 0;
  lastRemaining_ = std::numeric_limits<float>::infinity();
  if (navMeshAgent) navMeshAgent->SetDestination(target);
}

void EnemyAI::SetSpeed(float speed) {
  if (navMeshAgent) navMeshAgent->speed = speed;
}

void EnemyAI::Trigger(std::string_view trigger) {
  if (animator && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

bool EnemyAI::HasAnimatorState(std::string_view state) const {
  const engine::AnimatorController* controller = animator ? animator->runtimeController() : nullptr;
  if (!controller) return false;
  for (const engine::AnimatorLayer& layer : controller->layers)
    if (layer.FindState(state) >= 0) return true;
  return false;
}

void EnemyAI::RunSimpleAnimation(std::string_view clipName) {
  // A figure without the state keeps its pose; the behaviour goes on all the same.
  if (!HasAnimatorState(clipName)) return;
  // A cancel fired while nothing played would end this animation at once.
  if (animator->HasParameter("CancelActivity")) animator->ResetTrigger("CancelActivity");
  animator->Play(clipName);
}

void EnemyAI::SetEyesClosed(bool closed) {
  if (head) head->SetBlendShapeWeight(0, closed ? 100.0f : 0.0f);
}

void EnemyAI::ProgressStep() {
  engine::NavMeshAgent* agent = navMeshAgent.Get();
  if (!agent || isReachedDestination || agent->speed <= 0 || agent->pathPending() || isSleep) {
    stuckTime_ = 0;
    return;
  }
  if (enemyState != EnemyState::None) return;
  const float remaining = agent->remainingDistance();
  if (remaining < lastRemaining_ - kProgress) {
    lastRemaining_ = remaining;
    stuckTime_ = 0;
    return;
  }
  stuckTime_ += world().time().deltaTime();
  if (stuckTime_ < stuckSeconds) return;
  // A goal he cannot reach (a door that stays shut, a spot off the mesh): choose again.
  engine::Log::Debug("enemy", "The scientist gives up a walk he makes no headway on");
  stuckTime_ = 0;
  isReachedDestination = true;
  MoveToRandomRoamPoint();
}

}  // namespace game
