#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// An on-screen action button over its object's rect (which needs a raycast-target graphic): a
/// press reports its key down to the touch controls and letting go (anywhere) reports it up.
/// Disabled, or under a canvas group that is not interactable, it reports nothing; disabling it
/// while held lets the key go without a release.
class TouchButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  TouchButton() = default;
  TouchButton(const TouchButton& other) : Component(other), key(other.key) {}

  /// "U" use, "T" throw, "C" crouch, "R" reveal, "J" jump, or any other name.
  std::string key = "U";

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("key", &TouchButton::key);
  }

  bool isPressed() const { return pressedBy_ != kNoTouch; }

  void OnDisable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 private:
  static constexpr int kNoTouch = -1 << 30;
  int pressedBy_ = kNoTouch;
};

}  // namespace engine
