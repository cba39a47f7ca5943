/*
 * Runs the house ad SDK through loading, showing, countdown and closing, with time moved only by
 * fixed world ticks of 0.02 s. The SDK answers on its own worker thread, and the fixture wraps the
 * recorder's callbacks so that they arrive on the main thread during a tick. A test therefore
 * ticks once more after an SDK step before it reads the recorded lines.
 */
#include "platform/services/ads/HouseAdsSdk.h"

#include <gtest/gtest.h>

#include <thread>

#include "AdRecorder.h"
#include "platform/World.h"
#include "platform/services/ads/MainThreadAdCallbacks.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class HouseAdsSdkTest : public ::testing::Test {
 protected:
  HouseAdsSdkTest() : sdk(world, Options()) {
    sdk.SetCallbacks(OnMainThread(world.mainThread(), main.Callbacks()));
  }
  static HouseAdsSdk::Options Options() {
    HouseAdsSdk::Options o;
    // At 0.02 s a tick, loading takes 25 ticks and the countdown 50.
    o.loadSeconds = 0.5;
    o.countdownSeconds = 1;
    o.reward = {"coins", 50};
    return o;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.02);
  }

  World world;
  HouseAdsSdk sdk;
  ads_testing::AdRecorder main;  // what reaches the main thread
};

TEST_F(HouseAdsSdkTest, InitialisesWithItsAdapterReadyOnTheWorkerThread) {
  std::thread::id answeredOn;
  AdapterStates states;
  // This callback is passed without the OnMainThread wrapper, so it runs on the worker thread,
  // unlike the recorder's.
  sdk.Initialize([&](const AdapterStates& s) {
    answeredOn = std::this_thread::get_id();
    states = s;
  });
  Ticks(10);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_TRUE(states[HouseAdsSdk::kAdapterName].ready);
  EXPECT_EQ(answeredOn, sdk.workerThread());
  EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(HouseAdsSdkTest, GrantsTheRewardOnlyAfterTheCountdownThenCloses) {
  sdk.LoadRewarded("house-unit");
  Ticks(24);  // 0.48 s
  EXPECT_FALSE(sdk.CanShow());
  Ticks(2);
  EXPECT_TRUE(sdk.CanShow());
  Ticks(1);
  EXPECT_EQ(main.Lines(), Lines{"loaded"});

  sdk.ShowRewarded();
  EXPECT_TRUE(sdk.card().visible);
  EXPECT_DOUBLE_EQ(sdk.card().secondsLeft, 1);
  EXPECT_FALSE(sdk.CanShow());
  Ticks(2);
  EXPECT_EQ(main.Lines(), (Lines{"loaded", "opened"}));
  // With the 2 ticks above this makes 49, or 0.98 s of the 1 s countdown, so the card must still
  // be up with no reward given.
  Ticks(47);  // 0.98 s on screen
  EXPECT_TRUE(sdk.card().visible);
  EXPECT_NEAR(sdk.card().secondsLeft, 0.02, 1e-9);
  EXPECT_EQ(main.Lines().size(), 2u);

  // The 50th tick ends the countdown and hides the card; the reward and close lines reach the
  // recorder in the tick after it.
  Ticks(1);
  EXPECT_FALSE(sdk.card().visible);
  Ticks(1);
  EXPECT_EQ(main.Lines(), (Lines{"loaded", "opened", "rewarded coins 50", "closed"}));
  for (const auto& id : main.Threads()) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_FALSE(sdk.CanShow());
}

TEST_F(HouseAdsSdkTest, TheCountdownRunsWhileTheGameIsPaused) {
  // A time scale of 0 stops scaled game time, so loading and countdown can only finish if they run
  // on unscaled time.
  world.time().SetTimeScale(0);
  sdk.LoadRewarded("u");
  Ticks(30);
  sdk.ShowRewarded();
  Ticks(53);
  EXPECT_EQ(main.Lines(), (Lines{"loaded", "opened", "rewarded coins 50", "closed"}));
}

TEST_F(HouseAdsSdkTest, ShowingWithoutALoadedAdFailsAndClosingEarlyGivesNoReward) {
  sdk.ShowRewarded();
  Ticks(2);
  EXPECT_EQ(main.Lines(), Lines{"failed to show 4"});

  sdk.LoadRewarded("u");
  Ticks(30);
  sdk.ShowRewarded();
  Ticks(10);
  sdk.CloseCard();
  // These 2 s outlast the 1 s countdown, so a reward still due after the early close would show
  // up.
  Ticks(100);
  EXPECT_EQ(main.Lines(), (Lines{"failed to show 4", "loaded", "opened", "closed"}));

  sdk.LoadRewarded("u");
  Ticks(30);
  sdk.DestroyRewarded();
  EXPECT_FALSE(sdk.CanShow());
}

}  // namespace
}  // namespace engine
