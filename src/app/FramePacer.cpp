#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace app {

int FramePacer::Owed(double realSeconds) {
  if (!(realSeconds > 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  owed_ = std::min(owed_ + realSeconds, kMostFramesAtOnce * frameSeconds_);
  // A hair of slack, so 1/60 s of display time runs its 1/60 s game frame despite rounding.
  const int frames = static_cast<int>(std::floor((owed_ + 1e-9) / frameSeconds_));
  owed_ = std::max(0.0, owed_ - frames * frameSeconds_);
  return frames;
}

}  // namespace app
