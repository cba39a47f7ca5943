#pragma once
#include "platform/Enum.h"

namespace engine {

/// Shapes of a tween's progress: In starts slow, Out ends slow, InOut does both; Back
/// overshoots a little (before the start for In, past the end for Out).
// clang-format off
#define ENGINE_EASE_VALUES(X)                                                   \
  X(Linear, 0)                                                                  \
  X(InSine, 1) X(OutSine, 2) X(InOutSine, 3)                                    \
  X(InQuad, 4) X(OutQuad, 5) X(InOutQuad, 6)                                    \
  X(InCubic, 7) X(OutCubic, 8) X(InOutCubic, 9)                                 \
  X(InExpo, 10) X(OutExpo, 11) X(InOutExpo, 12)                                 \
  X(InBack, 13) X(OutBack, 14) X(InOutBack, 15)
// clang-format on
ENGINE_ENUM(Ease, int, ENGINE_EASE_VALUES)

/// Eased progress for linear progress t in [0, 1] (clamped): 0 at 0 and exactly 1 at 1.
double EaseValue(Ease ease, double t);

}  // namespace engine
