#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Math.h"

namespace game {

/// Holds its local rotation at `openingVector` while `open`, else at `closingVector` (a hatch a scene
/// event opens).
class ObjectRotator : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ObjectRotator>& t);

  bool open = false;
  engine::Vec3 openingVector{0, 0, 0};  // Euler degrees
  engine::Vec3 closingVector{0, 0, 0};

  void FixedUpdate() override;
};

}  // namespace game
