#pragma once
// Numbers to and from text, the same on every platform: integers through <charconv>, floating
// point through fast_float (reading) and {fmt} (the shortest text that reads back the same), as
// not every standard library has <charconv>'s floating-point forms.
#include <charconv>
#include <concepts>

namespace engine {

template <std::integral Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& out) {
  return std::from_chars(first, last, out);
}
std::from_chars_result FromChars(const char* first, const char* last, float& out);
std::from_chars_result FromChars(const char* first, const char* last, double& out);

template <std::integral Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);

}  // namespace engine
