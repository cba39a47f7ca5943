#pragma once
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

  /// Raised for every tap an input source asked for, with how it went (a script fails on a miss).
  Event<const std::string&, EventSystem::TapResult> tapped;

  void RegisterJoystick(VirtualJoystick& joystick);
  void UnregisterJoystick(VirtualJoystick& joystick);

 private:
  void Apply(const InputFrame& frame);

  World& world_;
  std::unique_ptr<InputSource> source_;
  InputFrame frame_;  // reused between polls
  std::vector<KeyInput> pendingKeys_;
  Vec2 pendingLook_{0, 0};
  std::vector<std::string> pressed_, released_, held_;
  Vec2 look_{0, 0};
  Vec2 sourceAxes_{0, 0};
  std::vector<Ref<VirtualJoystick>> joysticks_;
};

}  // namespace engine
