#pragma once
#include <cstdint>

namespace engine {

/// The clocks of one world. Game time is scaled by timeScale; unscaled time is the frame
/// time without the scale; real time is the wall of the process (or, headless, the runner's clock).
class Time {
 public:
  static constexpr double kDefaultFixedDeltaTime = 0.02;

  /// Seconds of game time of this frame; inside a fixed step, the fixed step.
  double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  double fixedTime() const { return fixedTime_; }
  double realtimeSinceStartup() const { return realtime_; }
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedTimeStep() const { return inFixedStep_; }

  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(double step) {
    if (step > 0) fixedDeltaTime_ = step;
  }
  /// Longest frame counted, so a stall does not run a burst of fixed steps.
  double maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(double seconds) {
    if (seconds > 0) maximumDeltaTime_ = seconds;
  }

 private:
  friend class World;
  double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  double fixedTime_ = 0, fixedDeltaTime_ = kDefaultFixedDeltaTime, fixedAccumulator_ = 0;
  double realtime_ = 0, timeScale_ = 1, maximumDeltaTime_ = 1.0 / 3.0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
