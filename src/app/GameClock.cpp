/*
 * Computes each reading afresh from a fixed start instant, the frame loop's real time and the
 * running total of explicit moves.
 */
#include "app/GameClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace app {

GameClock::GameClock(const engine::Time& time, engine::SystemTime start, int utcOffsetSeconds)
    : time_(time), start_(start), offset_(utcOffsetSeconds) {}

engine::SystemTime GameClock::UtcNow() const {
  using Seconds = std::chrono::duration<double>;
  const double since = time_.realtimeSinceStartup() + shift_;
  return engine::ClampToClockRange(start_ +
                                   std::chrono::duration_cast<std::chrono::system_clock::duration>(Seconds(since)));
}

void GameClock::Advance(double seconds) {
  // A NaN would pass through std::clamp and stay in shift_, spoiling later readings.
  if (!std::isfinite(seconds)) return;
  const double limit = engine::kLongestClockMoveSeconds;
  shift_ = std::clamp(shift_ + seconds, -limit, limit);
}

}  // namespace app
