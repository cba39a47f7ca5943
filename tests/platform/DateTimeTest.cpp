/*
 * Checks the conversion of local times to and from month/day/year text, of system times to and
 * from ISO UTC text, and the calendar arithmetic between local times. Most tests run a table of
 * inputs and expected results through one function, and the round trips feed a formatter's output
 * back to its parser. The formatter carries out-of-range fields over, while the parsers return
 * nullopt for them.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// gtest finds this by argument-dependent lookup and uses it to print failed comparisons. It must
// stay in the namespace of LocalDateTime, outside the unnamed one, or it would not be found.
static void PrintTo(const LocalDateTime& t, std::ostream* out) {
  *out << t.year << '-' << t.month << '-' << t.day << ' ' << t.hour << ':' << t.minute << ':' << t.second << '.'
       << t.millisecond;
}

namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;

// Built with the standard calendar so expectations do not depend on the code under test.
SystemTime Utc(std::chrono::year_month_day date, std::chrono::nanoseconds timeOfDay = 0ns) {
  // The sum is in nanoseconds and is cast to the clock's own unit, which would cut off finer
  // digits on a coarser clock.
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(sys_days(date).time_since_epoch() + timeOfDay));
}

TEST(DateTimeTest, FormatsGeneralDateTime) {
  // Hour 0 prints as 12 AM, hour 12 as 12 PM and hour 14 as 2 PM. Milliseconds are dropped, not
  // rounded: 11:59:59.999 stays 11:59:59. The year is padded to four digits, but month, day and
  // hour are not padded.
  const std::vector<std::pair<LocalDateTime, std::string>> cases = {
      {{2026, 12, 3, 14, 7, 5}, "12/3/2026 2:07:05 PM"},
      {{2026, 1, 1, 0, 0, 0}, "1/1/2026 12:00:00 AM"},
      {{2026, 6, 15, 12, 0, 0}, "6/15/2026 12:00:00 PM"},
      {{2026, 6, 15, 23, 59, 59}, "6/15/2026 11:59:59 PM"},
      {{2026, 6, 15, 11, 59, 59, 999}, "6/15/2026 11:59:59 AM"},
      {{999, 2, 3, 1, 2, 3}, "2/3/0999 1:02:03 AM"},
      // Out-of-range fields carry over instead of printing an impossible date.
      {{2026, 13, 1, 0, 0, 0}, "1/1/2027 12:00:00 AM"},
      {{2024, 2, 30, 0, 0, 0}, "3/1/2024 12:00:00 AM"},
      {{2026, 1, 1, 0, 0, -1}, "12/31/2025 11:59:59 PM"},
  };
  for (const auto& [fields, text] : cases) EXPECT_EQ(FormatGeneralDateTime(fields), text);
}

TEST(DateTimeTest, ParsesGeneralDateTime) {
  // Without AM or PM the hour is read on the 24-hour clock, and a date alone means midnight.
  // Leading zeros, outer spaces and a lower-case marker are accepted, and the fraction .250
  // becomes 250 milliseconds.
  const std::vector<std::pair<std::string, LocalDateTime>> cases = {
      {"12/3/2026 2:07:05 PM", {2026, 12, 3, 14, 7, 5}},
      {"1/1/2026 12:00:00 AM", {2026, 1, 1, 0, 0, 0}},
      {"1/1/2026 12:30:00 PM", {2026, 1, 1, 12, 30, 0}},
      {"1/1/2026 11:59:59 PM", {2026, 1, 1, 23, 59, 59}},
      {"01/02/2026 09:05:03 am", {2026, 1, 2, 9, 5, 3}},
      {"  7/8/2026 1:02:03PM  ", {2026, 7, 8, 13, 2, 3}},
      {"3/4/2026 23:15:00", {2026, 3, 4, 23, 15, 0}},
      {"3/4/2026 0:00:00", {2026, 3, 4, 0, 0, 0}},
      {"2/29/2024 1:00:00 AM", {2024, 2, 29, 1, 0, 0}},
      {"3/4/2026 1:02:03.250 PM", {2026, 3, 4, 13, 2, 3, 250}},
      {"3/4/2026", {2026, 3, 4, 0, 0, 0}},
  };
  for (const auto& [text, expected] : cases) {
    // Comparing optionals makes a failed parse an ordinary mismatch instead of a read from an
    // empty value.
    EXPECT_EQ(ParseGeneralDateTime(text), std::optional(expected)) << '"' << text << '"';
  }
}

TEST(DateTimeTest, RejectsBadGeneralDateTimes) {
  // With a marker the hour must be 1 to 12, so 13 PM and 0 AM fail; without one, 24 fails. Seconds
  // are required once a time is given, and text after the marker is refused. February 30 is
  // rejected here although the formatter would carry it into March.
  const std::vector<std::string> cases = {
      "",
      "garbage",
      "13/1/2026 1:00:00 PM",
      "0/1/2026 1:00:00 PM",
      "2/30/2026 1:00:00 PM",
      "2/29/2026 1:00:00 AM",
      "1/0/2026 1:00:00 AM",
      "1/1/26 1:00:00 AM",
      "1/1/2026 13:00:00 PM",
      "1/1/2026 0:00:00 AM",
      "1/1/2026 24:00:00",
      "1/1/2026 1:60:00 PM",
      "1/1/2026 1:00:60 PM",
      "1/1/2026 1:00:00 XM",
      "1/1/2026 1:00:00 P",
      "1/1/2026 1:00:00 PM extra",
      "1/1/2026 1:00",
      "1/1/2026T1:00:00",
      "-1/1/2026 1:00:00 PM",
      "1/1/2026 1:00:00.",
  };
  for (const std::string& text : cases) EXPECT_EQ(ParseGeneralDateTime(text), std::nullopt) << '"' << text << '"';
}

TEST(DateTimeTest, GeneralDateTimeRoundTripsEveryHour) {
  // Milliseconds stay zero because the text does not hold them. Running through 24 hours covers
  // both meanings of 12.
  for (const LocalDateTime day : {LocalDateTime{2026, 1, 1}, LocalDateTime{2024, 2, 29}, LocalDateTime{1999, 12, 31}}) {
    for (int hour = 0; hour < 24; ++hour) {
      LocalDateTime t = day;
      t.hour = hour;
      t.minute = 7;
      t.second = 9;
      const std::string text = FormatGeneralDateTime(t);
      EXPECT_EQ(ParseGeneralDateTime(text), std::optional(t)) << text;
    }
  }
}

TEST(DateTimeTest, FormatsIsoUtcWithSevenFractionalDigits) {
  // Seven digits count steps of 100 ns, and the rest is cut off: 150 ns prints as one step. A time
  // 100 ns before the epoch falls on the last step of the previous day.
  const std::vector<std::pair<SystemTime, std::string>> cases = {
      {Utc(2026y / 12 / 23, 14h + 37min + 25s + 123456700ns), "2026-12-23T14:37:25.1234567Z"},
      {SystemTime{}, "1970-01-01T00:00:00.0000000Z"},
      {SystemTime{} - 100ns, "1969-12-31T23:59:59.9999999Z"},
      {SystemTime{} + 150ns, "1970-01-01T00:00:00.0000001Z"},
      {Utc(2000y / 2 / 29, 23h + 59min + 59s), "2000-02-29T23:59:59.0000000Z"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(FormatIsoUtc(time), text);
}

TEST(DateTimeTest, ParsesIsoUtcAndOffsets) {
  const SystemTime base = Utc(2026y / 12 / 23, 14h + 37min + 25s);
  // The offset is subtracted to get UTC: 15:37:25+01:00 is 14:37:25Z, and 00:07:25+09:30 falls on
  // the day before. Offsets may be written +hh:mm, +hhmm or +hh, and digits after the ninth are
  // ignored.
  const std::vector<std::pair<std::string, SystemTime>> cases = {
      {"2026-12-23T14:37:25.1234567Z", base + 123456700ns},
      {"2026-12-23T14:37:25Z", base},
      {"2026-12-23T15:37:25+01:00", base},
      {"2026-12-23T09:37:25-0500", base},
      {"2026-12-24T00:07:25+09:30", base},
      {"2026-12-23T16:37:25+02", base},
      {"2026-12-23t14:37:25.5z", base + 500ms},
      {"2026-12-23 14:37:25.123456789Z", base + 123456789ns},
      {"2026-12-23T14:37:25.12345678912Z", base + 123456789ns},
      {"1969-12-31T23:59:59.9999999Z", SystemTime{} - 100ns},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseIsoUtc(text), std::optional(expected)) << '"' << text << '"';
  }
}

TEST(DateTimeTest, RejectsBadIsoTexts) {
  // A zone is required, so a text without Z or offset fails, as does a cut-off offset such as +1.
  // Year 9999 is a valid date but is refused too; a 64-bit count of nanoseconds from 1970 ends in
  // 2262.
  const std::vector<std::string> cases = {
      "",
      "garbage",
      "2026-12-23T14:37:25",
      "2026-13-01T00:00:00Z",
      "2026-02-29T00:00:00Z",
      "2026-12-23T24:00:00Z",
      "2026-12-23T14:60:00Z",
      "2026-12-23T14:37:25.Z",
      "2026-12-23T14:37:25+25:00",
      "2026-12-23T14:37:25+01:",
      "2026-12-23T14:37:25+1",
      "26-12-23T14:37:25Z",
      "2026-12-23T14:37:25Zjunk",
      "2026-12-23X14:37:25Z",
      "9999-01-01T00:00:00Z",
  };
  for (const std::string& text : cases) EXPECT_EQ(ParseIsoUtc(text), std::nullopt) << '"' << text << '"';
}

TEST(DateTimeTest, IsoUtcRoundTripsToTheTick) {
  for (int64_t k = -20; k <= 20; ++k) {
    // The step is about 143 days, so the times run from 1962 to 1977 on both sides of the epoch.
    // It is a multiple of 100 ns, so seven digits lose nothing.
    const SystemTime t = SystemTime{} + std::chrono::duration_cast<SystemTime::duration>(k * 12345678901234500ns);
    const std::string text = FormatIsoUtc(t);
    EXPECT_EQ(ParseIsoUtc(text), std::optional(t)) << text;
  }
}

TEST(DateTimeTest, SecondsBetweenAndAddSecondsUseTheCalendar) {
  struct Case {
    LocalDateTime from;
    LocalDateTime to;
    double seconds;
  };
  // February 28 to March 1 is two days in 2024 but one in 2023 and 2100. The pair around New Year,
  // .500 to .250 of the next second, gives 0.75, and swapping it gives -0.75.
  const std::vector<Case> cases = {
      {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 86400.0},
      {{2023, 2, 28, 12, 0, 0}, {2023, 3, 1, 12, 0, 0}, 86400.0},
      {{2025, 12, 31, 23, 59, 59, 500}, {2026, 1, 1, 0, 0, 0, 250}, 0.75},
      {{2026, 1, 1, 0, 0, 0, 250}, {2025, 12, 31, 23, 59, 59, 500}, -0.75},
      {{1999, 12, 31, 0, 0, 0}, {2000, 12, 31, 0, 0, 0}, 366 * 86400.0},
      {{2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, 86400.0},
      {{1969, 12, 31, 23, 0, 0}, {1970, 1, 1, 1, 0, 0}, 7200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatGeneralDateTime(c.from) + " -> " + FormatGeneralDateTime(c.to));
    EXPECT_DOUBLE_EQ(SecondsBetween(c.from, c.to), c.seconds);
    // Adding the difference back must lead to the second time exactly, also for a negative one.
    EXPECT_EQ(AddSeconds(c.from, c.seconds), c.to);
  }
}

TEST(DateTimeTest, AddSecondsRoundsToMillisecondsAndIgnoresNonsense) {
  const LocalDateTime t{2026, 5, 6, 7, 8, 9, 10};
  // 0.4 ms rounds to nothing and 0.6 ms to one. Taking 11 ms from 8:09.010 borrows a second and
  // leaves 8:08.999.
  EXPECT_EQ(AddSeconds(t, 0.0004), t);
  EXPECT_EQ(AddSeconds(t, 0.0006), (LocalDateTime{2026, 5, 6, 7, 8, 9, 11}));
  EXPECT_EQ(AddSeconds(t, -0.011), (LocalDateTime{2026, 5, 6, 7, 8, 8, 999}));
  // NaN, infinity and a number too large for the calendar leave the time as it was.
  EXPECT_EQ(AddSeconds(t, NAN), t);
  EXPECT_EQ(AddSeconds(t, INFINITY), t);
  EXPECT_EQ(AddSeconds(t, 1e300), t);
}

TEST(DateTimeTest, DaysInMonthFollowsLeapYearRules) {
  struct Case {
    int year, month, days;
  };
  // Century years are leap years only when divisible by 400, hence 1900 against 2000. A month
  // outside 1 to 12 gives 0 days.
  for (const Case c : {Case{2024, 2, 29}, Case{2023, 2, 28}, Case{1900, 2, 28}, Case{2000, 2, 29}, Case{2026, 4, 30},
                       Case{2026, 12, 31}, Case{2026, 0, 0}, Case{2026, 13, 0}}) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
}

}  // namespace
}  // namespace engine
