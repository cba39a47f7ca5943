#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class EnemyAI;

/// The scientist's dog: it walks at his heel ("DogFollow") at his pace and barks at a catch.
class DogController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DogController>& t);

  /// The catch: it stops following, turns to him and barks.
  void Bark();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<EnemyAI> enemyController;
  engine::Ref<engine::Transform> followTo;
  bool isCatch = false;
  /// The heel point moved this far from where the dog walks to: it walks there anew.
  float repathDistance = 0.3f;

  /// Follows the heel point, or faces the scientist after a catch.
  void FixedUpdate() override;

 protected:
  void Start() override;
};

}  // namespace game
