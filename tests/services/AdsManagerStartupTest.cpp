/*
 * Runs the ads broker's start-up against a scripted SDK, from raising InitializeAds to the first
 * ad loads. Online, the broker warms the SDK up, initialises it, then passes the consent to each
 * ready adapter and requests a load; offline, it retries with growing gaps. Two flags tell the
 * outcome apart: AdsInitializationCompleted lets the loading screen go on, even after a failure,
 * while AdsInitialized means the SDK really started. Answers take effect during world ticks, so
 * the tests tick before they check. The last tests cover a duplicate broker and silencing the game
 * on focus loss or pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "AdsTestFixture.h"

namespace game {
namespace {

using ads_testing::AdsFixture;

class AdsManagerStartupTest : public AdsFixture {};

TEST_F(AdsManagerStartupTest, OfflineTheLoadingScreenGoesOnAndRetriesBackOffUntilOnline) {
  device->SetReachability(engine::NetworkReachability::NotReachable);
  ads->InitializeAds.Raise();
  EXPECT_TRUE(ads->AdsInitializationCompleted());  // at once: the loading screen is not held up
  EXPECT_EQ(ads->AdInitAttempt, 1);

  // The first attempt happened inside Raise, so its time is recorded before any tick.
  std::vector<double> attempts{world.time().time()};
  // The eight attempts span 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s; the 400 s limit ends the loop
  // if the retries stop coming.
  while (attempts.size() < 8 && world.time().time() < 400) {
    world.Tick(kFrame);
    if (ads->AdInitAttempt > static_cast<int>(attempts.size())) attempts.push_back(world.time().time());
  }
  const std::vector<double> expectedGaps{2, 4, 8, 16, 32, 64, 64};
  ASSERT_EQ(attempts.size(), expectedGaps.size() + 1);
  // An attempt is noticed at the end of a tick, so a gap may be off by up to one frame.
  for (size_t i = 0; i < expectedGaps.size(); ++i)
    EXPECT_NEAR(attempts[i + 1] - attempts[i], expectedGaps[i], kFrame + 1e-6) << "gap " << i;
  EXPECT_EQ(sdk->warmUps, 0);
  EXPECT_EQ(sdk->initializeCalls, 0);

  // The connection comes back: the next retry (64 s on) starts the SDK and the retries end.
  device->SetReachability(engine::NetworkReachability::ReachableViaCarrier);
  EXPECT_TRUE(TickUntil([this] { return ads->AdsInitialized(); }, static_cast<int>(70 / kFrame)));
  // The retry that finds the connection does not raise the count, so it stays at 8.
  EXPECT_EQ(ads->AdInitAttempt, 8);
  EXPECT_EQ(sdk->initializeCalls, 1);
  // 130 s is longer than two more 64 s gaps, so a retry timer left running would show up here.
  Ticks(static_cast<int>(130 / kFrame));
  EXPECT_EQ(ads->AdInitAttempt, 8);
  EXPECT_EQ(sdk->initializeCalls, 1);
}

TEST_F(AdsManagerStartupTest, OnlineItWarmsUpThenInitialisesAndFinishesOnTheMainThread) {
  engine::Log::Capture log;
  // The padding checks that the id is trimmed, which has already happened when Raise returns.
  ads->AndroidAdIds.RewardedAdId = "  unit-7 \n";
  sdk->warmUpDone = false;
  ads->InitializeAds.Raise();
  EXPECT_EQ(ads->RewardedId, "unit-7");
  Ticks(10);
  EXPECT_EQ(sdk->warmUps, 1);
  EXPECT_EQ(sdk->initializeCalls, 0);  // waits for the warm-up
  EXPECT_FALSE(ads->AdsInitializationCompleted());

  sdk->warmUpDone = true;
  ASSERT_TRUE(TickUntil([this] { return sdk->initializeCalls == 1; }));
  // The SDK answered on its thread at the end of that frame; the answer runs at the next.
  EXPECT_FALSE(ads->AdsInitializationCompleted());
  world.Tick(kFrame);
  EXPECT_TRUE(ads->AdsInitializationCompleted());
  EXPECT_TRUE(ads->AdsInitialized());
  EXPECT_TRUE(log.Contains("Ads initialized successfully"));
  EXPECT_TRUE(log.Contains("Adapter: ScriptedAdapter is initialized."));
  EXPECT_EQ(sdk->loadRequests(), 1u);  // the ready adapter's load
  EXPECT_EQ(sdk->lastUnitId(), "unit-7");
  // The SDK may be called from the main thread alone, although it answers on a worker thread of
  // its own.
  for (const std::thread::id& caller : sdk->CallerThreads()) EXPECT_EQ(caller, std::this_thread::get_id());
  EXPECT_NE(sdk->workerThread(), std::this_thread::get_id());
}

TEST_F(AdsManagerStartupTest, EachReadyAdapterGetsTheConsentAndALoad) {
  struct Case {
    const char* name;
    engine::AdapterStates adapters;
    size_t loads;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"two ready", {{"Mediation", {true, ""}}, {"Network", {true, ""}}}, 2,
       {"Adapter: Mediation is initialized.", "Adapter: Network is initialized."}},
      {"one not ready", {{"Mediation", {true, ""}}, {"Network", {false, "timeout"}}}, 1,
       {"Adapter: Mediation is initialized.", "Adapter: Network not ready."}},
      {"none ready", {{"Network", {false, "timeout"}}}, 0, {"Adapter: Network not ready."}},
  };
  // Start-up is run again on the same broker for each case. The log capture is new each time, so
  // the success line of an earlier case cannot end the wait early, and loads are counted as a
  // difference because the SDK's total keeps growing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Capture log;
    sdk->adapters = c.adapters;
    sdk->consents.clear();
    const size_t loadsBefore = sdk->loadRequests();
    ads->InitializeAds.Raise();
    ASSERT_TRUE(TickUntil([&] { return log.Contains("Ads initialized successfully"); }));
    EXPECT_EQ(sdk->loadRequests() - loadsBefore, c.loads);
    // The consent goes to ready adapters only: with Mediation ready and Network timed out, one
    // consent and one load are expected.
    EXPECT_EQ(sdk->consents.size(), c.loads);
    for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
    Ticks(5);
  }
}

// Each ready adapter loads; the ad whose load completes last is the one shown.
TEST_F(AdsManagerStartupTest, WithTwoReadyAdaptersTheLastCompletedAdIsHeld) {
  engine::Log::Capture log;
  sdk->adapters = engine::AdapterStates{{"Mediation", {true, ""}}, {"Network", {true, ""}}};
  // The two outcomes are used in load order: the first ad would pay a reward, the second is
  // skipped and pays none. Which one was shown can therefore be read from the reward line in the
  // log.
  sdk->Push(engine::ScriptedAd::Complete);
  sdk->Push(engine::ScriptedAd::Skipped);
  const size_t loadsBefore = sdk->loadRequests();
  ads->InitializeAds.Raise();
  ASSERT_TRUE(TickUntil([&] { return log.Count("Rewarded ad loaded with response") == 2; }));
  // The response text ends in the SDK's running load number, so the second load of this start-up
  // is loadsBefore + 2.
  const std::string last = std::string(engine::ScriptedAdsSdk::kAdapterName) + " load " + std::to_string(loadsBefore + 2);
  EXPECT_EQ(log.Count("Rewarded ad loaded with response : " + last), 1u);
  ASSERT_TRUE(ads->RewardedAdReady());

  ads->ShowRewardedAds();
  ASSERT_TRUE(TickUntil([&] { return log.Contains("Rewarded ad dismissed"); }));
  EXPECT_EQ(log.Count("Rewarded ad received reward"), 0u) << "the skipped ad, loaded last, was the one shown";
}

TEST_F(AdsManagerStartupTest, TheAdaptersConsentFollowsTheAnswerToTheTerms) {
  struct Case {
    const char* name;
    // An empty optional leaves the key out of the preferences, which is a different case from a
    // stored 0; both must give no consent.
    std::optional<int> stored;
    bool consent;
  };
  const Case cases[] = {{"never asked", std::nullopt, false}, {"not answered", 0, false}, {"accepted", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the answer stored by the previous case, so that "never asked" really finds no key.
    prefs->DeleteAll();
    if (c.stored) prefs->SetInt("consetGDPR", *c.stored);
    sdk->consents.clear();
    ads->InitializeAds.Raise();
    ASSERT_TRUE(TickUntil([this] { return !sdk->consents.empty(); }));
    EXPECT_EQ(sdk->consents, std::vector<bool>{c.consent});
    EXPECT_EQ(sdk->consent().gdprConsent, c.consent);
  }
}

TEST_F(AdsManagerStartupTest, AcceptingTheTermsAfterStartUpPassesTheConsentOn) {
  InitializeOnline();
  // Start-up has already passed on a refusal, since nothing was answered; accepting must add a
  // second call, not wait for the next start.
  ASSERT_EQ(sdk->consents, std::vector<bool>{false});
  ads->ShowConsetDialoug();
  Press("Terms and Conditions", "Ok");
  EXPECT_EQ(prefs->GetInt("consetGDPR"), 1);
  EXPECT_EQ(sdk->consents, (std::vector<bool>{false, true}));
  EXPECT_TRUE(sdk->consent().gdprConsent);
}

TEST_F(AdsManagerStartupTest, AnSdkThatThrowsOnInitialiseIsLoggedAndStartUpGoesOn) {
  engine::Log::Capture log;
  sdk->throwOnInitialize = true;
  ads->InitializeAds.Raise();
  // The exception must not escape from the tick; start-up still completes, but without ads.
  ASSERT_TRUE(TickUntil([this] { return ads->AdsInitializationCompleted(); }));
  EXPECT_TRUE(log.Contains("the SDK could not start"));
  EXPECT_FALSE(ads->AdsInitialized());
}

TEST_F(AdsManagerStartupTest, AnSdkThatNeverAnswersIsGivenUpOnAfterTheTimeoutInRealTime) {
  sdk->SetInitialization(engine::ScriptedAdInit::Timeout);
  // With the time scale at 0 scaled time stands still, so only a timeout measured in real time can
  // expire. It has to fall between the two checks, at 9.5 s and 10.5 s.
  world.time().SetTimeScale(0);
  ads->InitializeAds.Raise();
  Ticks(static_cast<int>(9.5 / kFrame));
  EXPECT_EQ(sdk->initializeCalls, 1);
  EXPECT_FALSE(ads->AdsInitializationCompleted());
  Ticks(static_cast<int>(1 / kFrame));
  EXPECT_TRUE(ads->AdsInitializationCompleted());
  EXPECT_FALSE(ads->AdsInitialized());
}

TEST_F(AdsManagerStartupTest, WithoutAnSdkTheGameGoesOnWithoutAds) {
  world.SetService<engine::AdsSdk>(nullptr);
  ads->InitializeAds.Raise();
  EXPECT_TRUE(TickUntil([this] { return ads->AdsInitializationCompleted(); }));
  EXPECT_FALSE(ads->AdsInitialized());
}

TEST_F(AdsManagerStartupTest, InitializeAdsReachesTheBrokerOnlyWhileItIsEnabled) {
  ads->SetEnabled(false);
  ads->InitializeAds.Raise();
  Ticks(5);
  // Not even the warm-up begins, because a disabled broker does not hear the event.
  EXPECT_EQ(sdk->warmUps, 0);
  ads->SetEnabled(true);
  ads->InitializeAds.Raise();
  EXPECT_TRUE(TickUntil([this] { return ads->AdsInitialized(); }));
}

TEST_F(AdsManagerStartupTest, ASecondBrokerRemovesItselfAndTheFirstStays) {
  engine::GameObject* copy = content.InstantiateTemplate("AdsManager");
  ASSERT_NE(copy, nullptr);
  // The Ref turns false once the object is destroyed, so the check after the tick does not touch
  // the raw pointer.
  engine::Ref<engine::GameObject> second(copy);
  world.Tick(kFrame);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsManager::Instance(world), ads);
  EXPECT_FALSE(device->runInBackground());
  EXPECT_EQ(device->sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(AdsManagerStartupTest, FocusAndTheBackgroundSilenceTheGame) {
  const auto volumes = [this] { return std::vector<float>{sfx->volume(), bgm->volume()}; };
  const std::vector<float> silent{0, 0}, settings{0.7f, 0.4f};

  world.SendApplicationFocus(false);
  EXPECT_EQ(volumes(), silent);
  world.SendApplicationFocus(true);
  EXPECT_EQ(volumes(), settings);

  // The SDK's background reports count once it has started.
  UserPrefs::sound = 0.5f;
  world.SendApplicationPause(true);
  // Before the SDK has started a pause is ignored: the effects volume stays at 0.7 and does not
  // pick up the new setting of 0.5 either.
  EXPECT_EQ(volumes(), settings);
  InitializeOnline();
  world.SendApplicationPause(true);
  EXPECT_EQ(volumes(), silent);
  // Regained focus must not end the silence while the pause still holds.
  world.SendApplicationFocus(true);  // still in the background
  EXPECT_EQ(volumes(), silent);
  world.SendApplicationPause(false);
  // The volumes are read from the settings when the silence ends, so effects come back at the
  // changed 0.5 and not at the earlier 0.7.
  EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.4f}));
}

}  // namespace
}  // namespace game
