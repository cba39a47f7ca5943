#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// Decides at level start whether the optional hint bottle (its second child) is in the house: in
/// every level but the serum and the noise-machine levels.
class HintBottlePlacement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HintBottlePlacement>&) {}

  void Start() override;
};

}  // namespace game
