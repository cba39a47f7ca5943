/*
 * Ticks a World with chosen real durations and checks the clocks that its Time reports. The first
 * test follows the frame clocks through time scaling, capping and bad input; the second uses a
 * component to read the clocks from inside FixedUpdate, where they show the fixed step instead of
 * the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/World.h"

namespace engine {
namespace {

struct FrameCase {
  double realSeconds;
  double timeScale;
  double deltaTime, unscaledDeltaTime;
  double time, unscaledTime, realtime;  // totals after the frame
};

TEST(TimeTest, ClocksAdvanceByScaledUnscaledAndRealTime) {
  World world;
  const Time& t = world.time();
  // Read from the engine, so the table stays right if the default cap changes.
  const double cap = t.maximumDeltaTime();
  const std::vector<FrameCase> frames = {
      {0.02, 1, 0.02, 0.02, 0.02, 0.02, 0.02},
      {0.02, 0.5, 0.01, 0.02, 0.03, 0.04, 0.04},
      {0.02, 0, 0, 0.02, 0.03, 0.06, 0.06},
      {0.02, -3, 0, 0.02, 0.03, 0.08, 0.08},  // a negative scale is a pause
      {2.0, 1, cap, cap, 0.03 + cap, 0.08 + cap, 2.08},  // a stall is capped, except in real time
      {-1, 1, 0, 0, 0.03 + cap, 0.08 + cap, 2.08},
      {0.04, 2, 0.08, 0.04, 0.11 + cap, 0.12 + cap, 2.12},
  };
  // Frames share one world and their totals add up, so rows can't be reordered. In the last, 0.04
  // s at scale 2 adds 0.08 to time but 0.04 to unscaledTime.
  for (size_t i = 0; i < frames.size(); ++i) {
    const FrameCase& f = frames[i];
    SCOPED_TRACE(testing::Message() << "frame " << i + 1);
    world.time().SetTimeScale(f.timeScale);
    world.Tick(f.realSeconds);
    EXPECT_EQ(t.frameCount(), i + 1);
    EXPECT_NEAR(t.deltaTime(), f.deltaTime, 1e-12);
    EXPECT_NEAR(t.unscaledDeltaTime(), f.unscaledDeltaTime, 1e-12);
    EXPECT_NEAR(t.time(), f.time, 1e-9);
    EXPECT_NEAR(t.unscaledTime(), f.unscaledTime, 1e-9);
    EXPECT_NEAR(t.realtimeSinceStartup(), f.realtime, 1e-9);
    EXPECT_FALSE(t.inFixedTimeStep());
  }
}

// Notes the clocks as a fixed step sees them.
class StepWatcher : public Component {
 public:
  struct Seen {
    double time, deltaTime;
    bool inFixedStep;
  };
  void FixedUpdate() override {
    const Time& t = world().time();
    seen.push_back({t.time(), t.deltaTime(), t.inFixedTimeStep()});
  }
  std::vector<Seen> seen;
};

TEST(TimeTest, FixedStepsSeeTheFixedClock) {
  World world;
  auto* watcher = world.CreateGameObject("Watcher")->AddComponent<StepWatcher>();
  // Zero and negative steps are ignored and leave the default in place.
  world.time().SetFixedDeltaTime(0);
  world.time().SetFixedDeltaTime(-1);
  EXPECT_DOUBLE_EQ(world.time().fixedDeltaTime(), Time::kDefaultFixedDeltaTime);
  world.time().SetFixedDeltaTime(0.01);
  world.Tick(0.03);
  ASSERT_EQ(watcher->seen.size(), 3u);
  for (size_t i = 0; i < watcher->seen.size(); ++i) {
    EXPECT_NEAR(watcher->seen[i].time, 0.01 * static_cast<double>(i + 1), 1e-9);
    EXPECT_DOUBLE_EQ(watcher->seen[i].deltaTime, 0.01);
    EXPECT_TRUE(watcher->seen[i].inFixedStep);
  }
  EXPECT_NEAR(world.time().fixedTime(), 0.03, 1e-9);
  // After the three steps of 0.01, deltaTime is back to the frame's own 0.03.
  EXPECT_DOUBLE_EQ(world.time().deltaTime(), 0.03);
}

}  // namespace
}  // namespace engine
