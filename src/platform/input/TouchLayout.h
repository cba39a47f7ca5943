#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/input/InputFrame.h"

namespace engine {

class GameObject;

/// Shows the touch-only controls (the stick, the look pad) while the player plays by touch and
/// hides them while he plays with keyboard and mouse or a gamepad; the touch layout comes back
/// with the next touch.
class TouchLayout : public Component {
 public:
  TouchLayout() = default;
  TouchLayout(const TouchLayout& other) : Component(other), touchOnly(other.touchOnly) {}

  std::vector<Ref<GameObject>> touchOnly;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("touchOnly", &TouchLayout::touchOnly);
  }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Apply(InputDevice device);
  std::optional<InputDevice> applied_;
};

}  // namespace engine
