#pragma once
#include <string_view>

#include "gameplay/GameplayTunables.h"
#include "core/SoundStateFwd.h"
#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {
class GameObject;
}

namespace game {

/// On the player's foot collider: the tag of what the foot touches picks the footstep surface
/// and the ambience (outdoor, indoor, basement).
class PlayerFoot : public engine::Component {
 public:
  using Surface = FootSurface;

  static void Describe(engine::TypeBuilder<PlayerFoot>&) {}

  /// The first of the tunable surfaces whose tag rule matches `tag`; null for any other tag.
  static const Surface* SurfaceFor(std::string_view tag);

  /// The foot met `other`: its surface's footstep and cues, unless the scientist is attacking.
  void Touched(const engine::GameObject& other);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool ScientistAttacking() const;
};

}  // namespace game
