/*
 * Checks the scripted ads SDK, which plays out outcomes chosen by the test in place of real ads.
 * Outcomes are pushed to a queue, each load takes the next one, and the default serves once the
 * queue is empty. The recorder's callbacks are set without a main-thread wrapper, so lines are
 * written on the SDK's worker thread and need no extra tick to arrive.
 */
#include "platform/services/ads/ScriptedAdsSdk.h"

#include <gtest/gtest.h>

#include <thread>

#include "AdRecorder.h"
#include "platform/World.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class ScriptedAdsSdkTest : public ::testing::Test {
 protected:
  ScriptedAdsSdkTest() : sdk(world) { sdk.SetCallbacks(recorder.Callbacks()); }

  // Loads an ad, shows it when it can be shown, and lets a few seconds pass.
  void RunOneAd() {
    sdk.LoadRewarded("unit-1");
    Ticks(3);
    // Failed, offline and timed-out loads leave nothing to show, and skipping the show keeps a
    // second failure line out of the record.
    if (sdk.CanShow()) sdk.ShowRewarded();
    // 200 ticks are 4 s, time enough for the ad to run and close.
    Ticks(200);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.02);
  }

  World world;
  ScriptedAdsSdk sdk;
  ads_testing::AdRecorder recorder;  // called on the SDK's thread
};

TEST_F(ScriptedAdsSdkTest, EachOutcomeGivesItsCallbacksOnTheWorkerThread) {
  struct Case {
    ScriptedAd outcome;
    Lines lines;
  };
  const Case cases[] = {
      {ScriptedAd::Complete, {"loaded", "opened", "paid 1200 EUR Estimated", "rewarded Reward 1", "closed"}},
      {ScriptedAd::Skipped, {"loaded", "opened", "closed"}},
      {ScriptedAd::LoadFail, {"load failed 3"}},
      {ScriptedAd::ShowFail, {"loaded", "failed to show 0"}},
      {ScriptedAd::Timeout, {}},
      {ScriptedAd::Offline, {"load failed 2"}},
  };
  // The paid line depends on this value: tests that do not set it see none, and a skipped ad gives
  // none even with it.
  sdk.SetPaid(AdPaidValue{1200, "EUR", AdPrecision::Estimated});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.outcome)));
    // A new recorder for each case keeps earlier lines out of the comparison. The SDK keeps
    // pointing at it until the next case replaces the callbacks.
    ads_testing::AdRecorder fresh;
    sdk.SetCallbacks(fresh.Callbacks());
    sdk.Push(c.outcome);
    RunOneAd();
    EXPECT_EQ(fresh.Lines(), c.lines);
    for (const auto& id : fresh.Threads()) EXPECT_EQ(id, sdk.workerThread());
    // A timed-out load does not count as a pending answer either, so nothing carries over into the
    // next case.
    EXPECT_EQ(sdk.PendingAnswers(), 0u);
  }
  EXPECT_NE(sdk.workerThread(), std::this_thread::get_id());
}

TEST_F(ScriptedAdsSdkTest, ATimedOutLoadNeverAnswers) {
  sdk.Push(ScriptedAd::Timeout);
  sdk.LoadRewarded("unit-1");
  Ticks(3000);  // a minute
  EXPECT_TRUE(recorder.Lines().empty());
  EXPECT_FALSE(sdk.CanShow());
  // The next load answers as usual.
  RunOneAd();
  EXPECT_EQ(recorder.Lines().front(), "loaded");
}

TEST_F(ScriptedAdsSdkTest, LoadsTakeTheScriptInOrderThenTheDefaultAndOfflineWins) {
  sdk.Push(ScriptedAd::LoadFail);
  sdk.Push(ScriptedAd::Skipped);
  sdk.SetDefault(ScriptedAd::ShowFail);
  // The three runs take LoadFail, then Skipped, then the default ShowFail, as the queue is empty
  // by then.
  RunOneAd();
  RunOneAd();
  RunOneAd();
  sdk.Push(ScriptedAd::Complete);
  // Being offline overrides the Complete just pushed, so the load fails with code 2.
  sdk.SetOffline(true);
  RunOneAd();
  EXPECT_EQ(recorder.Lines(), (Lines{"load failed 3", "loaded", "opened", "closed", "loaded", "failed to show 0",
                                     "load failed 2"}));
  EXPECT_EQ(sdk.loadRequests(), 4u);
  // Only the Skipped and ShowFail ads could be shown; a show that fails still counts as a request.
  EXPECT_EQ(sdk.showRequests(), 2u);
  EXPECT_EQ(sdk.lastUnitId(), "unit-1");
}

TEST_F(ScriptedAdsSdkTest, TheAdStaysOnScreenForItsSeconds) {
  sdk.SetShowSeconds(2);
  sdk.LoadRewarded("u");
  Ticks(1);
  sdk.ShowRewarded();
  // 99 ticks are 1.98 s of the 2 s, so the ad is still open; the next tick ends it.
  Ticks(99);
  EXPECT_EQ(recorder.Lines(), (Lines{"loaded", "opened"}));
  Ticks(1);
  EXPECT_EQ(recorder.Lines(), (Lines{"loaded", "opened", "rewarded Reward 1", "closed"}));
}

TEST_F(ScriptedAdsSdkTest, InitialisationAnswersAsScriptedAndConsentIsKept) {
  struct Case {
    ScriptedAdInit init;
    bool offline;
    bool answers;
    bool ready;
  };
  const Case cases[] = {
      {ScriptedAdInit::Ready, false, true, true},
      {ScriptedAdInit::NotReady, false, true, false},
      {ScriptedAdInit::Ready, true, true, false},
      {ScriptedAdInit::Timeout, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.init)) + (c.offline ? " offline" : ""));
    sdk.SetInitialization(c.init);
    sdk.SetOffline(c.offline);
    bool answered = false;
    AdapterStates states;
    sdk.Initialize([&](const AdapterStates& s) {
      answered = true;
      states = s;
    });
    Ticks(100);
    EXPECT_EQ(answered, c.answers);
    if (c.answers) {
      EXPECT_EQ(states.at(ScriptedAdsSdk::kAdapterName).ready, c.ready);
    }
  }
  const AdConsent consent{true, false, true};
  sdk.SetConsent(consent);
  EXPECT_EQ(sdk.consent(), consent);
}

}  // namespace
}  // namespace engine
