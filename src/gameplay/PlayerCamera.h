#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// On the player camera: it takes the field of view the player chose; devices with at most 3 GB of
/// memory draw it without post-processing.
class PlayerCamera : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerCamera>&) {}

 protected:
  void Awake() override;
};

}  // namespace game
