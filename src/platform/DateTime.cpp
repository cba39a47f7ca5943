/*
 * Converts dates and times between calendar fields, a running millisecond count and two text
 * forms. ToCalendarMilliseconds and FromCalendarMilliseconds are the hub: the arithmetic, both
 * formatters and the ISO parser go through them, and they rest on the day counts of DaysFromCivil
 * and CivilFromDays. Parsing runs a Reader forward over the text, fills the fields and ends with
 * IsValid, so bad syntax and an impossible date both give nullopt.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;
// Keeps the millisecond arithmetic of wild inputs far from int64 overflow.
constexpr int64_t kYearLimit = 1'000'000;

// Rounds toward minus infinity, where plain division rounds toward zero, so moments before 1970
// land in the right day. FloorDiv(-1, 86400000) is -1 and FloorMod gives 86399999, the last
// millisecond of the day before. Divisors here are positive, which keeps FloorMod in 0 to b - 1.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 of a valid Gregorian date (era-based, exact for any year).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so the leap day falls at the end of a year and no month offset
  // depends on it. January and February belong to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Turns March into 0 and February into 11; (153 * index + 2) / 5 is then the number of days
  // before that month: April gives 31, May gives 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080; 4 * 146097 + 135080 is 719468, so subtracting
  // that makes this date day 0.
  return era * 146097 + doe - 719468;
}

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

constexpr CivilDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes off the leap days already passed, so the last day of a leap year does not spill into the
  // next. Day 0 has doe 135080, and (135080 - 92 + 3 - 0) / 365 is 369.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// A small forward reader over the text being parsed.
class Reader {
 public:
  // Trims white space from both ends, so AtEnd after the last token means the whole text was used.
  // The reader keeps a view, so the text must outlive it.
  explicit Reader(std::string_view text) : text_(text) {
    while (!text_.empty() && std::isspace(static_cast<unsigned char>(text_.front()))) text_.remove_prefix(1);
    while (!text_.empty() && std::isspace(static_cast<unsigned char>(text_.back()))) text_.remove_suffix(1);
  }

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  bool Char(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }

  bool CharIgnoreCase(char c) {
    if (std::tolower(static_cast<unsigned char>(Peek())) != std::tolower(static_cast<unsigned char>(c))) return false;
    ++pos_;
    return true;
  }

  size_t Spaces() {
    size_t count = 0;
    while (Peek() == ' ' || Peek() == '\t') {
      ++pos_;
      ++count;
    }
    return count;
  }

  // Reads between minDigits and maxDigits decimal digits.
  bool Number(int minDigits, int maxDigits, int& out) {
    int digits = 0;
    int value = 0;
    while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++digits;
    }
    // The value is stored even when too few digits were read, so callers must look at the result
    // first. Reading stops at maxDigits, and a longer run of digits then fails at whatever the
    // caller expects next.
    out = value;
    return digits >= minDigits;
  }

  // Reads a fraction's digits (at least one) as nanoseconds; digits past the ninth are dropped.
  bool Fraction(int64_t& nanoseconds) {
    int digits = 0;
    int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      if (digits < 9) value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++digits;
    }
    if (digits == 0) return false;
    for (int i = digits; i < 9; ++i) value *= 10;
    nanoseconds = value;
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool ValidTime(int hour, int minute, int second) {
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool IsValid(const LocalDateTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) &&
         ValidTime(t.hour, t.minute, t.second) && t.millisecond >= 0 && t.millisecond <= 999;
}

int64_t ToCalendarMilliseconds(const LocalDateTime& t) {
  const int64_t monthIndex = static_cast<int64_t>(t.month) - 1;
  // Month 13 of 2025 has index 12, which carries one year and leaves month 1 of 2026; month 0 has
  // index -1 and becomes December of the year before. The clamp comes after the carry, so it
  // bounds the year really used.
  const int64_t year = std::clamp<int64_t>(t.year + FloorDiv(monthIndex, 12), -kYearLimit, kYearLimit);
  const int64_t month = FloorMod(monthIndex, 12) + 1;
  // The day is a plain offset from the first of the month, so day 0 is the last day of the month
  // before and 32 January is 1 February.
  const int64_t days = DaysFromCivil(year, month, 1) + (static_cast<int64_t>(t.day) - 1);
  const int64_t seconds =
      (static_cast<int64_t>(t.hour) * 60 + static_cast<int64_t>(t.minute)) * 60 + static_cast<int64_t>(t.second);
  return days * kMsPerDay + seconds * 1000 + t.millisecond;
}

LocalDateTime FromCalendarMilliseconds(int64_t milliseconds) {
  const int64_t days = FloorDiv(milliseconds, kMsPerDay);
  const int64_t rest = FloorMod(milliseconds, kMsPerDay);
  const CivilDate date = CivilFromDays(days);
  LocalDateTime t;
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  t.hour = static_cast<int>(rest / 3'600'000);
  t.minute = static_cast<int>(rest / 60'000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

std::string FormatGeneralDateTime(const LocalDateTime& input) {
  const LocalDateTime t = FromCalendarMilliseconds(ToCalendarMilliseconds(input));
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute,
                t.second, t.hour < 12 ? "AM" : "PM");
  return buffer;
}

std::optional<LocalDateTime> ParseGeneralDateTime(std::string_view text) {
  Reader in(text);
  LocalDateTime t;
  if (!in.Number(1, 2, t.month) || !in.Char('/') || !in.Number(1, 2, t.day) || !in.Char('/') ||
      !in.Number(4, 4, t.year)) {
    return std::nullopt;
  }
  t.hour = t.minute = t.second = t.millisecond = 0;
  if (!in.AtEnd()) {
    if (in.Spaces() == 0) return std::nullopt;
    if (!in.Number(1, 2, t.hour) || !in.Char(':') || !in.Number(1, 2, t.minute) || !in.Char(':') ||
        !in.Number(1, 2, t.second)) {
      return std::nullopt;
    }
    if (in.Char('.')) {
      int64_t nanoseconds = 0;
      if (!in.Fraction(nanoseconds)) return std::nullopt;
      t.millisecond = static_cast<int>(nanoseconds / 1'000'000);
    }
    in.Spaces();
    if (!in.AtEnd()) {
      bool pm = false;
      if (in.CharIgnoreCase('P')) {
        pm = true;
      } else if (!in.CharIgnoreCase('A')) {
        return std::nullopt;
      }
      if (!in.CharIgnoreCase('M') || !in.AtEnd()) return std::nullopt;
      // With a suffix the hour must be 1 to 12; without one, IsValid below lets 0 to 23 through.
      // The remainder then maps 12 AM to 0 and 12 PM to 12.
      if (t.hour < 1 || t.hour > 12) return std::nullopt;
      t.hour = t.hour % 12 + (pm ? 12 : 0);
    }
  }
  if (!IsValid(t)) return std::nullopt;
  return t;
}

std::string FormatIsoUtc(SystemTime t) {
  // Floors, so one tick before 1970 is -1, which splits into second -1 and fraction 9999999 and
  // prints as 1969-12-31T23:59:59.9999999Z.
  const int64_t ticks = std::chrono::floor<Ticks>(t.time_since_epoch()).count();
  constexpr int64_t kTicksPerSecond = 10'000'000;
  const int64_t seconds = FloorDiv(ticks, kTicksPerSecond);
  const int64_t fraction = FloorMod(ticks, kTicksPerSecond);
  const LocalDateTime f = FromCalendarMilliseconds(seconds * 1000);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", f.year, f.month, f.day, f.hour,
                f.minute, f.second, static_cast<long long>(fraction));
  return buffer;
}

std::optional<SystemTime> ParseIsoUtc(std::string_view text) {
  Reader in(text);
  LocalDateTime f;
  if (!in.Number(4, 4, f.year) || !in.Char('-') || !in.Number(2, 2, f.month) || !in.Char('-') ||
      !in.Number(2, 2, f.day)) {
    return std::nullopt;
  }
  if (!in.CharIgnoreCase('T') && !in.Char(' ')) return std::nullopt;
  if (!in.Number(2, 2, f.hour) || !in.Char(':') || !in.Number(2, 2, f.minute) || !in.Char(':') ||
      !in.Number(2, 2, f.second)) {
    return std::nullopt;
  }
  f.millisecond = 0;
  int64_t nanoseconds = 0;
  if ((in.Char('.') || in.Char(',')) && !in.Fraction(nanoseconds)) return std::nullopt;

  int offsetSeconds = 0;
  if (!in.CharIgnoreCase('Z')) {
    const bool plus = in.Char('+');
    if (!plus && !in.Char('-')) return std::nullopt;
    int hours = 0;
    int minutes = 0;
    if (!in.Number(2, 2, hours)) return std::nullopt;
    if (!in.AtEnd()) {
      in.Char(':');
      if (!in.Number(2, 2, minutes)) return std::nullopt;
    }
    if (hours > 23 || minutes > 59) return std::nullopt;
    offsetSeconds = (plus ? 1 : -1) * (hours * 3600 + minutes * 60);
  }
  if (!in.AtEnd() || !IsValid(f)) return std::nullopt;

  // Local time minus its offset is UTC: 14:00:00 at +02:00 gives 12:00:00. The division is exact
  // because the millisecond field is 0 here.
  const int64_t seconds = ToCalendarMilliseconds(f) / 1000 - offsetSeconds;
  using std::chrono::duration_cast;
  // One second is kept free at the top for the fraction added below, which is less than a second,
  // so the sum cannot overflow.
  const int64_t limit = duration_cast<std::chrono::seconds>(SystemTime::duration::max()).count() - 1;
  if (seconds > limit || seconds < -limit) return std::nullopt;
  return SystemTime(duration_cast<SystemTime::duration>(std::chrono::seconds(seconds) +
                                                        std::chrono::nanoseconds(nanoseconds)));
}

double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return static_cast<double>(ToCalendarMilliseconds(to) - ToCalendarMilliseconds(from)) / 1000.0;
}

LocalDateTime AddSeconds(const LocalDateTime& t, double seconds) {
  // About 300,000 years: beyond any real use and still far from overflow.
  constexpr double kLimit = 1e13;
  // Tested before rounding, because llround gives no dependable result for a NaN, an infinity or a
  // value too large for its type.
  if (!std::isfinite(seconds) || std::abs(seconds) > kLimit) return t;
  return FromCalendarMilliseconds(ToCalendarMilliseconds(t) + std::llround(seconds * 1000.0));
}

}  // namespace engine
