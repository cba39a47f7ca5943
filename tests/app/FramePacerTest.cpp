#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

TEST(FramePacer, KeepsToRealTimeAtAnyDisplayRate) {
  struct Case {
    double displayHz;
    int mostAtOnce;  // game frames a single drawn frame runs at most
  };
  for (const Case c : {Case{60, 1}, Case{30, 2}, Case{144, 1}, Case{59.94, 1}, Case{24, 3}}) {
    FramePacer pacer(1.0 / 60.0);
    int frames = 0, most = 0;
    const int drawn = static_cast<int>(std::lround(c.displayHz * 10));
    for (int i = 0; i < drawn; ++i) {
      const int owed = pacer.Owed(1.0 / c.displayHz);
      frames += owed;
      most = std::max(most, owed);
    }
    // Ten seconds of display time are ten seconds of game frames, give or take the one in progress.
    EXPECT_NEAR(frames, 600, 1) << c.displayHz << " Hz";
    EXPECT_EQ(most, c.mostAtOnce) << c.displayHz << " Hz";
  }
}

TEST(FramePacer, DropsAStallAndIgnoresTimeGoingBack) {
  FramePacer pacer(0.02);
  EXPECT_EQ(pacer.Owed(5.0), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(pacer.Owed(0.0), 0);  // nothing left owed from the stall
  EXPECT_EQ(pacer.Owed(-1.0), 0);
  EXPECT_EQ(pacer.Owed(std::nan("")), 0);
  EXPECT_EQ(pacer.Owed(0.01), 0);
  EXPECT_EQ(pacer.Owed(0.01), 1);  // two halves make one frame
}

}  // namespace
}  // namespace app
