#pragma once
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace app {

/// The game's wall clock: a start instant read once, moved on by the frame loop's real time and
/// by explicit moves (scripts' "clock +S", a resync with the device after a stall). Nothing else
/// reads the device clock, so a run's readings follow from its start, its frames and its moves,
/// which a recording holds; the zone offset is read once with the start.
class GameClock : public engine::WallClock {
 public:
  GameClock(const engine::Time& time, engine::SystemTime start, int utcOffsetSeconds);

  engine::SystemTime UtcNow() const override;
  int UtcOffsetSeconds(engine::SystemTime) const override { return offset_; }

  /// Moves the clock by `seconds` (either way); the total move stays within the clock's range.
  /// Non-finite amounts are ignored.
  void Advance(double seconds);
  /// Sets the zone offset (a resync with the device after its zone changed).
  void SetOffset(int utcOffsetSeconds) { offset_ = utcOffsetSeconds; }

  engine::SystemTime start() const { return start_; }
  int offset() const { return offset_; }

 private:
  const engine::Time& time_;
  engine::SystemTime start_;
  int offset_ = 0;
  double shift_ = 0;  // seconds moved on top of the frame loop's real time
};

}  // namespace app
