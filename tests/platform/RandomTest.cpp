/*
 * Checks the random generator against a known sequence, then its ranges by drawing many values.
 * Integer ranges leave out their maximum, float ranges may reach it, and empty or reversed ranges
 * return the minimum. Seeds are fixed, so even the statistical checks give the same result on
 * every run.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, MatchesThePublishedPcg32Sequence) {
  // The reference generator's demo output for seed 42 on stream 54.
  Random random(42);
  const std::array<uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (uint32_t value : expected) EXPECT_EQ(random.NextU32(), value);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  // Mixes integer, float and unit draws, so that the sequences must agree across all three kinds
  // of call.
  auto draw = [](Random& r) {
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(r.Range(-100, 100));
      values.push_back(r.Range(-1.0f, 1.0f));
      values.push_back(r.Value());
    }
    return values;
  };
  Random a(1234);
  Random b(1234);
  const auto first = draw(a);
  EXPECT_EQ(first, draw(b));
  // Seeding again must bring back the starting state, although 150 values have been drawn since.
  a.Seed(1234);
  EXPECT_EQ(first, draw(a));
  Random other(1235);
  EXPECT_NE(first, draw(other));
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
  struct Case {
    int min;
    int max;
  };
  for (const Case c : {Case{0, 10}, Case{-5, 5}, Case{-10, -3}, Case{0, 1}, Case{7, 9}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
    Random random(99);
    // One slot per value; the excluded maximum gets none, so [-5, 5) has 10 slots and -3 lands in
    // slot 2.
    std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++hits[static_cast<size_t>(v - c.min)];
    }
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_GT(hits[i], 0) << "value " << c.min + static_cast<int>(i);
  }
}

TEST(RandomTest, DegenerateIntegerRangesReturnMin) {
  Random random(5);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 4), 5);
  EXPECT_EQ(random.Range(-3, -8), -3);
  // A span of one value leaves only INT_MIN to return.
  EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
}

TEST(RandomTest, FullIntegerRangeNeverReachesMax) {
  Random random(8);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 10000; ++i) {
    // This span is 2^32 - 1, which does not fit in an int, so it has to be computed in a wider or
    // unsigned type.
    const int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_NE(v, INT_MAX);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, IntegerRangeIsUnbiasedWhenTheSpanDoesNotDivideTheGenerator) {
  // A span of 3 * 2^30: reducing by modulo would put half of all draws in the first third.
  Random random(2024);
  constexpr int kDraws = 30000;
  std::array<int, 3> thirds{};
  for (int i = 0; i < kDraws; ++i) {
    const int v = random.Range(INT_MIN, 1 << 30);
    // Widened to 64 bits because subtracting INT_MIN from a value of 0 or more overflows an int.
    // Shifting by 30 gives the third: a value of 0 becomes 2^31 and lands in slot 2.
    ++thirds[static_cast<size_t>((static_cast<int64_t>(v) - INT_MIN) >> 30)];
  }
  // Each third should get 10000 draws, give or take 1000; the modulo method would put about 15000
  // in the first.
  for (int count : thirds) EXPECT_NEAR(count, kDraws / 3, kDraws / 30);
}

TEST(RandomTest, FloatRangeStaysWithinInclusiveBounds) {
  struct Case {
    float min;
    float max;
  };
  // The cases include a very wide span and one so narrow that only about a hundred floats fit in
  // it, where rounding can land on the maximum.
  for (const Case c : {Case{0.0f, 1.0f}, Case{-2.5f, -0.5f}, Case{-1e30f, 1e30f}, Case{10.0f, 10.0001f}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
    Random random(3);
    // Each starts at the opposite bound, so the first draw replaces both.
    float lowest = c.max;
    float highest = c.min;
    for (int i = 0; i < 5000; ++i) {
      const float v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    // The draws spread over the range rather than clinging to one end.
    const double span = static_cast<double>(c.max) - c.min;
    EXPECT_LT(lowest, c.min + span * 0.01);
    EXPECT_GT(highest, c.max - span * 0.01);
  }
}

TEST(RandomTest, EmptyOrInvalidFloatRangesReturnMin) {
  Random random(4);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(random.Range(3.0f, 1.0f), 3.0f);
  // Comparisons with NaN are false, so a plain check for max <= min would let this one through.
  EXPECT_EQ(random.Range(1.0f, NAN), 1.0f);
}

TEST(RandomTest, ValueIsWithinUnitIntervalWithMeanOneHalf) {
  Random random(11);
  double sum = 0.0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  // The mean of 20000 uniform draws has a standard error near 0.002, so this allows about five of
  // them.
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
}  // namespace engine
