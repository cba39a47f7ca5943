#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/input/InputSource.h"

namespace engine {

/// One timed input step of a script.
struct ScriptAction {
  enum class Kind { Wait, Move, Button, Look, Tap };
  Kind kind = Kind::Wait;
  /// Stick position (Move) or degrees (Look).
  Vec2 value{0, 0};
  /// Wait and Move.
  double seconds = 0;
  /// Key (Button) or widget name or path (Tap).
  std::string text;
  friend bool operator==(const ScriptAction&, const ScriptAction&) = default;
};

/// Plays a queue of input steps, one after the other:
///   Wait S — S seconds without input;
///   Move X Y S — the stick held at (X, Y) for S seconds, then released;
///   Button K — key K down for one frame, up the next;
///   Look DX DY — the view turned by DX, DY degrees in one frame;
///   Tap NAME — the widget pressed and released in one frame.
/// Seconds are counted in the frame times Poll is given: a step of S seconds covers the frames
/// that start before S has elapsed.
class ScriptedInputSource : public InputSource {
 public:
  void Enqueue(ScriptAction action);
  void Wait(double seconds) { Enqueue({ScriptAction::Kind::Wait, {0, 0}, seconds, {}}); }
  void Move(const Vec2& stick, double seconds) { Enqueue({ScriptAction::Kind::Move, stick, seconds, {}}); }
  void Button(std::string key) { Enqueue({ScriptAction::Kind::Button, {0, 0}, 0, std::move(key)}); }
  void Look(const Vec2& degrees) { Enqueue({ScriptAction::Kind::Look, degrees, 0, {}}); }
  void Tap(std::string nameOrPath) { Enqueue({ScriptAction::Kind::Tap, {0, 0}, 0, std::move(nameOrPath)}); }

  /// A script line for one of the steps above: "wait S", "move X Y S", "button U|T|C|R|J",
  /// "look DX DY", "tap NAME" (text after '#' is a comment). Empty and comment lines give nothing
  /// with an empty error; a bad line gives nothing with the reason in `error`.
  static std::optional<ScriptAction> ParseStep(std::string_view line, std::string& error);

  /// Steps not yet finished, the one in progress included.
  size_t pending() const { return queue_.size(); }
  bool finished() const override { return queue_.empty(); }
  void Poll(double deltaSeconds, InputFrame& frame) override;

 private:
  struct Running {
    ScriptAction action;
    bool started = false;
    double remaining = 0;
  };
  std::deque<Running> queue_;
};

}  // namespace engine
