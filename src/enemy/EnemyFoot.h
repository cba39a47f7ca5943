#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace game {

/// The scientist's foot: his steps sound on the basement's floors. It reads the floor under him
/// with a short ray a few times a second and takes stepping onto a floor tagged "Basement…" as
/// entering it.
class EnemyFoot : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnemyFoot>& t);

  /// Physics steps between two looks at the floor, and how far below the foot it looks.
  int checkSteps = 10;
  float reach = 0.4f;

  void FixedUpdate() override;

 private:
  engine::Ref<engine::GameObject> floor_;
  int step_ = 0;
};

}  // namespace game
