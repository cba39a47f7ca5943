/*
 * Follows a rewarded ad from a tap on a screen to the credit it earns, with a scripted SDK
 * deciding how each ad turns out. A tap marks its screen as pending, raises an overlay and loads a
 * new ad; once the ad is displayed the overlay goes and the game falls silent, and the reward
 * credits the marked screen. Failures close the overlay with a dialogue and keep the mark. The
 * reward event is shared by all listeners, so the mark, or the generic handler's stored index,
 * decides who is paid.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/Log.h"
#include "AdsTestFixture.h"
#include "services/SimpleRewardedVideoHandler.h"

namespace game {
namespace {

using ads_testing::AdsFixture;
using ads_testing::MarkedConsumer;

// The dialogues differ only in their last sentence, so the tests compare the whole text to tell a
// failed ad from a missing connection.
const char* const kTryLater = "Oops!!: Unable to load rewarded ad. Please try back later!";
const char* const kNoConnection = "Oops!!: Unable to load rewarded ad. Please check your internet connection!";

class AdsRewardedTest : public AdsFixture {
 protected:
  // Start-up loads ads of its own, so the tests compare load counts with a value taken just before
  // the tap.
  void SetUp() override {
    AdsFixture::SetUp();
    InitializeOnline();
    store = world.CreateGameObject("Store")->AddComponent<MarkedConsumer>();
    // This screen hears the same reward event but is not tapped in these tests, so a credit here
    // would mean the mark was ignored.
    wheel = world.CreateGameObject("DailyReward")->AddComponent<MarkedConsumer>();
  }
  std::vector<float> Volumes() const { return {sfx->volume(), bgm->volume()}; }

  MarkedConsumer* store = nullptr;
  MarkedConsumer* wheel = nullptr;
};

TEST_F(AdsRewardedTest, AWatchedAdCreditsOnlyTheMarkedScreenAndTheGameIsSilentWhileItIsUp) {
  engine::Log::Capture log;
  // One second on screen leaves room to check the game halfway through the ad, before the reward
  // is due.
  sdk->SetShowSeconds(1);
  const size_t loadsBefore = sdk->loadRequests();
  store->Tap();
  EXPECT_TRUE(OverlayActive());
  EXPECT_EQ(sdk->loadRequests(), loadsBefore + 1);  // every request loads afresh
  store->Tap();                                      // a second tap while the overlay is up
  EXPECT_EQ(sdk->loadRequests(), loadsBefore + 1);

  // Silence is the sign that the ad is on screen; the overlay is hidden by the following frame.
  ASSERT_TRUE(TickUntil([this] { return sfx->volume() == 0; }));
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0}));
  world.Tick(kFrame);
  EXPECT_FALSE(OverlayActive());  // hidden once displayed
  Ticks(static_cast<int>(0.5 / kFrame));
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0}));
  EXPECT_EQ(store->credited, 0);  // the reward comes once the ad was watched

  ASSERT_TRUE(TickUntil([this] { return store->credited == 1; }));
  EXPECT_FALSE(store->pending);
  EXPECT_EQ(wheel->credited, 0);
  // The sound may return a few frames after the reward, because it waits for the ad to close.
  ASSERT_TRUE(TickUntil([this] { return sfx->volume() != 0; }, 5));
  EXPECT_EQ(Volumes(), (std::vector<float>{0.7f, 0.4f}));
  // Extra frames would reveal a second credit from the same ad.
  Ticks(10);
  EXPECT_EQ(store->credited, 1);
  EXPECT_EQ(sdk->showRequests(), 1u);
  EXPECT_TRUE(OpenNotes().empty());
  for (const char* line : {"Rewarded ad loaded with response", "Rewarded ad displayed", "Rewarded ad received reward",
                           "Rewarded ad dismissed"})
    EXPECT_EQ(log.Count(line), 1u) << line;
  // The load line carries the SDK's own response text, not the unit id.
  EXPECT_EQ(log.Count("Rewarded ad loaded with response : " + std::string(engine::ScriptedAdsSdk::kAdapterName) + " load " +
                      std::to_string(loadsBefore + 1)),
            1u);
}

TEST_F(AdsRewardedTest, FocusComingBackDuringAnAdKeepsTheGameSilentUntilItCloses) {
  sdk->SetShowSeconds(2);
  store->Tap();
  ASSERT_TRUE(TickUntil([this] { return sfx->volume() == 0; }));
  // Without an ad, regained focus restores the volumes; here the open ad has to keep them at zero.
  world.SendApplicationFocus(false);
  world.SendApplicationFocus(true);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0}));
  ASSERT_TRUE(TickUntil([this] { return store->credited == 1; }));
  world.Tick(kFrame);
  EXPECT_EQ(Volumes(), (std::vector<float>{0.7f, 0.4f}));
}

TEST_F(AdsRewardedTest, AFailedAdShowsTheTryLaterDialogueAndKeepsTheMarker) {
  struct Case {
    engine::ScriptedAd outcome;
  };
  const Case cases[] = {{engine::ScriptedAd::LoadFail}, {engine::ScriptedAd::ShowFail}, {engine::ScriptedAd::Offline}};
  const std::vector<float> volumesBefore = Volumes();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.outcome)));
    // One outcome is queued for each tap. The tap after the loop queues none and gets the SDK's
    // default, a watched ad.
    sdk->Push(c.outcome);
    store->Tap();
    ASSERT_TRUE(TickUntil([this] { return !OverlayActive(); }, 50));
    EXPECT_EQ(OpenNotes(), std::vector<std::string>{kTryLater});
    // The mark outlives the failure, so the screen's next watched ad can still credit it.
    EXPECT_TRUE(store->pending);
    EXPECT_EQ(store->credited, 0);
    // The dialogue has to be closed before the next case, which expects exactly one open note.
    Press("Oops!!", "Ok");
    EXPECT_TRUE(OpenNotes().empty());
    EXPECT_EQ(Volumes(), volumesBefore);  // never displayed: never silenced
  }
  // The same screen's next ad that is watched credits once.
  store->Tap();
  ASSERT_TRUE(TickUntil([this] { return store->credited == 1; }));
  Ticks(10);
  EXPECT_EQ(store->credited, 1);
  EXPECT_EQ(wheel->credited, 0);
}

TEST_F(AdsRewardedTest, WithNoAnswerTheOverlayClosesAfterFiveRealSecondsEvenWhilePaused) {
  sdk->Push(engine::ScriptedAd::Timeout);
  world.time().SetTimeScale(0);  // the in-level store and power-ups pause the game first
  store->Tap();
  // The checks at 4.9 s and 5.1 s enclose the five-second limit, and with the time scale at 0 it
  // must be counted in real time.
  Ticks(static_cast<int>(4.9 / kFrame));
  EXPECT_TRUE(OverlayActive());
  EXPECT_TRUE(OpenNotes().empty());
  Ticks(static_cast<int>(0.2 / kFrame));
  EXPECT_FALSE(OverlayActive());
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{kTryLater});
  EXPECT_TRUE(store->pending);
}

TEST_F(AdsRewardedTest, AnAdLoadedAfterTheCloseIsHeldUnshownAndTheNextRequestLoadsAnew) {
  // A load of 6 s outlasts the overlay's 5 s, so the ad arrives when nobody is waiting for it.
  sdk->SetLoadSeconds(6);
  store->Tap();
  ASSERT_TRUE(TickUntil([this] { return !OverlayActive(); }, static_cast<int>(5.5 / kFrame)));
  // The two waits add up to at most 7 s, enough for the 6 s load to finish.
  ASSERT_TRUE(TickUntil([this] { return ads->RewardedAdReady(); }, static_cast<int>(1.5 / kFrame)));
  Ticks(10);
  EXPECT_EQ(sdk->showRequests(), 0u);
  Press("Oops!!", "Ok");

  sdk->SetLoadSeconds(0);
  const size_t loadsBefore = sdk->loadRequests();
  store->Tap();
  // Checked without a tick in between: the tap itself drops the held ad and asks for a new one.
  EXPECT_FALSE(ads->RewardedAdReady());  // the late ad was dropped for a fresh load
  EXPECT_EQ(sdk->loadRequests(), loadsBefore + 1);
  ASSERT_TRUE(TickUntil([this] { return store->credited == 1; }));
  // One show in total means the late ad was not shown at any point.
  EXPECT_EQ(sdk->showRequests(), 1u);
}

TEST_F(AdsRewardedTest, OfflineATapOnlyShowsTheConnectionDialogue) {
  device->SetReachability(engine::NetworkReachability::NotReachable);
  const size_t loadsBefore = sdk->loadRequests();
  store->Tap();
  EXPECT_FALSE(OverlayActive());
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{kNoConnection});
  // Six seconds go past the overlay's five-second limit, so a timeout left running would open a
  // second dialogue.
  Ticks(static_cast<int>(6 / kFrame));
  EXPECT_EQ(sdk->loadRequests(), loadsBefore);
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{kNoConnection});
}

TEST_F(AdsRewardedTest, APaidImpressionGoesStraightToTheAnalyticsService) {
  engine::Log::Capture log;
  sdk->SetPaid(engine::AdPaidValue{1200, "EUR", engine::AdPrecision::Estimated});
  // Removes what start-up recorded, so the single record expected below belongs to this ad.
  analytics->Clear();
  store->Tap();
  ASSERT_TRUE(TickUntil([this] { return store->credited == 1; }));
  const auto records = analytics->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].channel, "service");
  EXPECT_EQ(records[0].name, "paid_ad_impression");
  ASSERT_EQ(records[0].parameters.size(), 4u);
  const std::vector<std::string> names{records[0].parameters[0].name, records[0].parameters[1].name,
                                       records[0].parameters[2].name, records[0].parameters[3].name};
  EXPECT_EQ(names, (std::vector<std::string>{"valuemicros", "currency", "precision", "adunitid"}));
  EXPECT_EQ(records[0].parameters[0].value, engine::AnalyticsValue(int64_t{1200}));
  EXPECT_EQ(records[0].parameters[1].value, engine::AnalyticsValue(std::string("EUR")));
  EXPECT_EQ(records[0].parameters[2].value, engine::AnalyticsValue(std::string("Estimated")));
  EXPECT_EQ(records[0].parameters[3].value, engine::AnalyticsValue(ads->RewardedId));
  // Guards the comparison above, which two empty ids would also pass.
  EXPECT_FALSE(ads->RewardedId.empty());
  EXPECT_TRUE(log.Contains("Rewarded ad received a paid event. (currency: EUR, value: 1200"));
}

TEST_F(AdsRewardedTest, WithoutAnSdkTheOverlayClosesWithTheTryLaterDialogueAtOnce) {
  world.SetService<engine::AdsSdk>(nullptr);
  store->Tap();
  // Three frames are far less than the five-second limit, so the overlay must close because the
  // SDK is absent and not by timing out.
  ASSERT_TRUE(TickUntil([this] { return !OverlayActive(); }, 3));
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{kTryLater});
  EXPECT_TRUE(store->pending);
}

/// Counts the grants a rewarded entry's calls make.
class RewardTarget : public engine::Component {
 public:
  // Registers the methods under the names that the handler's entries use to call them; the strings
  // must match.
  static void Describe(engine::TypeBuilder<RewardTarget>& t) {
    t.Operation("GrantCoins", &RewardTarget::GrantCoins).Operation("GrantHint", &RewardTarget::GrantHint);
  }
  void GrantCoins() { ++coins; }
  void GrantHint() { ++hints; }
  int coins = 0;
  int hints = 0;
};

TEST_F(AdsRewardedTest, TheGenericHandlerGrantsOnlyTheEntryItAskedForAndOnlyOnce) {
  engine::GameObject* targetObject = world.CreateGameObject("Rewards");
  RewardTarget* target = targetObject->AddComponent<RewardTarget>();
  auto* handler = world.CreateGameObject("WatchAdButtons")->AddComponent<SimpleRewardedVideoHandler>();
  // The position in this list is the index passed to ShowRewardedVideo: 0 grants coins, 1 grants a
  // hint.
  handler->rewardedVideoHelpers = {{"Coins", {{targetObject, "", "GrantCoins"}}},
                                   {"Hint", {{targetObject, "", "GrantHint"}}}};

  handler->ShowRewardedVideo(1);
  EXPECT_EQ(handler->RewardedTriggered, 1);
  ASSERT_TRUE(TickUntil([&] { return target->hints == 1; }));
  EXPECT_EQ(target->coins, 0);
  // The index is reset to -1 once the grant is made, which keeps the handler from answering later
  // rewards meant for other screens.
  EXPECT_EQ(handler->RewardedTriggered, -1);

  // Another screen's reward is not this handler's.
  store->Tap();
  ASSERT_TRUE(TickUntil([this] { return store->credited == 1; }));
  Ticks(5);
  EXPECT_EQ(target->hints, 1);
  EXPECT_EQ(target->coins, 0);

  // An entry that does not exist asks for no ad.
  const size_t loadsBefore = sdk->loadRequests();
  // With two entries the valid indices are 0 and 1, so 2 is the first one past the end.
  handler->ShowRewardedVideo(2);
  EXPECT_FALSE(OverlayActive());
  EXPECT_EQ(sdk->loadRequests(), loadsBefore);
  EXPECT_EQ(handler->RewardedTriggered, -1);
}

TEST_F(AdsRewardedTest, ADisabledScreenHearsNoReward) {
  store->Tap();
  // Disabled between the tap and the reward: the ad still runs, but the credit is missed and the
  // mark stays.
  store->SetEnabled(false);
  Ticks(static_cast<int>(1 / kFrame));
  EXPECT_EQ(sdk->showRequests(), 1u);
  EXPECT_EQ(store->credited, 0);
  EXPECT_TRUE(store->pending);
}

TEST(AdsRewardedEventTest, TheListenersOfAWorldThatIsGoneAreDropped) {
  // The event is static and outlives any single world, so listeners have to be dropped when their
  // world goes.
  const size_t before = AdsManager::OnRewardedAdShown().Count();
  {
    engine::World world;
    world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    world.CreateGameObject("Store")->AddComponent<MarkedConsumer>();
    // Of the two components, only the consumer adds a listener, hence one more and not two.
    EXPECT_EQ(AdsManager::OnRewardedAdShown().Count(), before + 1);
  }
  // Compared with 0 and not with the earlier count, so listeners from the worlds of previous tests
  // must be gone as well.
  EXPECT_EQ(AdsManager::OnRewardedAdShown().Count(), 0u);
}

}  // namespace
}  // namespace game
