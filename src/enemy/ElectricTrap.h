#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Collider;
}

namespace game {

/// An electric plate: the player stepping on it is slowed for 2 s and loses energy. The scientist
/// walks over it unharmed.
class ElectricTrap : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ElectricTrap>& t);

  /// The last electric trap started.
  static inline engine::Ref<ElectricTrap> Instance;

  bool lessEnergy = false;
  int32_t userSpeed = 0;
  bool speed = false;

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void CurrentSpeed();
};

}  // namespace game
