#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyAI;

/// A trigger hull just outside the scientist's body: what touches it touches him. (The walker
/// and his moving body never report contacts to each other, so the hull does.)
class EnemyBody : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnemyBody>& t);

  engine::Ref<EnemyAI> enemyController;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
