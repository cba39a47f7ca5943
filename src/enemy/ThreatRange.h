#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyAI;

/// The larger trigger around the scientist: whether the player is near him.
class ThreatRange : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ThreatRange>& t);

  bool isInRange = false;
  engine::Ref<EnemyAI> enemyController;

 protected:
  /// The player entering counts unless the scientist has caught him or reached a prank.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
