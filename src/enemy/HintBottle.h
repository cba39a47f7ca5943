#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

/// A walk-in hint bottle: the player walking into its trigger gains a hint and the bottle disappears.
class HintBottle : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HintBottle>& t);

  /// The visible bottle.
  engine::Ref<engine::GameObject> Bottle;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
