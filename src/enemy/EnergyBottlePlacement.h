#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// Decides at level start whether the optional energy bottle (its second child) is in the house:
/// one level in six.
class EnergyBottlePlacement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnergyBottlePlacement>&) {}

  void Start() override;
};

}  // namespace game
