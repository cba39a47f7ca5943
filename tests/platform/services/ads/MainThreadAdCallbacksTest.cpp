/*
 * Checks that callbacks wrapped by OnMainThread are queued when called and run on the main thread
 * during a World tick. Short-lived threads play the part of the ad SDK, and in the recorder tests
 * an AdRecorder keeps what ran. Every thread is joined before results are read, so the outcome
 * does not depend on timing.
 */
#include "platform/services/ads/MainThreadAdCallbacks.h"

#include <gtest/gtest.h>

#include <thread>

#include "AdRecorder.h"
#include "platform/World.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(MainThreadAdCallbacksTest, CallbacksFromAWorkerThreadRunOnTheMainThreadInOrderAtTheNextDrain) {
  World world;
  ads_testing::AdRecorder recorder;
  const RewardedAdCallbacks posted = OnMainThread(world.mainThread(), recorder.Callbacks());

  std::thread sdk([&posted] {
    posted.onLoaded("response");
    posted.onOpened();
    {
      const AdPaidValue value{1500, "USD", AdPrecision::Precise};  // gone before the drain
      posted.onPaid(value);
    }
    posted.onRewarded({"coins", 25});
    posted.onClosed();
    posted.onLoadFailed({3, "No fill"});
    posted.onFailedToShow({4, "not ready"});
  });
  sdk.join();
  EXPECT_TRUE(recorder.Lines().empty());
  EXPECT_EQ(world.mainThread().Pending(), 7u);

  world.Tick(0.02);
  EXPECT_EQ(recorder.Lines(), (Lines{"loaded", "opened", "paid 1500 USD Precise", "rewarded coins 25", "closed",
                                     "load failed 3", "failed to show 4"}));
  for (const auto& id : recorder.Threads()) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadAdCallbacksTest, CallbacksPostedWhileDrainingWaitForTheNextFrame) {
  World world;
  ads_testing::AdRecorder recorder;
  RewardedAdCallbacks inner = recorder.Callbacks();
  // The handler has to call the wrapped set, which exists only once OnMainThread has returned, so
  // it goes through a pointer filled in before the first call.
  RewardedAdCallbacks* posted = nullptr;
  // Opening the ad (on the main thread) makes the SDK answer again from its thread.
  inner.onOpened = [&] {
    recorder.Add("opened");
    // Joining here works only because a wrapped call posts and returns; if it waited for its
    // callback to run, the main thread would deadlock.
    std::thread([&] { posted->onClosed(); }).join();
  };
  RewardedAdCallbacks wrapped = OnMainThread(world.mainThread(), inner);
  posted = &wrapped;
  std::thread([&] { wrapped.onOpened(); }).join();

  world.Tick(0.02);
  EXPECT_EQ(recorder.Lines(), Lines{"opened"});
  world.Tick(0.02);
  EXPECT_EQ(recorder.Lines(), (Lines{"opened", "closed"}));
}

TEST(MainThreadAdCallbacksTest, MissingCallbacksStayMissingAndAdapterStatesArePostedToo) {
  World world;
  const RewardedAdCallbacks posted = OnMainThread(world.mainThread(), RewardedAdCallbacks{});
  EXPECT_FALSE(posted.onLoaded);
  EXPECT_FALSE(posted.onRewarded);

  AdapterStates seen;
  auto done = OnMainThread(world.mainThread(), [&](const AdapterStates& s) { seen = s; });
  // The map is a temporary of the worker thread and gone by the tick, so the posted call needs its
  // own copy.
  std::thread([&] { done({{"Adapter", {true, "ok"}}}); }).join();
  EXPECT_TRUE(seen.empty());
  world.Tick(0.02);
  // ASSERT, because operator[] below would insert a default entry for a missing key.
  ASSERT_EQ(seen.count("Adapter"), 1u);
  EXPECT_TRUE(seen["Adapter"].ready);
}

}  // namespace
}  // namespace engine
