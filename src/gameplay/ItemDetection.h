#pragma once
#include <string_view>

#include "core/IsItem.h"
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {
class GameObject;
}

namespace game {

/// On surfaces that sound when a pickable item lands on them: the item's material picks the
/// sound manager's impact sound.
class ItemDetection : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ItemDetection>&) {}

  /// The impact sound's material name for an item material; empty for wood (no sound).
  static std::string_view DetectionSoundFor(IsItem material);

  /// `other` hit the surface: an item tagged "PickupObject" sounds by its catalogue material.
  void Landed(const engine::GameObject& other);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
