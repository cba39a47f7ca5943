#include "enemy/EnemySensors.h"

#include <algorithm>
#include <cmath>

#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {
/// The box's height, whatever the difficulty.
constexpr float kSensorHeight = 4;
/// Physics steps between two searches of the box for the finished prank.
constexpr int kPrankCheckSteps = 5;
}  // namespace

void EnemySensors::Describe(engine::TypeBuilder<EnemySensors>& t) {
  t.Field("enemyController", &EnemySensors::enemyController)
      .Field("sensorCollider", &EnemySensors::sensorCollider)
      .Field("uiManager", &EnemySensors::uiManager);
}

float EnemySensors::SensorWidthFor(float difficulty) { return std::clamp(difficulty * 10.0f, 10.0f, 20.0f); }

void EnemySensors::Start() {
  if (GameplayManager* level = GameplayManager::Live(world()); level && level->uiManager)
    uiManager = level->uiManager->GetComponentInChildren<UIManager>(true);
  AdjustDifficulty();
}

void EnemySensors::AdjustDifficulty() {
  if (!sensorCollider) sensorCollider = GetComponent<engine::BoxCollider>();
  if (!sensorCollider) return;
  const float w = SensorWidthFor(UserPrefs::scientistDifficulty);
  sensorCollider->SetSize({w, kSensorHeight, w});
}

void EnemySensors::OnTriggerEnter(engine::Collider& other) {
  EnemyAI* enemy = enemyController.Get();
  if (!enemy) return;
  const EnemyState state = enemy->enemyState;
  if (other.GetComponentInParent<PlayerController>()) {
    if (state == EnemyState::Attacking || state == EnemyState::Completed || state == EnemyState::Failed) return;
    if (!enemy->isSleep) enemy->ChasePlayer();
  }
}

void EnemySensors::FixedUpdate() {
  // The house's fixtures are static and so is the box: no contacts come from them. A prank exists
  // only once the level's last step is done, so only then is the box searched, a few times a second.
  GameplayManager* level = GameplayManager::Live(world());
  if (!level || !level->objectiveComplete || !sensorCollider || ++step_ % kPrankCheckSteps != 0) return;
  const engine::Vec3 half = sensorCollider->size() * 0.5f;
  const engine::Vec3 center = transform()->TransformPoint(sensorCollider->center());
  std::vector<engine::Ref<engine::Collider>> now;
  for (engine::Collider* c : engine::PhysicsSystem::Get(world()).OverlapSphere(center, std::max(half.x, half.z),
                                                                                engine::Layers::kAll, true)) {
    const engine::GameObject* o = c->gameObject();
    if (!o || !(o->CompareTag("LevelCompleted") || o->CompareTag("LevelFailed"))) continue;
    if (std::abs(o->transform()->position().y - center.y) > half.y + 1) continue;
    now.emplace_back(c);
  }
  for (const auto& c : now) {
    const bool entering = std::find(inside_.begin(), inside_.end(), c) == inside_.end();
    if (c) PrankCheck(*c->gameObject(), entering);
  }
  inside_ = std::move(now);
}

void EnemySensors::PrankCheck(const engine::GameObject& touched, bool entering) {
  EnemyAI* enemy = enemyController.Get();
  if (!enemy) return;
  const EnemyState state = enemy->enemyState;
  const bool completed = touched.CompareTag("LevelCompleted");
  if (entering) {
    // Not while chasing: the flag is still clear while he points, the state already says Chase.
    if (enemy->isChasing || state == EnemyState::Chase || state == EnemyState::Attacking ||
        state == EnemyState::Completed || state == EnemyState::Failed)
      return;
  } else {
    // Staying at the prank counts once the chase and its cool-down are over.
    if (state == EnemyState::Chase || state == (completed ? EnemyState::Completed : EnemyState::Failed)) return;
    if (state == EnemyState::Attacking || state == (completed ? EnemyState::Failed : EnemyState::Completed)) return;
  }
  enemy->enemyState = completed ? EnemyState::Completed : EnemyState::Failed;
  EndLevel(completed);
}

void EnemySensors::EndLevel(bool completed) {
  UIManager* hud = uiManager ? uiManager.Get() : UIManager::Instance.Get();
  if (hud) hud->IsLevelCompleted(completed);
}

}  // namespace game
