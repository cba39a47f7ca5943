/*
 * Spins the reward wheel in the headless game and checks how a spin is paid for, where the wheel
 * stops and what the claim adds to the profile. One button does several jobs in turn: it starts
 * the free spin, claims the prize once the wheel rests, and then asks for an ad. The rewarded-ad
 * event starts a paid spin. A prize reaches the profile only when it is claimed, so the tests read
 * the profile before and after that press.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "EconomyRun.h"
#include "core/UserPrefs.h"
#include "economy/SpinWheel.h"
#include "hud/CanvasMain.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace game {
namespace {

/// What one sector pays: the pop-up's text and picture and the profile change of the claim.
struct Sector {
  const char* text;
  const char* picture;
  // What one claim adds to the profile; all three are 0 for a sector that pays a tool.
  int coins, hints, energy;
  // The name the profile counts the tool under, or null when the sector pays coins, hints or
  // energy.
  const char* tool;
};
// Indexed by the wheel's chosen sector, so the rows must keep the wheel's order: row i rests at i
// x 45 degrees, which puts the hammer, row 3, at 135.
constexpr Sector kSectors[SpinWheel::kSectors] = {
    {"25 COINS", "pictures/ui/Coins6.png", 25, 0, 0, nullptr},
    {"2 HINTS", "pictures/items/Hint.png", 0, 2, 0, nullptr},
    {"1 PIPE RANCH", "pictures/items/PipeRanch.png", 0, 0, 0, "PipeRanch"},
    {"1 HAMMER", "pictures/items/Hammer.png", 0, 0, 0, "Hammer"},
    {"50 COINS", "pictures/ui/Coins6.png", 50, 0, 0, nullptr},
    {"1 SLEEPING PILLS", "pictures/items/Firecracker.png", 0, 0, 0, "SleepingPills"},
    {"1 ENERGY DRINK", "pictures/items/Energy.png", 0, 0, 1, nullptr},
    {"1 SCREWDRIVER", "pictures/items/ScrewdriverPlus.png", 0, 0, 0, "ScrewdriverPlus"},
};

class SpinWheelTest : public economy_testing::EconomyRun {
 protected:
  SpinWheel* Wheel() { return Router()->spinWheelObj->GetComponent<SpinWheel>(); }
  /// The gap between the wheel's angle and the sector's, in degrees, either way round.
  static float Off(float angle, float sector) {
    // Whole turns drop out: 1845 against 45 gives 1800, which leaves 0. The minimum then takes the
    // shorter way round: 359 against 0 gives 359, and 360 - 359 = 1.
    const float d = std::fmod(std::fabs(angle - sector), 360.0f);
    return std::min(d, 360 - d);
  }
};

TEST_F(SpinWheelTest, ANewPlayerSpinsOnceFreeForSixSecondsAndTheNextSpinAsksForAnAd) {
  Open(GameState::SpinWheel);
  SpinWheel* wheel = Wheel();
  ASSERT_TRUE(UserPrefs::player.isFreeSpin);
  EXPECT_TRUE(Shown(wheel->spinNowObj));
  EXPECT_EQ(wheel->InitialTextLbl->text, "SPIN THE WHEEL TO GET REWARD!");
  EXPECT_EQ(wheel->coinsBtn.Get(), CanvasMain::Instance->coinsBtn.Get()) << "the coin counter's button";

  ASSERT_NO_FATAL_FAILURE(Press(wheel->TurnButton));
  EXPECT_FALSE(UserPrefs::player.isFreeSpin);
  // Read from the store and not from memory: the free spin is given up at the press, so leaving
  // during the turn does not bring it back.
  EXPECT_NE(UserPrefs::store()->GetString(UserPrefs::kUserGameDataKey).find("\"isFreeSpin\":false"), std::string::npos)
      << "saved at once";
  EXPECT_TRUE(wheel->_isStarted);
  EXPECT_FALSE(wheel->TurnButton->IsInteractable());
  EXPECT_FALSE(wheel->backBtn->IsInteractable());
  EXPECT_FALSE(wheel->coinsBtn->IsInteractable());
  EXPECT_EQ(Count(SoundState::SpinWheelActive), 1);
  EXPECT_FALSE(Shown(Router()->AdLoad)) << "the free spin needs no ad";

  // Back does nothing while it turns.
  wheel->BackClicked();
  Frames(1);
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::SpinWheel);

  // Pressed in frame 0, it has turned for 358 more frames: still turning; frame 360 ends it.
  Frames(358);
  // The count is exact: 1 frame for the Back check, these 358 and 1 more make 360, six seconds at
  // 60 frames a second. Running another frame above would shift both checks.
  EXPECT_TRUE(wheel->_isStarted);
  Frames(1);
  EXPECT_FALSE(wheel->_isStarted) << "six seconds after it started";
  const int sector = wheel->chosenSector();
  // The sector is used as an index from here on, so a negative one has to stop the test.
  ASSERT_GE(sector, 0);
  EXPECT_LT(Off(wheel->WheelAngle(), wheel->_sectorsAngles[static_cast<size_t>(sector)]), 0.01f)
      << "at rest on the chosen sector";
  EXPECT_EQ(wheel->rewardedLbl3->text, kSectors[sector].text);
  EXPECT_EQ(wheel->rewardedLbl1->text, "Congratulations");
  EXPECT_TRUE(Shown(wheel->spinClaimObj));
  EXPECT_TRUE(wheel->TurnButton->IsInteractable());
  EXPECT_TRUE(wheel->backBtn->IsInteractable());

  ASSERT_NO_FATAL_FAILURE(Press(wheel->TurnButton));
  EXPECT_FALSE(Shown(wheel->spinClaimObj)) << "claimed";
  EXPECT_EQ(wheel->InitialTextLbl->text, "WATCH REWARDED AD AND GET FREE SPIN!");
  EXPECT_TRUE(Shown(wheel->watchVideImgObj));
  ASSERT_NO_FATAL_FAILURE(Press(wheel->TurnButton));
  EXPECT_TRUE(Shown(Router()->AdLoad)) << "the second spin is paid by an ad";
  EXPECT_FALSE(wheel->_isStarted);
  ASSERT_TRUE(AdPaid([&] { return wheel->_isStarted; }));
  EXPECT_EQ(EventNames().back(), "Spin_Wheel_Ad");
  // Both at() and std::get throw when the parameter is missing or is not a string, which also
  // fails the test.
  EXPECT_EQ(std::get<std::string>(Events().back().parameters.at(0).value), " ");
  const auto logs = EventNames(engine::AnalyticsRecord::kEngineChannel);
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Spin Wheel through Ad"), logs.end());
}

TEST_F(SpinWheelTest, EverySectorShowsAndPaysItsOwnPrize) {
  // With no free spin left, the raised ad rewards start the spins and the button press in the loop
  // only claims.
  UserPrefs::player.isFreeSpin = false;
  Open(GameState::SpinWheel);
  SpinWheel* wheel = Wheel();
  std::set<int> seen;
  // Stops once every sector has been seen and gives up after 80 spins. Were the eight equally
  // likely, a given sector would be missed in (7/8)^80 of the runs, about 1 in 44,000.
  for (int spin = 0; spin < 80 && seen.size() < SpinWheel::kSectors; ++spin) {
    AdsManager::OnRewardedAdShown().Raise();  // every reward while the wheel is up spins it
    // A spin lasts six seconds, so seven leaves one to spare.
    ASSERT_TRUE(Until([&] { return !wheel->_isStarted; }, 7));
    const int sector = wheel->chosenSector();
    ASSERT_GE(sector, 0);
    SCOPED_TRACE(sector);
    const Sector& want = kSectors[sector];
    EXPECT_EQ(wheel->rewardedLbl3->text, want.text);
    EXPECT_EQ(wheel->rewardedImg->sprite, want.picture);
    EXPECT_LT(Off(wheel->WheelAngle(), sector * 45.0f), 0.01f);
    // A copy taken before the claim: the balances grow from spin to spin, so only the differences
    // can be compared with the table.
    const PlayerBO before = UserPrefs::player;
    // Tool counts are looked up by name, and only when the sector has one, as the name is null
    // otherwise.
    const int tools = want.tool ? UserPrefs::GetDataInfo(want.tool) : 0;
    ASSERT_NO_FATAL_FAILURE(Press(wheel->TurnButton));
    EXPECT_EQ(UserPrefs::player.Coins - before.Coins, want.coins);
    EXPECT_EQ(UserPrefs::player.Hint - before.Hint, want.hints);
    EXPECT_EQ(UserPrefs::player.Energy - before.Energy, want.energy);
    if (want.tool) {
      EXPECT_EQ(UserPrefs::GetDataInfo(want.tool), tools + 1);
    }
    seen.insert(sector);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(SpinWheel::kSectors));
}

TEST_F(SpinWheelTest, LeavingWithAPrizeUnclaimedLosesIt) {
  Open(GameState::SpinWheel);
  SpinWheel* wheel = Wheel();
  ASSERT_NO_FATAL_FAILURE(Press(wheel->TurnButton));
  ASSERT_TRUE(Until([&] { return !wheel->_isStarted; }, 7));
  const PlayerBO before = UserPrefs::player;
  ASSERT_NO_FATAL_FAILURE(Press(wheel->backBtn));
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  Open(GameState::SpinWheel);
  // The next showing has to start without the old pop-up and picture, or it would still present
  // the lost prize.
  EXPECT_FALSE(Shown(wheel->spinClaimObj));
  EXPECT_FALSE(Shown(wheel->rewardedImg->gameObject()));
  EXPECT_EQ(UserPrefs::player.Coins, before.Coins);
  EXPECT_EQ(UserPrefs::player.Hint, before.Hint);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(SpinWheelTest, TappingTheWheelSpendsTheFreeSpinAndTheWheelTakesNoFurtherTap) {
  Open(GameState::SpinWheel);
  SpinWheel* wheel = Wheel();
  // The tap area is a button of its own, apart from TurnButton, and has to lead to the same spin.
  auto* area = wheel->circleCollider->GetComponent<engine::Button>();
  ASSERT_NE(area, nullptr);
  ASSERT_NO_FATAL_FAILURE(Press(area));
  EXPECT_TRUE(wheel->_isStarted);
  EXPECT_FALSE(UserPrefs::player.isFreeSpin);
  // Locked while the wheel turns, so that a second tap cannot start another spin on top of this
  // one.
  EXPECT_FALSE(area->IsInteractable());
  EXPECT_TRUE(wheel->circleCollider->GetComponent<engine::ClipPlayer>()->IsPlaying("WheelTap"));
}

}  // namespace
}  // namespace game
