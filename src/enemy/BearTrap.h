#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyAI;

/// A bear trap: the player stepping in is slowed for 2 s and loses energy; the scientist stepping
/// in is stopped for a moment and the trap is gone a second later.
class BearTrap : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BearTrap>& t);

  /// The player's speed while a trap holds him, how long it does, and the energy it costs.
  static constexpr int32_t kTrappedSpeed = 2;
  static constexpr double kSlowSeconds = 2;
  static constexpr double kEnergyCost = 40;

  int32_t userSpeed = 0;
  bool speed = false;
  /// How near the trap his feet must come to step in (he moves no physics body the trigger sees).
  float enemyReach = 0.4f;

  /// Whether the scientist has stepped in.
  void FixedUpdate() override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void CurrentSpeed();
  void EnemyStepsIn(EnemyAI& enemy);
  bool sprung_ = false;
};

}  // namespace game
