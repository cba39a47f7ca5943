#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Math.h"

namespace game {

/// A prop that slides between the local position it starts at and `Direction`, easing in, one
/// move per AnimateObject (a curtain, a hatch).
class PropsAnimations : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PropsAnimations>& t);

  /// Starts a move toward the other end unless one is running (scene events call it).
  void AnimateObject();

  float Speed = 10;
  /// The second local position.
  engine::Vec3 Direction{0, 0, 0};
  bool isAnimate = false;
  engine::Vec3 startDirection{0, 0, 0};
  /// At `Direction` (the next move goes back to the start).
  bool isOn = false;

  void Start() override;
  void Update() override;
};

}  // namespace game
