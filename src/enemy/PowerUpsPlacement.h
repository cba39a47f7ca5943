#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Routine.h"

namespace game {

/// Shows the optional power-up (its first child) unless the level's power-up guidance is skipped.
class PowerUpsPlacement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PowerUpsPlacement>&) {}

  void Start() override;

 private:
  /// Decides once the level's content exists (the house starts before it).
  engine::Routine Place();
};

}  // namespace game
