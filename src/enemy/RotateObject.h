#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

/// Turns about `rotationAxis` (its own) at `rotationSpeed` degrees per second (a ceiling fan).
class RotateObject : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RotateObject>& t);

  float rotationSpeed = 20;
  engine::Vec3 rotationAxis{0, 1, 0};
  engine::Ref<engine::Transform> tr;

  void Start() override;
  void Update() override;
};

}  // namespace game
