#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class RotateBehaviour;

/// The switch of the house's electric traps.
class ElectricTrapsHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ElectricTrapsHandler>& t);

  /// Turns every trap on or off together (the house's switch object calls it).
  void SwitchElectricState();

  /// The electric trap objects of the house; level scripts switch some of them off directly.
  std::vector<engine::Ref<engine::GameObject>> electricObjs;
  /// The fan wing that spins while the traps are on.
  engine::Ref<RotateBehaviour> wingObj;
  bool isTurnedOn = true;

  /// The wing's spin while the traps are on.
  static inline const engine::Vec3 kWingSpin{1000, 0, 0};
};

}  // namespace game
