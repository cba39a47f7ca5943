#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// Shows the optional power-up (its first child) unless the level's power-up guidance is skipped.
class PowerUpsPlacement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PowerUpsPlacement>&) {}

  void Start() override;
};

}  // namespace game
