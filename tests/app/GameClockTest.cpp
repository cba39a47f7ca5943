#include "app/GameClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/World.h"

namespace app {
namespace {

using std::chrono::milliseconds;

// The clock's reading, in milliseconds after its start.
long long Since(const GameClock& clock) {
  return std::chrono::round<milliseconds>(clock.UtcNow() - clock.start()).count();
}

TEST(GameClock, MovesWithTheFramesRealTimeAndItsMovesOnly) {
  engine::World world;
  const engine::SystemTime start = *engine::ParseIsoUtc("2027-03-28T00:30:00Z");
  GameClock clock(world.time(), start, 3600);
  EXPECT_EQ(Since(clock), 0);
  // Paused game time does not stop it; the frames' real time moves it.
  world.time().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) world.Tick(1.0 / 60.0);
  EXPECT_EQ(Since(clock), 500);
  clock.Advance(90);
  EXPECT_EQ(Since(clock), 90'500);
  clock.Advance(-100);
  EXPECT_EQ(Since(clock), -9'500);
  clock.Advance(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Since(clock), -9'500);
  // The zone offset is the one it was given, whatever the date (a replay on another machine).
  EXPECT_EQ(clock.UtcOffsetSeconds(clock.UtcNow() + std::chrono::hours(24 * 200)), 3600);
  clock.SetOffset(7200);
  EXPECT_EQ(clock.LocalNow().hour, 2);
}

TEST(GameClock, HugeMovesStayInTheClocksRange) {
  engine::World world;
  GameClock clock(world.time(), *engine::ParseIsoUtc("2027-01-01T00:00:00Z"), 0);
  clock.Advance(1e300);
  EXPECT_LT(clock.UtcNow().time_since_epoch().count(), engine::SystemTime::max().time_since_epoch().count());
  EXPECT_EQ(clock.LocalNow().year, 2199);
  clock.Advance(-1e300);
  clock.Advance(-1e300);
  EXPECT_EQ(clock.LocalNow().year, 1970);
}

}  // namespace
}  // namespace app
