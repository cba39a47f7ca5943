#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {

/// Steers the walker and its camera on the same object from the touch controls: the stick moves,
/// the look delta turns, the jump key jumps. A stand-in for a game's own player controller, so
/// any scene with a walker can be walked through.
class WalkerInput : public Component {
 public:
  void Update() override;

  template <class T>
  static void Describe(TypeBuilder<T>&) {}
};

}  // namespace engine
