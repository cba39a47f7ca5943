#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

/// What the player's input came from.
enum class InputDevice { Touch, KeyboardMouse, Gamepad };

/// A pointer event for the event system, in UI space (pixels, origin bottom left).
struct PointerInput {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Down;
  int id = 0;
  Vec2 position{0, 0};
  friend bool operator==(const PointerInput&, const PointerInput&) = default;
};

/// A key of the touch controls going down or up ("U", "T", "C", "R", "J", …).
struct KeyInput {
  std::string key;
  bool down = true;
  friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

/// Everything an input source produces for one frame, applied in this order: pointer events,
/// taps, keys, look, stick.
struct InputFrame {
  std::vector<PointerInput> pointers;
  /// Widgets to tap by name or path.
  std::vector<std::string> taps;
  std::vector<KeyInput> keys;
  /// View turn in degrees: x to the right, y up.
  Vec2 look{0, 0};
  /// A new stick position, kept until the source sets another; unset leaves it as it was.
  std::optional<Vec2> stick;
  /// The device the player switched to in this frame; unset when he did not switch.
  std::optional<InputDevice> device;

  bool empty() const {
    return pointers.empty() && taps.empty() && keys.empty() && look == Vec2(0, 0) && !stick && !device;
  }
  void Clear() {
    pointers.clear();
    taps.clear();
    keys.clear();
    look = {0, 0};
    stick.reset();
    device.reset();
  }
  friend bool operator==(const InputFrame&, const InputFrame&) = default;
};

}  // namespace engine
