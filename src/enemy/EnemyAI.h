#pragma once
#include <string_view>

#include "audio/IScientistState.h"
#include "enemy/EnemyState.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class PlayerController;
class ThreatRange;

/// The scientist: his state, his chase and threat-sound flags and his place, as the player and
/// the level controller read them. Roaming, detection and reactions build on these fields.
class EnemyAI : public engine::Component, public IScientistState {
 public:
  static void Describe(engine::TypeBuilder<EnemyAI>& t);

  /// His own transform (the level controller revives the player where he stands).
  engine::Transform* CurrentPosition() const;
  EnemyState EnemystateReturn() const { return enemyState; }
  std::string_view EnemyStateName() const override;

  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayerController> playerController;
  engine::Ref<ThreatRange> threatRange;
  EnemyState enemyState = EnemyState::None;
  bool isSoundHigh = false;
  bool isSoundLow = false;
  bool isChasing = false;
  /// In the sleep freeze of the sleep power-up.
  bool isSleep = false;

 protected:
  /// Takes his agent and animator from his own object and the player from the level controller.
  void Start() override;
};

}  // namespace game
