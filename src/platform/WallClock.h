#pragma once

#include <chrono>

#include "platform/DateTime.h"

namespace engine {

/// The calendar clock (as opposed to game time). A service so tests and replays can fix it.
class WallClock {
 public:
  virtual ~WallClock();
  virtual SystemTime UtcNow() const = 0;
  /// Local time = UTC + this offset, at the given instant (DST changes it over the year).
  virtual int UtcOffsetSeconds(SystemTime at) const = 0;

  LocalDateTime LocalNow() const;
  /// Truncated to the millisecond.
  LocalDateTime ToLocal(SystemTime t) const;
  /// In a DST gap or overlap one of the candidate instants is chosen; out-of-range fields carry over
  /// and instants beyond what SystemTime holds are clamped.
  SystemTime FromLocal(const LocalDateTime& local) const;
};

/// The span of instants the game's clocks keep to, 1970 to 2199 UTC: every date the game stores
/// stays valid and round-trips inside it, and adding days or a zone offset cannot overflow.
SystemTime ClampToClockRange(SystemTime t);
/// Seconds from now that still land inside that span, whatever now is: a bound for clock moves.
inline constexpr double kLongestClockMoveSeconds = 230.0 * 365.25 * 86400.0;

/// The device clock and its time zone.
class SystemWallClock : public WallClock {
 public:
  SystemTime UtcNow() const override;
  int UtcOffsetSeconds(SystemTime at) const override;
};

/// A clock that only moves when told to; for tests, replays and the script's "clock +S" step.
class FixedWallClock : public WallClock {
 public:
  explicit FixedWallClock(SystemTime utc, int utcOffsetSeconds = 0);
  SystemTime UtcNow() const override;
  int UtcOffsetSeconds(SystemTime at) const override;

  void Set(SystemTime utc);
  /// Negative amounts move it back; non-finite ones are ignored.
  void Advance(std::chrono::duration<double> d);
  void SetOffset(int seconds);

 private:
  SystemTime utc_;
  int offsetSeconds_ = 0;
};

}  // namespace engine
