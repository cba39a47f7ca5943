#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

/// The hologram shows while the player stands in its trigger.
class OnHolograph : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OnHolograph>& t);

  /// Hides the hologram (scene events call it).
  void OffCharacter();

  engine::Ref<engine::GameObject> OnHolo;

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
