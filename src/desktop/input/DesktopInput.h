#pragma once
#include <array>
#include <compare>
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/input/InputSettings.h"
#include "platform/Math.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// The desktop's keyboard, mouse, touch screen and gamepads as an input source of the touch
/// controls. The frame loop hands it every SDL event (HandleEvent) and the touch controls poll it
/// once a frame; Poll reports what happened since the previous poll:
/// - bound keys, mouse buttons and gamepad buttons press and release their action's key ("U",
///   "T", "C", "R", "J", "Escape"); an action held by several inputs goes up when the last lets go;
/// - the movement keys and the left sticks steer the stick (a new stick only when it changed);
/// - mouse motion turns the view while the mouse is captured, the right stick always;
/// - the left mouse button drives UI pointer kMousePointerId while the mouse is free, and each
///   finger on a touch screen a pointer of its own (from kFirstFingerPointerId), in UI space.
/// - the arrows, Enter, the d-pad, a pad's left stick pushed far and the pad's A and B also press
///   the menu keys (MenuNavigation's "MenuUp", "MenuDown", "MenuLeft", "MenuRight", "Submit" and
///   "Cancel").
/// Losing the window focus lets every held action and the stick go.
class DesktopInput : public InputSource {
 public:
  /// The menu key a keyboard key or a pad button presses; empty for none.
  static std::string_view MenuKeyOfKey(int32_t key);
  static std::string_view MenuKeyOfPadButton(int button);

  static constexpr int kMousePointerId = 0;
  static constexpr int kFirstFingerPointerId = 1;

  explicit DesktopInput(InputSettings settings = InputSettings::Defaults());
  ~DesktopInput() override;
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  void HandleEvent(const SDL_Event& event);
  void Poll(double deltaSeconds, InputFrame& frame) override;

  /// Relative mouse mode: the cursor hides and mouse motion turns the view (levels in play);
  /// freed, the cursor points at the interface (menus). Lets the UI pointer go when capturing.
  void SetMouseCaptured(bool captured);
  bool mouseCaptured() const { return captured_; }

  /// The window in SDL's window coordinates (mouse events) and in drawable pixels (UI space);
  /// non-positive sizes are ignored.
  void SetWindowSize(const Vec2& window, const Vec2& drawable);

  const InputSettings& settings() const { return settings_; }
  /// New bindings take effect for inputs pressed after the call.
  void SetSettings(InputSettings settings) { settings_ = std::move(settings); }

  /// What the next press was, for rebinding: a key, a mouse button or a pad button.
  struct Captured {
    enum Kind { Key, Mouse, Pad } kind;
    int32_t code;  // SDL_Keycode, SDL mouse button or SDL_GameControllerButton
  };
  /// The next key or mouse button other than the left (or, with `pad`, the next pad button)
  /// pressed goes to `done` instead of to its action; Escape gives up (nullopt). A new capture
  /// replaces one that waits (which gives up).
  void CaptureNext(bool pad, std::function<void(std::optional<Captured>)> done);
  bool capturing() const { return static_cast<bool>(capture_); }
  /// Gives up a capture that waits.
  void CancelCapture();

  /// A stick from a controller's raw axes (-32768..32767, y down) with a radial dead zone: y up,
  /// at most 1 long, zero inside the dead zone and rescaled so the deflection rises from 0 at its
  /// edge to 1 at full tilt.
  static Vec2 StickFromAxes(int16_t x, int16_t y, float deadZone);

  /// A pad button as the screen names it: "A", "B", "X", "Y", "LB", "RB", "LS", "RS", "START",
  /// "BACK", "DPUP", …
  static std::string PadGlyph(int button);
  /// What the on-screen button of an action key shows on a device: its first key (or mouse
  /// button) binding, or its first pad button; empty when it has none.
  std::string Glyph(std::string_view key, InputDevice device) const;
  /// The device the player used last: the keyboard and mouse until another speaks (the frame
  /// loop starts the touch controls in that layout); Poll reports each change.
  InputDevice device() const { return device_; }

  /// Controllers connected now (opened through SDL, or seen in events).
  size_t controllerCount() const { return pads_.size(); }

 private:
  // What holds an action down: a key, a mouse button, or a button of one controller.
  struct Holder {
    enum Kind { Key, Mouse, Pad } kind;
    int32_t device;
    int32_t code;
    auto operator<=>(const Holder&) const = default;
  };
  struct Pad {
    _SDL_GameController* handle = nullptr;
    std::array<int16_t, 6> axes{};  // SDL_GameControllerAxis order
  };

  void Press(const Holder& holder, size_t action);
  void Release(const Holder& holder, size_t action);
  void ReleaseHolder(const Holder& holder);
  void ReleaseAll();
  void OnKey(int32_t key, bool down);
  void OnMouseButton(uint8_t button, bool down, const Vec2& windowPosition);
  void OnMouseMotion(const Vec2& windowPosition, const Vec2& relative);
  void OnFinger(uint32_t type, int64_t finger, const Vec2& normalised);
  void OnPadButton(int32_t pad, int button, bool down);
  void OnPadAdded(int deviceIndex);
  void OnPadRemoved(int32_t instance);
  Vec2 ToUi(const Vec2& windowPosition) const;
  Vec2 CurrentStick() const;

  bool Capture(const SDL_Event& event);
  void PadStickMenuKeys(InputFrame& frame);
  static constexpr float kStickMenuPress = 0.7f, kStickMenuRelease = 0.35f;
  std::string_view stickMenuKey_;  // the menu key the pads' left sticks hold, if any

  InputSettings settings_;
  std::function<void(std::optional<Captured>)> capture_;
  bool capturePad_ = false;
  bool captured_ = false;
  Vec2 window_{1280, 720};
  Vec2 drawable_{1280, 720};

  std::array<std::set<Holder>, InputSettings::kActionCount> held_;
  std::map<int32_t, Pad> pads_;
  std::map<int64_t, int> fingers_;  // SDL finger id → pointer id
  bool mouseDown_ = false;
  Vec2 mousePosition_{0, 0};  // UI space

  // Gathered between polls.
  std::vector<PointerInput> pointers_;
  std::vector<KeyInput> keys_;
  Vec2 look_{0, 0};
  Vec2 reportedStick_{0, 0};
  InputDevice device_ = InputDevice::KeyboardMouse;
  InputDevice reportedDevice_ = InputDevice::KeyboardMouse;
};

}  // namespace engine
