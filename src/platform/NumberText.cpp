#include "platform/NumberText.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>

#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace engine {

namespace {

// Whether the digits before the exponent are all zeros.
bool ZeroMantissa(const char* first, const char* last) {
  for (const char* c = first; c != last && *c != 'e' && *c != 'E'; ++c)
    if (*c >= '1' && *c <= '9') return false;
  return true;
}

// As <charconv> does: a number beyond the type's range, or so small it reads as zero, is out of
// range and leaves `out` as it was.
template <class Number>
std::from_chars_result Read(const char* first, const char* last, Number& out) {
  Number value{};
  const fast_float::from_chars_result result = fast_float::from_chars(first, last, value);
  if (result.ec != std::errc()) return {result.ptr, result.ec};
  // "inf" and "infinity" are infinite by name, not by overflow.
  const bool named = std::any_of(first, result.ptr, [](char c) { return c == 'i' || c == 'I'; });
  if ((std::isinf(value) && !named) || (value == 0 && !ZeroMantissa(first, result.ptr)))
    return {result.ptr, std::errc::result_out_of_range};
  out = value;
  return {result.ptr, std::errc()};
}

template <class Number>
std::to_chars_result Write(char* first, char* last, Number value) {
  const auto room = static_cast<size_t>(last - first);
  const auto result = fmt::format_to_n(first, room, "{}", value);
  if (result.size > room) return {last, std::errc::value_too_large};
  return {result.out, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& out) { return Read(first, last, out); }
std::from_chars_result FromChars(const char* first, const char* last, double& out) { return Read(first, last, out); }
std::to_chars_result ToChars(char* first, char* last, float value) { return Write(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, double value) { return Write(first, last, value); }

}  // namespace engine
