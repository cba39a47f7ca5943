/*
 * Checks the main canvas counters in a world that runs the game's own content: the daily reward
 * countdown, unlimited energy, the anger bar and the coin displays. Open starts the game in a
 * world, records its sound cues and creates the counters. The timer tests then move the fixed
 * clock by hand and tick a frame before they read the labels; a tick alone moves no clock time, so
 * labels compare to the exact second. The profile is static state in UserPrefs, shared by the
 * worlds a test opens, and is reset after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../gameplay/PlayWorld.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "hud/CanvasMain.h"
#include "hud/GoldCoinsHandler.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

/// The counters of the real main canvas in a world of the game's content.
class CanvasMainTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(world, loader)); }
  void TearDown() override { UserPrefs::Reset(); }

  /// Starts the game in `w` (the profile loads from its store) and creates the counters.
  void Open(engine::World& w, engine::ContentLoader& l, std::optional<engine::SystemTime> at = std::nullopt) {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(w, l));
    w.SetService<engine::PreferenceStore>(store);
    // The time has to be set before the first tick, because that tick loads the profile and its
    // timers are judged against the clock.
    if (at) Clock(w).Set(*at);
    GameManager* game = GameManager::Instance(w);
    w.Tick(kFrame);
    // Subscribing after the first tick leaves the cues of the start itself out of the list.
    game->OnSoundStateChange.Subscribe([this, game] { cues.push_back(game->GetCurrentSoundState()); });
    engine::GameObject* root = l.InstantiateTemplate("ui/Counters");
    ASSERT_NE(root, nullptr);
    // A second call to Open points this at the new world's canvas, so later checks in that test no
    // longer see the first one.
    canvas = root->GetComponent<CanvasMain>();
    ASSERT_NE(canvas, nullptr);
    w.Tick(kFrame);
  }

  engine::FixedWallClock& Clock(engine::World& w) { return static_cast<engine::FixedWallClock&>(w.clock()); }
  void Advance(double seconds) { Clock(world).Advance(std::chrono::duration<double>(seconds)); }
  // Looks at the object's own active flag only; a hidden parent does not make this false.
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
  bool Cued(SoundState cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }

  // Held by the fixture and handed to each world, so a second world opens on what the first one
  // saved.
  std::shared_ptr<engine::PreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
  std::vector<SoundState> cues;  // outlives the world, whose teardown may still request cues
  engine::World world;
  engine::ContentLoader loader{world};
  CanvasMain* canvas = nullptr;
};

TEST_F(CanvasMainTest, ADailyRewardClaimedAtTenCountsDownToTheSameTimeTomorrow) {
  Advance(10 * 3600);  // 10:00:00
  canvas->SetRewardTimer();
  // The deadline is one second short of a full day: 10:00:00 plus 23:59:59 is 09:59:59 tomorrow.
  EXPECT_EQ(canvas->rewardLbl->text, "Reward\n23:59:59");
  EXPECT_FALSE(canvas->rewardScreenClaimBtn->interactable);
  EXPECT_TRUE(Shown(canvas->rewardScreenClaimAdBtnObj));
  EXPECT_FALSE(Shown(canvas->rewardScreenClaim2xBtnObj));
  world.Tick(kFrame);
  EXPECT_EQ(UserPrefs::store()->GetString(UserPrefs::kDailyRewardTimeKey),
            engine::FormatGeneralDateTime(UserPrefs::dailyRewardTimeDifference))
      << "rewritten while it runs";

  // This adds 86398 of the 86399 seconds, which leaves the one second the label shows.
  Advance(23 * 3600 + 59 * 60 + 58);  // 09:59:58 the next day
  world.Tick(kFrame);
  EXPECT_EQ(canvas->rewardLbl->text, "Reward\n00:00:01");
  Advance(2);  // past 09:59:59
  world.Tick(kFrame);
  EXPECT_EQ(canvas->rewardLbl->text, "Reward");
  EXPECT_TRUE(canvas->rewardScreenClaimBtn->interactable);
  EXPECT_FALSE(Shown(canvas->rewardScreenClaimAdBtnObj));
  EXPECT_TRUE(Shown(canvas->rewardScreenClaim2xBtnObj));
}

TEST_F(CanvasMainTest, UnlimitedEnergyRunsOnWhileTheGameIsClosed) {
  canvas->SetEnergyTimer();
  EXPECT_TRUE(canvas->isEnergy);
  EXPECT_EQ(canvas->energyUnlimitedLbl->text, "15:00");
  EXPECT_TRUE(canvas->energyUnlimitedLbl->gameObject()->activeSelf());
  EXPECT_FALSE(canvas->energyLbl->gameObject()->activeSelf());
  world.Tick(kFrame);
  store->Save();
  // Each world has its own clock, so the closing time is carried over by hand.
  const engine::SystemTime closed = Clock(world).UtcNow();

  // Ten minutes later the game opens again on the same store.
  engine::World later;
  engine::ContentLoader laterLoader{later};
  // Fifteen minutes less the ten spent closed leaves 05:00. The first world still exists here, but
  // the static profile now holds what the new one loaded.
  ASSERT_NO_FATAL_FAILURE(Open(later, laterLoader, closed + std::chrono::minutes(10)));
  EXPECT_TRUE(canvas->isEnergy);
  EXPECT_EQ(canvas->energyUnlimitedLbl->text, "05:00");

  // The extra second puts the clock past the deadline instead of exactly on it.
  Clock(later).Advance(std::chrono::minutes(5) + std::chrono::seconds(1));
  later.Tick(kFrame);
  EXPECT_FALSE(canvas->isEnergy);
  EXPECT_TRUE(canvas->energyLbl->gameObject()->activeSelf());
  EXPECT_FALSE(canvas->energyUnlimitedLbl->gameObject()->activeSelf());
}

// One row of the anger table: the levels cleared and the bar fill, picture index and label they
// must give.
struct AngerCase {
  std::vector<float> cleared;  // the anger of each level cleared, from level 0
  float fill;
  size_t picture;
  const char* label;
};

class AngerMeterTest : public CanvasMainTest, public ::testing::WithParamInterface<AngerCase> {};

TEST_P(AngerMeterTest, SumsTheLevelsClearedIntoTheBarItsPictureAndItsLabel) {
  const AngerCase& c = GetParam();
  auto& levels = LevelManager::Instance(world)->levels;
  // At least one level must stay uncleared, or nothing would show that such levels are left out of
  // the sum.
  ASSERT_GT(levels.size(), c.cleared.size());
  // Uncleared levels get 50 so that counting one by mistake shows: 20 + 25 + 15 gives 60, and one
  // level too many would give 110.
  for (size_t i = 0; i < levels.size(); ++i) levels[i].angerMeter = i < c.cleared.size() ? c.cleared[i] : 50;
  UserPrefs::player.LevelCleared = static_cast<int32_t>(c.cleared.size());
  canvas->UpdateAngerMeter();
  EXPECT_NEAR(canvas->angerMeterImg->fillAmount(), c.fill, 1e-5);
  EXPECT_EQ(canvas->angerMeterIcon->sprite, canvas->angerMeterImgs[c.picture]);
  EXPECT_EQ(canvas->angerMeterLbl->text, c.label);
}

// The rows pin the picture's lower step, where 44 still has picture 0 and 45 has picture 1; 60
// keeps picture 1 and 80 has picture 2. The last row, 10 + 2.5, shows that a fraction stays in the
// label while whole sums print without one.
INSTANTIATE_TEST_SUITE_P(Sums, AngerMeterTest,
                         ::testing::Values(AngerCase{{20, 25, 15}, 0.6f, 1, "60%"}, AngerCase{{45}, 0.45f, 1, "45%"},
                                           AngerCase{{40, 4}, 0.44f, 0, "44%"}, AngerCase{{}, 0, 0, "0%"},
                                           AngerCase{{50, 30}, 0.8f, 2, "80%"}, AngerCase{{10, 2.5f}, 0.125f, 0, "12.5%"}));

TEST_F(CanvasMainTest, CoinsBoughtInPlaySoundAndInAMenuDoNot) {
  GameManager* game = GameManager::Instance(world);
  // The state is assigned directly, so the coin update is tested without going through
  // ChangeState.
  game->currentGameState = GameState::MainMenu;
  UserPrefs::UpdateCoins(100, false, false);
  EXPECT_EQ(canvas->coinsTxtMenu->text, "100");
  // This has to come before the purchase in play: the cue list is not cleared in between, and a
  // cue stays in it once recorded.
  EXPECT_FALSE(Cued(SoundState::CoinUsed));
  game->currentGameState = GameState::GamePlay;
  UserPrefs::UpdateCoins(50, false, false);
  EXPECT_EQ(canvas->coinsTxtGameplay->text, "150");
  EXPECT_TRUE(Cued(SoundState::CoinUsed));
}

TEST_F(CanvasMainTest, TheCoinButtonTakesThePlayLookInALevel) {
  GoldCoinsHandler* looks = canvas->coinsBtn->GetComponent<GoldCoinsHandler>();
  ASSERT_NE(looks, nullptr);
  EXPECT_TRUE(looks->coinsObjectMenu->activeSelf());
  EXPECT_FALSE(looks->coinsObjectGameplay->activeSelf());
  GameManager* game = GameManager::Instance(world);
  game->ChangeState(GameState::GamePlay);
  EXPECT_TRUE(looks->coinsObjectGameplay->activeSelf());
  EXPECT_FALSE(looks->coinsObjectMenu->activeSelf());
  // The button's target graphic must follow the swap, or its press feedback would act on the
  // hidden look.
  EXPECT_EQ(canvas->coinsBtn->targetGraphic.Get(), looks->coinsObjectGameplay->GetComponent<engine::Image>());
  game->ChangeState(GameState::LevelSelection);
  EXPECT_TRUE(looks->coinsObjectMenu->activeSelf());
}

}  // namespace
}  // namespace game
