#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"

namespace engine {

class VirtualJoystick;

/// The hub of the touch controls: movement stick, view look and the action keys, as the game
/// reads them during one frame. Widgets (stick, pad, buttons) and the input source feed it between
/// frames; BeginFrame, called by the frame loop right before World::Tick, polls the source and
/// fixes what the frame sees, so a key released before it reads as released for exactly that frame.
class TouchControls : public EngineSystem {
 public:
  static constexpr std::string_view kUse = "U";
  static constexpr std::string_view kThrow = "T";
  static constexpr std::string_view kCrouch = "C";
  static constexpr std::string_view kReveal = "R";
  static constexpr std::string_view kJump = "J";

  explicit TouchControls(World& world) : world_(world) {}
  /// The world's touch controls, created on first use.
  static TouchControls& Get(World& world);

  void SetSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
  InputSource* source() const { return source_.get(); }
  /// What the source gave for the current frame (empty without a source): the frame's whole input,
  /// as a recording keeps it.
  const InputFrame& polledFrame() const { return frame_; }

  /// Starts a frame: polls the source, applies its input (pointer events and taps through the
  /// event system) and makes everything fed since the previous call what this frame reads.
  void BeginFrame(double deltaSeconds);

  /// The key went down / up in the input of this frame.
  bool IsKeyPressed(std::string_view key) const;
  bool IsKeyReleased(std::string_view key) const;
  /// The key is down at this frame.
  bool IsKeyHeld(std::string_view key) const;
  /// The stick, -1..1 on each axis and at most 1 long: the on-screen sticks plus the source's.
  Vec2 Axes() const;
  float Horizontal() const { return Axes().x; }
  float Vertical() const { return Axes().y; }
  /// Degrees to turn the view this frame: x to the right, y up.
  Vec2 LookDelta() const { return look_; }

  // Feeding; all of it takes effect at the next BeginFrame except the stick, which is a level.
  void PressKey(std::string_view key);
  void ReleaseKey(std::string_view key);
  /// Lets the key go without a release (its button was disabled while held).
  void CancelKey(std::string_view key);
  void AddLook(const Vec2& degrees) { pendingLook_ += degrees; }
  void SetSourceAxes(const Vec2& axes);
  Vec2 sourceAxes() const { return sourceAxes_; }

  /// Whether an on-screen button that the key stands for can be pressed now: a touch button or a
  /// button with that key, running and interactable.
  bool HasReadyButton(std::string_view key) const;
  /// Where the player's input came from last (the layout of the on-screen controls follows it).
  InputDevice device() const { return device_; }
  void SetDevice(InputDevice device) { device_ = device; }
  /// The key or pad glyph of an action key on the current device ("E" for "U"); empty on touch
  /// or when the source has none.
  std::string GlyphOf(std::string_view key) const;
  /// Set by a source with keys of its own (the desktop's).
  std::function<std::string(std::string_view key, InputDevice device)> glyphs;

  /// Raised for every tap an input source asked for, with how it went (a script fails on a miss).
  Event<const std::string&, EventSystem::TapResult> tapped;

  void RegisterJoystick(VirtualJoystick& joystick);
  void UnregisterJoystick(VirtualJoystick& joystick);

 private:
  void Apply(const InputFrame& frame);
  /// A key from the source acts as a tap on its on-screen button would: nothing while that button
  /// is hidden, disabled or not interactable. A key that no button stands for passes as it is.
  /// Of several buttons with the key, the one drawn last (latest in the hierarchy) is clicked.
  void ApplySourceKey(const KeyInput& key);

  World& world_;
  std::unique_ptr<InputSource> source_;
  InputFrame frame_;  // reused between polls
  std::vector<KeyInput> pendingKeys_;
  Vec2 pendingLook_{0, 0};
  std::vector<std::string> pressed_, released_, held_;
  Vec2 look_{0, 0};
  Vec2 sourceAxes_{0, 0};
  std::vector<Ref<VirtualJoystick>> joysticks_;
  std::vector<std::string> sourceHeld_;        // source keys let through to a touch button
  std::vector<std::string> sourceClickHeld_;   // source keys that click a button when let go
  InputDevice device_ = InputDevice::Touch;
};

}  // namespace engine
