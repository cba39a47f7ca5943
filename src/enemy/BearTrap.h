#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {
class Collider;
}

namespace game {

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

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void CurrentSpeed();
};

}  // namespace game
