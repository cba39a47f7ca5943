/*
 * Maps linear progress to eased progress. EaseValue settles both ends and bad input itself, so Raw
 * only sees t strictly between 0 and 1 and the curves need not be exact at their ends.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Overshoot of the Back curves: about 10% past the end.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

double Raw(Ease ease, double t) {
  using std::numbers::pi;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The two halves mirror each other around 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
      return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InExpo:
      // The power alone would give 2^-10, about 0.001, at t = 0.
      return t == 0 ? 0 : std::pow(2, 10 * t - 10);
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InBack:
      // The negative square term wins early on, so the value dips below 0: t = 0.5 gives about
      // -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                     : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
  }
  // Reached by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace

double EaseValue(Ease ease, double t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  return Raw(ease, t);
}

}  // namespace engine
