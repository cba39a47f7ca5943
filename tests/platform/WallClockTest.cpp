/*
 * Checks the conversion between UTC instants and local calendar time on two clocks: one that moves
 * only on request and one that follows the system clock and time zone. Instants are built from a
 * calendar date plus a time of day, turned into local fields and usually back again. Tests of the
 * system clock change the TZ variable of the whole process, so their fixture saves and restores
 * it.
 */
#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// Placed outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which does not follow the implicit using-directive of an unnamed namespace.
static void PrintTo(const LocalDateTime& t, std::ostream* out) {
  *out << t.year << '-' << t.month << '-' << t.day << ' ' << t.hour << ':' << t.minute << ':' << t.second << '.'
       << t.millisecond;
}

namespace {

using namespace std::chrono_literals;

// The sum is made in nanoseconds and then cast, since system_clock may tick more coarsely and
// would not accept the finer value implicitly.
SystemTime Utc(std::chrono::year_month_day date, std::chrono::nanoseconds timeOfDay = 0ns) {
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(
      std::chrono::sys_days(date).time_since_epoch() + timeOfDay));
}

TEST(WallClockTest, FixedClockMovesOnlyWhenTold) {
  const SystemTime start = Utc(2026y / 3 / 1, 8h);
  FixedWallClock clock(start);
  EXPECT_EQ(clock.UtcNow(), start);
  clock.Advance(std::chrono::duration<double>(1.5));
  EXPECT_EQ(clock.UtcNow(), start + 1500ms);
  clock.Advance(std::chrono::duration<double>(-0.25));
  EXPECT_EQ(clock.UtcNow(), start + 1250ms);
  // NaN has no integer tick count, so the clock has to ignore it and stay where it was.
  clock.Advance(std::chrono::duration<double>(NAN));
  EXPECT_EQ(clock.UtcNow(), start + 1250ms);
  clock.Advance(24h);
  // The start of 08:00 plus 1.25 seconds of net steps plus a day gives March 2, 08:00:01.250.
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 3, 2, 8, 0, 1, 250}));
  clock.Set(start);
  EXPECT_EQ(clock.UtcNow(), start);
}

TEST(WallClockTest, LocalTimeAppliesTheOffsetAcrossDateBoundaries) {
  const SystemTime utc = Utc(2026y / 12 / 31, 23h + 30min);
  struct Case {
    int offset;
    LocalDateTime local;
  };
  // Offsets are seconds to add to UTC. 19800 is 5 h 30 min, which carries 23:30 on the last day of
  // the year to 05:00 on January 1 of the next.
  const std::vector<Case> cases = {
      {0, {2026, 12, 31, 23, 30, 0}},
      {3600, {2027, 1, 1, 0, 30, 0}},
      {-18000, {2026, 12, 31, 18, 30, 0}},
      {19800, {2027, 1, 1, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    FixedWallClock clock(utc, c.offset);
    EXPECT_EQ(clock.ToLocal(utc), c.local);
    EXPECT_EQ(clock.LocalNow(), c.local);
    EXPECT_EQ(clock.FromLocal(c.local), utc);
  }
}

TEST(WallClockTest, SetOffsetChangesLocalTimeOnly) {
  const SystemTime utc = Utc(2026y / 6 / 1, 12h);
  FixedWallClock clock(utc);
  clock.SetOffset(-3600);
  EXPECT_EQ(clock.UtcNow(), utc);
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 6, 1, 11, 0, 0}));
}

TEST(WallClockTest, ToLocalTruncatesToTheMillisecond) {
  FixedWallClock clock(SystemTime{});
  // Rounding goes toward the past, not toward zero: one nanosecond before the epoch belongs to the
  // last millisecond of 1969. After the epoch, 1999999 ns still counts as 1 ms.
  EXPECT_EQ(clock.ToLocal(SystemTime{} - 1ns), (LocalDateTime{1969, 12, 31, 23, 59, 59, 999}));
  EXPECT_EQ(clock.ToLocal(SystemTime{} + 1999999ns), (LocalDateTime{1970, 1, 1, 0, 0, 0, 1}));
}

// Sets TZ for one test (POSIX rules, so no zone database is needed) and restores it.
class SystemWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because a later setenv may invalidate the pointer. An empty optional
    // means TZ was unset, which TearDown must tell apart from an empty string.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  static void UseZone(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }

  std::optional<std::string> saved_;
};

TEST_F(SystemWallClockTest, OffsetFollowsTheZoneAndItsDaylightSaving) {
  struct Case {
    const char* zone;
    SystemTime at;
    int offset;
    LocalDateTime local;
  };
  // POSIX zone strings count hours west of UTC, so -3:30 means 12600 seconds ahead. The EST5EDT
  // rule starts daylight saving on the second Sunday of March and ends it on the first Sunday of
  // November, hence -18000 in January and -14400 in July.
  const std::vector<Case> cases = {
      {"UTC0", Utc(2026y / 1 / 15, 12h), 0, {2026, 1, 15, 12, 0, 0}},
      {"<+0330>-3:30", Utc(2026y / 1 / 15, 22h), 12600, {2026, 1, 16, 1, 30, 0}},
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2026y / 1 / 15, 12h), -18000, {2026, 1, 15, 7, 0, 0}},
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2026y / 7 / 15, 12h), -14400, {2026, 7, 15, 8, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    UseZone(c.zone);
    SystemWallClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(c.at), c.offset);
    EXPECT_EQ(clock.ToLocal(c.at), c.local);
    EXPECT_EQ(clock.FromLocal(c.local), c.at);
  }
}

TEST_F(SystemWallClockTest, UtcNowIsTheSystemClock) {
  SystemWallClock clock;
  const SystemTime before = std::chrono::system_clock::now();
  // Read between two direct readings, so the check needs no tolerance for elapsed time.
  const SystemTime now = clock.UtcNow();
  const SystemTime after = std::chrono::system_clock::now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

// Instants outside the span the game stores would wrap or print as impossible dates.
TEST(WallClockTest, ClockRangeKeepsInstantsBetween1970And2199) {
  const SystemTime inside = Utc(2027y / 1 / 1);
  EXPECT_EQ(ClampToClockRange(inside), inside);
  EXPECT_EQ(ClampToClockRange(SystemTime{} - 24h), SystemTime{});
  // The largest representable instant is clamped to the last millisecond of 2199, still a valid
  // date to print.
  FixedWallClock clock(ClampToClockRange(SystemTime::max()));
  EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2199, 12, 31, 23, 59, 59, 999}));
}

}  // namespace
}  // namespace engine
