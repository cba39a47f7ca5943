#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Routine.h"

namespace game {

/// Decides when the level starts whether the optional hint bottle (its second child) is in the house: in
/// every level but the serum and the noise-machine levels.
class HintBottlePlacement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HintBottlePlacement>&) {}

  void Start() override;

 private:
  /// Decides once the level's content exists (the house starts before it).
  engine::Routine Place();
};

}  // namespace game
