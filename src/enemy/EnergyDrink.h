#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

/// A walk-in energy bottle: the player walking into its trigger takes it (the bottle disappears)
/// and walks at the profile's current speed again.
class EnergyDrink : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnergyDrink>& t);

  /// The visible bottle.
  engine::Ref<engine::GameObject> Bottle;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
