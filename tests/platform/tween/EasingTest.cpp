/*
 * Calls EaseValue with no tween or world around it, checking the ends of the enumerated eases,
 * sample points on single curves, and the overshoot of the two Back curves.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Easing.h"

namespace engine {
namespace {

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (const auto& e : EnumValues<Ease>()) {
    // The ends are compared exactly, not within a tolerance, so a tween that finishes at t = 1 can
    // land on its end value without rounding error.
    EXPECT_EQ(EaseValue(e.value, 0), 0.0) << e.name;
    EXPECT_EQ(EaseValue(e.value, 1), 1.0) << e.name;
    EXPECT_EQ(EaseValue(e.value, -3), 0.0) << e.name << " clamps below";
    EXPECT_EQ(EaseValue(e.value, 7), 1.0) << e.name << " clamps above";
  }
}

TEST(EasingTest, CurvesHaveTheirShape) {
  struct Row {
    Ease ease;
    double t, expected;
  };
  // For example InExpo at 0.5 is 2^(10 * 0.5 - 10) = 1/32, and InOutCubic at 0.75 is 1 - 4 *
  // 0.25^3 = 0.9375.
  for (const Row& row :
       {Row{Ease::Linear, 0.25, 0.25}, Row{Ease::InQuad, 0.5, 0.25}, Row{Ease::OutQuad, 0.5, 0.75},
        Row{Ease::InOutQuad, 0.25, 0.125}, Row{Ease::InOutQuad, 0.5, 0.5}, Row{Ease::InCubic, 0.5, 0.125},
        Row{Ease::OutCubic, 0.5, 0.875}, Row{Ease::InOutSine, 0.5, 0.5}, Row{Ease::OutSine, 1.0 / 3, 0.5},
        Row{Ease::InExpo, 0.5, 1.0 / 32}, Row{Ease::InOutCubic, 0.75, 0.9375}})
    EXPECT_NEAR(EaseValue(row.ease, row.t), row.expected, 1e-12) << EnumName(row.ease) << " at " << row.t;
}

TEST(EasingTest, BackOvershootsOnItsSideOnly) {
  double lowest = 0, highest = 0;
  for (int i = 1; i < 100; ++i) {
    lowest = std::min(lowest, EaseValue(Ease::InBack, i / 100.0));
    highest = std::max(highest, EaseValue(Ease::OutBack, i / 100.0));
  }
  EXPECT_LT(lowest, -0.05) << "InBack dips below the start";
  EXPECT_GT(highest, 1.05) << "OutBack passes the end";
}

}  // namespace
}  // namespace engine
