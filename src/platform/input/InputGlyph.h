#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/input/InputFrame.h"

namespace engine {

/// On a button's label: the label's own text by touch, and under it the key or pad glyph of the
/// action key the button stands for while the player uses keyboard and mouse or a gamepad.
class InputGlyph : public Component {
 public:
  InputGlyph() = default;
  InputGlyph(const InputGlyph& other) : Component(other), key(other.key) {}

  /// The touch-controls key of the button ("U", "T", "C", "R", "J", "Escape", ...).
  std::string key;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("key", &InputGlyph::key);
  }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Show();
  std::string text_;  // the label's own text
  std::optional<InputDevice> shownFor_;
};

}  // namespace engine
