#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using SystemTime = std::chrono::system_clock::time_point;

/// Calendar fields of a local date and time (proleptic Gregorian, no zone attached).
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

/// Whether every field is in range for its calendar (month 1-12, day within the month, ...).
bool IsValid(const LocalDateTime& t);
int DaysInMonth(int year, int month);

/// Milliseconds from 1970-01-01 00:00 to the fields, taken as one continuous calendar (no zone,
/// no DST). Out-of-range fields carry over, so month 13 is January of the next year.
int64_t ToCalendarMilliseconds(const LocalDateTime& t);
LocalDateTime FromCalendarMilliseconds(int64_t milliseconds);

/// "M/d/yyyy h:mm:ss tt", e.g. "12/3/2026 2:07:05 PM" (US short date, long time).
std::string FormatGeneralDateTime(const LocalDateTime& t);
/// Reads that form, the 24-hour form "M/d/yyyy H:mm:ss", or a bare date (midnight); seconds may
/// carry a fraction. nullopt when the text does not parse or a field is out of range.
std::optional<LocalDateTime> ParseGeneralDateTime(std::string_view text);

/// "2026-12-23T14:37:25.1234567Z": UTC, seven fractional digits.
std::string FormatIsoUtc(SystemTime t);
/// Reads "YYYY-MM-DDTHH:MM:SS[.f…](Z|±HH:MM|±HHMM|±HH"); nullopt without a zone, on bad fields,
/// or when the instant is outside what SystemTime can hold.
std::optional<SystemTime> ParseIsoUtc(std::string_view text);

/// to - from in seconds, by calendar arithmetic.
double SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
/// Rounded to the millisecond; a non-finite or absurd amount returns t unchanged.
LocalDateTime AddSeconds(const LocalDateTime& t, double seconds);

}  // namespace engine
