#pragma once
#include <string_view>
#include <vector>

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
  /// What one kind of surface sounds like.
  struct Surface {
    std::string_view tag;
    /// The tag must equal `tag`; otherwise it must contain it.
    bool exact = false;
    int footsteps = 0;
    /// Cues requested in order; the indoor surface switches the ambience to its indoor variant
    /// after the first one.
    std::vector<SoundState> cues;
    bool indoorAmbience = false;
  };

  static void Describe(engine::TypeBuilder<PlayerFoot>&) {}

  /// The first surface whose tag rule matches `tag`, in table order; null for any other tag.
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
