#pragma once

namespace app {

/// How many game frames of one fixed length a drawn frame owes: real time builds up, each game
/// frame takes its length off, and a stall longer than a few frames is dropped rather than run
/// in a burst. So play keeps to real time at any display rate while every game frame stays the
/// same length.
class FramePacer {
 public:
  static constexpr int kMostFramesAtOnce = 8;

  explicit FramePacer(double frameSeconds) : frameSeconds_(frameSeconds) {}
  /// Adds the real time since the previous drawn frame; returns the game frames to run now.
  int Owed(double realSeconds);

 private:
  double frameSeconds_;
  double owed_ = 0;
};

}  // namespace app
