#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Math.h"

namespace game {

/// Turns by `RotationAmount` degrees per second about its own axes (the electric traps' fan wing).
class RotateBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RotateBehaviour>& t);

  engine::Vec3 RotationAmount{0, 0, 0};

  void Update() override;
};

}  // namespace game
