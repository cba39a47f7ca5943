/*
 * Converts between UTC instants and local calendar time, and supplies two clocks to do it with:
 * the device's own and one that moves only on command. The conversions ask a clock just for UtcNow
 * and UtcOffsetSeconds, so both clocks share the same arithmetic. It works in whole milliseconds
 * and limits the result before turning it back into a SystemTime.
 */
#include "platform/WallClock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace engine {

namespace {

using std::chrono::milliseconds;

// One day inside the representable range, so adding a zone offset cannot overflow.
int64_t MillisecondLimit() {
  return std::chrono::duration_cast<milliseconds>(SystemTime::duration::max()).count() - 86'400'000;
}

// Limits before converting: SystemTime may tick finer than a millisecond, and the multiplication
// in the cast could overflow for larger values.
SystemTime FromMilliseconds(int64_t ms) {
  const int64_t limit = MillisecondLimit();
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(milliseconds(std::clamp(ms, -limit, limit))));
}

// Rounds down rather than toward zero, so half a millisecond before 1970 gives -1, not 0.
int64_t ToMilliseconds(SystemTime t) { return std::chrono::floor<milliseconds>(t.time_since_epoch()).count(); }

}  // namespace

SystemTime ClampToClockRange(SystemTime t) {
  using namespace std::chrono;
  static const SystemTime kEarliest{};
  // One millisecond before 2200 begins, so the latest date still falls in 2199.
  static const SystemTime kLatest = SystemTime(duration_cast<SystemTime::duration>(
      sys_days(year{2200} / January / 1).time_since_epoch() - milliseconds(1)));
  return std::clamp(t, kEarliest, kLatest);
}

WallClock::~WallClock() = default;

LocalDateTime WallClock::LocalNow() const { return ToLocal(UtcNow()); }

LocalDateTime WallClock::ToLocal(SystemTime t) const {
  return FromCalendarMilliseconds(ToMilliseconds(t) + static_cast<int64_t>(UtcOffsetSeconds(t)) * 1000);
}

SystemTime WallClock::FromLocal(const LocalDateTime& local) const {
  const int64_t localMs = ToCalendarMilliseconds(local);
  // The offset depends on the instant being sought: guess with the offset at "local as UTC",
  // then correct once with the offset at the guess.
  const int64_t guess = localMs - static_cast<int64_t>(UtcOffsetSeconds(FromMilliseconds(localMs))) * 1000;
  return FromMilliseconds(localMs - static_cast<int64_t>(UtcOffsetSeconds(FromMilliseconds(guess))) * 1000);
}

SystemTime SystemWallClock::UtcNow() const { return std::chrono::system_clock::now(); }

int SystemWallClock::UtcOffsetSeconds(SystemTime at) const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(at));
  std::tm local{};
  // When the zone lookup fails, local time falls back to UTC.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

FixedWallClock::FixedWallClock(SystemTime utc, int utcOffsetSeconds) : utc_(utc), offsetSeconds_(utcOffsetSeconds) {}

SystemTime FixedWallClock::UtcNow() const { return utc_; }

int FixedWallClock::UtcOffsetSeconds(SystemTime) const { return offsetSeconds_; }

void FixedWallClock::Set(SystemTime utc) { utc_ = utc; }

void FixedWallClock::Advance(std::chrono::duration<double> d) {
  if (!std::isfinite(d.count())) return;
  const int64_t now = ToMilliseconds(utc_);
  // Compared as a double, because a huge but finite d would overflow an integer sum.
  const double targetMs = static_cast<double>(now) + d.count() * 1000.0;
  const auto limit = static_cast<double>(MillisecondLimit());
  if (targetMs > limit || targetMs < -limit) {
    utc_ = FromMilliseconds(targetMs > 0 ? MillisecondLimit() : -MillisecondLimit());
    return;
  }
  // Adds d itself, not targetMs, which keeps the part of utc_ below a millisecond.
  utc_ += std::chrono::round<SystemTime::duration>(d);
}

void FixedWallClock::SetOffset(int seconds) { offsetSeconds_ = seconds; }

}  // namespace engine
