#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {
class Collider;
}

namespace game {

/// A trigger on the scientist's foot: his steps sound on the basement's floors.
class EnemyFoot : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnemyFoot>&) {}

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
