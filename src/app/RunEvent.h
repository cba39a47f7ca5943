#pragma once

namespace app {

/// A change that reaches the game from outside its input frame; it is applied before the input
/// of the frame it belongs to.
struct RunEvent {
  enum class Kind { Focus, Pause, Clock, Zone, Ad, Level, Screen, State };
  Kind kind = Kind::Focus;
  double a = 0, b = 0;  // Focus, Pause: 1 or 0; Clock: seconds; Zone: offset; Ad: the outcome's
                        // value; Level: the level; Screen: width, height;
                        // State: the game state a menu button opens
  friend bool operator==(const RunEvent&, const RunEvent&) = default;
};

}  // namespace app
