/*
 * Checks FromChars and ToChars, which turn text into numbers and back and report a pointer and an
 * error code in the style of <charconv>. Reading is driven by tables of ReadCase rows passed to
 * CheckRead for float and for double. Writing goes through the Write helper, whose text is then
 * handed to FromChars to show that the value survives the round trip.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

struct ReadCase {
  std::string_view text;
  std::errc error;
  double value;    // what `out` holds afterwards (it starts at 7 and stays 7 on an error)
  size_t consumed; // characters read
};

// Reads one row as the given number type and compares the error, the end position and the value.
// For invalid_argument the end position is not compared.
template <class Number>
void CheckRead(const ReadCase& c) {
  SCOPED_TRACE(std::string(c.text));
  Number out = 7;
  const auto [end, error] = FromChars(c.text.data(), c.text.data() + c.text.size(), out);
  EXPECT_EQ(error, c.error);
  if (c.error != std::errc::invalid_argument) {
    EXPECT_EQ(static_cast<size_t>(end - c.text.data()), c.consumed);
  }
  if (std::isinf(c.value)) {
    EXPECT_TRUE(std::isinf(out));
  } else {
    // The expected double is narrowed first, since a float such as 0.1f differs from the double
    // 0.1.
    EXPECT_EQ(out, static_cast<Number>(c.value));
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberTextTest, ReadsFloatsAsCharconvDoes) {
  // In "-0.25e1" the exponent belongs to the number: -0.25 times 10 is -2.5, with all 7 characters
  // read. An out-of-range number is read to its end too, although the value is left alone.
  const ReadCase cases[] = {
      {"1.5", std::errc(), 1.5, 3},
      {"-0.25e1", std::errc(), -2.5, 7},
      {"3.5x", std::errc(), 3.5, 3},  // stops at the first character that is not part of it
      {"0", std::errc(), 0, 1},
      {"0.000e5", std::errc(), 0, 7},
      {"inf", std::errc(), kInf, 3},
      {"1e39", std::errc::result_out_of_range, 7, 4},  // beyond a float: out of range, left alone
      {"1e-50", std::errc::result_out_of_range, 7, 5}, // below a float's smallest: the same
      {"abc", std::errc::invalid_argument, 7, 0},
      {"", std::errc::invalid_argument, 7, 0},
      {"+1", std::errc::invalid_argument, 7, 0},  // no leading plus, as in <charconv>
  };
  for (const ReadCase& c : cases) CheckRead<float>(c);
}

TEST(NumberTextTest, ReadsDoublesWithTheirOwnRange) {
  // The first two texts are out of range for a float but fit a double, so the limits must follow
  // the type of the output variable.
  const ReadCase cases[] = {
      {"1e39", std::errc(), 1e39, 4},
      {"1e-50", std::errc(), 1e-50, 5},
      {"1e309", std::errc::result_out_of_range, 7, 5},
      {"2.2250738585072014e-308", std::errc(), 2.2250738585072014e-308, 23},
  };
  for (const ReadCase& c : cases) CheckRead<double>(c);
}

template <class Number>
std::string Write(Number value) {
  char buffer[64];
  const auto [end, error] = ToChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(error, std::errc());
  // ToChars returns the end of the text, so the string is built from the two pointers and needs no
  // terminator.
  return std::string(buffer, end);
}

TEST(NumberTextTest, WritesTheShortestTextThatReadsBack) {
  EXPECT_EQ(Write(0.1f), "0.1");
  EXPECT_EQ(Write(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(Write(2.5), "2.5");
  EXPECT_EQ(Write(100.0f), "100");
  EXPECT_EQ(Write(-0.0), "-0");
  EXPECT_EQ(Write(42), "42");
  // Includes 5e-324, the smallest positive double, where few digits are enough to name the value.
  for (const double value : {0.1, 1e-7, 123456.789, 1e22, 5e-324, -3.75}) {
    const std::string text = Write(value);
    double back = 0;
    FromChars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
  // 16777216 is 2 to the power 24, from where a float can no longer hold every whole number.
  for (const float value : {0.1f, 1e-7f, 3.4e38f, 1.17549435e-38f, 16777216.0f}) {
    const std::string text = Write(value);
    float back = 0;
    FromChars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
}

TEST(NumberTextTest, ATooSmallBufferIsAnErrorAndNotAnOverrun) {
  char buffer[8];
  // The marks behind the first four bytes show whether anything is written past the end that
  // ToChars was given.
  std::memset(buffer, '#', sizeof buffer);
  const auto [end, error] = ToChars(buffer, buffer + 4, 0.123456789);
  EXPECT_EQ(error, std::errc::value_too_large);
  EXPECT_EQ(end, buffer + 4);
  EXPECT_EQ(std::string_view(buffer + 4, 4), "####");
}

}  // namespace
}  // namespace engine
