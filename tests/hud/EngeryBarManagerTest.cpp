/*
 * Checks the energy meter, which counts down a level's time, through warnings, pauses, focus loss,
 * traps, revives, drinks and unlimited energy. The fixture builds the bar image, meter and canvas
 * on one object in the player fixture's world; Play starts the level, and PlaySeconds moves the
 * wall clock and ticks once for each second, since a tick alone moves no time. The meter keeps its
 * deadline in timeDifference and the seconds left in static UserPrefs state. While the level is
 * held the seconds left stay put and the deadline moves on with the clock. The period here is 120
 * seconds, so the fill expected in play is the seconds left divided by 120.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "../gameplay/PlayerFixture.h"
#include "core/SoundState.h"
#include "hud/CanvasMain.h"
#include "hud/EngeryBarManager.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

const engine::Color kWhite{1, 1, 1, 1};
// The bar's tint with half the period left; kRed is the one it has with three tenths left.
const engine::Color kOrange{1, 0.6862745f, 0.4862745f, 1};
const engine::Color kRed{0.98039216f, 0.17254902f, 0.17254902f, 1};

class EngeryBarManagerTest : public testing::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    script->scriptName = "GiftBoxLevel";
    AdvanceClock(1);  // the profile was loaded a second ago
    engine::GameObject* bar = world.CreateGameObject("EnergyBar");
    // The object stays inactive until image, meter and canvas are linked, so it never becomes
    // active with half of its references set.
    bar->SetActive(false);
    image = bar->AddComponent<engine::Image>();
    // A fill that a fresh period would not give, so a test can tell whether the meter touched the
    // bar.
    image->SetFillAmount(0.25f);
    meter = bar->AddComponent<EngeryBarManager>();
    meter->energyImg = image;
    canvas = bar->AddComponent<CanvasMain>();
    canvas->timeManager = meter;
    bar->SetActive(true);
    GameManager* game = GameManager::Instance(world);
    cueHandle = game->OnSoundStateChange.Subscribe([this, game] { cues.push_back(game->GetCurrentSoundState()); });
  }
  // The fixture's world ends after this class's members: the cue list stops listening first.
  void TearDown() override {
    if (GameManager* game = GameManager::Registered(world)) game->OnSoundStateChange.Unsubscribe(cueHandle);
    PlayerFixture::TearDown();
  }

  // Moves the clock without a tick; code that runs on ticks sees the new time only at the next
  // one.
  void AdvanceClock(double seconds) {
    static_cast<engine::FixedWallClock&>(world.clock()).Advance(std::chrono::duration<double>(seconds));
  }
  /// A level in play: the router has loaded it and the start button was pressed.
  void Play() {
    GameManager::Instance(world)->currentGameState = GameState::GamePlay;
    manager->StartGame();
    // No clock time passes in this tick, so play begins with the whole period left.
    Tick();
  }
  /// Wall-clock seconds of play, one frame a second.
  void PlaySeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      AdvanceClock(1);
      Tick();
    }
  }
  // Can fall below zero: a deduction larger than what is left is not cut off.
  double Remaining() const { return UserPrefs::energyTimeDifference.count(); }
  bool Cued(SoundState cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }

  engine::Image* image = nullptr;
  EngeryBarManager* meter = nullptr;
  CanvasMain* canvas = nullptr;
  std::vector<SoundState> cues;
  engine::EventHandle cueHandle;
};

TEST_F(EngeryBarManagerTest, ALevelStartsWithAFullPeriodOfItsLevelTime) {
  manager->StartGame();

  EXPECT_DOUBLE_EQ(UserPrefs::totalTime.count(), 120);
  EXPECT_DOUBLE_EQ(Remaining(), 120);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  // The deadline is a local time, so it is compared with LocalNow and not with UTC.
  EXPECT_EQ(meter->timeDifference, engine::AddSeconds(world.clock().LocalNow(), 120));
  EXPECT_EQ(meter->playerController.Get(), Player());
}

TEST_F(EngeryBarManagerTest, ThePeriodIsTheLevelTimeAtTheMomentOfTheCall) {
  manager->StartGame();
  // Entry 1 is the level being played. Changing it after the start shows that ResetTimer reads the
  // level time again and keeps no earlier value.
  LevelManager::Instance(world)->levels[1].levelTime = 600;

  meter->ResetTimer();

  EXPECT_DOUBLE_EQ(UserPrefs::totalTime.count(), 600);
  EXPECT_DOUBLE_EQ(Remaining(), 600);
}

TEST_F(EngeryBarManagerTest, ARefillLeavesTheBarWhereItIs) {
  // With this flag set, ResetTimer starts a new period but leaves the fill alone, so the bar can
  // be carried up separately.
  meter->energyFull = true;
  meter->ResetTimer();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  EXPECT_DOUBLE_EQ(Remaining(), 120);
}

TEST_F(EngeryBarManagerTest, ARevivedPlayerComesBackWithTheEnergyHeHad) {
  manager->StartGame();
  Tick();
  // No tick follows in this test, so Respawn itself must account for these 50 seconds: 120 - 50
  // leaves 70, a fill of about 0.58.
  AdvanceClock(50);

  manager->Respawn();

  EXPECT_NEAR(Remaining(), 70, 1e-3);
  EXPECT_NEAR(image->fillAmount(), 70.0f / 120.0f, 1e-4);
  EXPECT_DOUBLE_EQ(UserPrefs::totalTime.count(), 120);
  EXPECT_EQ(meter->playerController.Get(), Player()) << "bound to the new player";
}

TEST_F(EngeryBarManagerTest, TheBarWarnsAtHalfTurnsRedAtAThirdAndIsSpentAtTheEnd) {
  Play();
  // 80 of 120 seconds are left, a fill of about 0.67, still above the half where the warning
  // starts.
  PlaySeconds(40);
  EXPECT_EQ(image->color, kWhite);
  EXPECT_FALSE(Cued(SoundState::EnergyWarning));

  PlaySeconds(20);  // 60 s: half the period left
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);
  EXPECT_EQ(image->color, kOrange);
  EXPECT_TRUE(Cued(SoundState::EnergyWarning));

  PlaySeconds(24);  // 84 s: 36 s, three tenths, left
  EXPECT_EQ(image->color, kRed);
  EXPECT_FALSE(Player()->lowEnergy);

  PlaySeconds(36);  // 120 s: the deadline
  const float last = image->fillAmount();
  EXPECT_FALSE(Player()->lowEnergy) << "the step that reaches the deadline still counts";
  // Emptied so that the check below proves the spent meter asks for the warning again, not that it
  // once did.
  cues.clear();
  PlaySeconds(1);
  EXPECT_TRUE(Player()->lowEnergy);
  EXPECT_FLOAT_EQ(image->fillAmount(), last) << "a spent meter keeps its last fill";
  EXPECT_TRUE(Cued(SoundState::EnergyWarning));
}

TEST_F(EngeryBarManagerTest, TheScientistOnTheMoveSilencesTheWarning) {
  Play();
  // 50 seconds are left, which is below half, so the warning is already on before the enemy moves.
  PlaySeconds(70);
  ASSERT_TRUE(Cued(SoundState::EnergyWarning));
  manager->enemyCharacter->GetComponent<EnemyAI>()->enemyState = EnemyState::Chase;
  // Only the cues of the next step count; the earlier warning would make the check below fail.
  cues.clear();
  PlaySeconds(1);
  EXPECT_FALSE(Cued(SoundState::EnergyWarning));
  EXPECT_TRUE(Cued(SoundState::EnergyWarningOff));
}

TEST_F(EngeryBarManagerTest, TenMinutesOfPauseChangeNothing) {
  Play();
  PlaySeconds(30);
  const double before = Remaining();
  manager->isGamePlaying = false;
  // Ten minutes is far more than the 90 seconds left, so a meter that counted during the pause
  // would be spent.
  PlaySeconds(600);
  EXPECT_NEAR(Remaining(), before, 1e-6);
  // The deadline has moved by the length of the pause, which is why the countdown can go on
  // without a jump.
  EXPECT_EQ(meter->timeDifference, engine::AddSeconds(world.clock().LocalNow(), before));

  manager->isGamePlaying = true;
  PlaySeconds(10);
  EXPECT_NEAR(Remaining(), before - 10, 1e-6);
  EXPECT_FALSE(Player()->lowEnergy);
}

TEST_F(EngeryBarManagerTest, LosingFocusHoldsTheMeterAndRegainingItResumesUnlessPaused) {
  Play();
  engine::Ref<engine::GameObject> pause = router->pauseObj;
  // Without a panel, losing focus holds the level but opens nothing, so regaining it may resume
  // play.
  router->pauseObj = nullptr;  // no pause panel to open
  world.SendApplicationFocus(false);
  EXPECT_FALSE(manager->isGamePlaying);
  world.SendApplicationFocus(true);
  EXPECT_TRUE(manager->isGamePlaying);

  router->pauseObj = pause;
  world.SendApplicationFocus(false);
  ASSERT_TRUE(pause->activeSelf()) << "losing focus in play opens the pause panel";
  world.SendApplicationFocus(true);
  EXPECT_FALSE(manager->isGamePlaying) << "the pause panel keeps the level held";
}

TEST_F(EngeryBarManagerTest, RegainingFocusUnderTheFailPanelKeepsTheEnergyTheCatchLeft) {
  Play();
  PlaySeconds(30);
  // The catch itself stops play, so the return of focus has no hold of its own to undo.
  router->FailScreen(true);
  ASSERT_FALSE(manager->isGamePlaying);
  const double left = Remaining();
  world.SendApplicationFocus(false);
  world.SendApplicationFocus(true);
  EXPECT_FALSE(manager->isGamePlaying);
  PlaySeconds(60);
  EXPECT_NEAR(Remaining(), left, 1e-6) << "a revive still gets what the catch left";
}

TEST_F(EngeryBarManagerTest, ATrapWithThirtySecondsLeftSpendsTheMeterOnTheNextStep) {
  Play();
  PlaySeconds(90);
  // 30 seconds left less 40 gives -10. The deduction only changes the time; the player is marked
  // as low on energy by the step after it.
  meter->DeductTime(40);
  EXPECT_NEAR(Remaining(), -10, 1e-6);
  EXPECT_FALSE(Player()->lowEnergy);
  PlaySeconds(1);
  EXPECT_TRUE(Player()->lowEnergy);
}

TEST_F(EngeryBarManagerTest, ACountdownAcrossLocalMidnightGoesOnWithoutAJump) {
  AdvanceClock(24 * 3600 - 30);  // 23:59:30
  Play();
  for (int i = 0; i < 60; ++i) {
    PlaySeconds(1);
    // Two separate checks: the time left must agree with the deadline, and it must also fall by
    // exactly one second a step. The second would catch a jump that moved both values together.
    const double expected = engine::SecondsBetween(world.clock().LocalNow(), meter->timeDifference);
    ASSERT_NEAR(Remaining(), expected, 1e-6) << "second " << i;
    ASSERT_NEAR(Remaining(), 120 - (i + 1), 1e-6) << "second " << i;
  }
}

TEST_F(EngeryBarManagerTest, UnlimitedEnergyStartedWithTwentySecondsLeftHoldsAFullBarThenGivesAFreshPeriod) {
  Play();
  PlaySeconds(100);
  ASSERT_NEAR(Remaining(), 20, 1e-6);
  // The power-up, after its advertisement.
  canvas->SetEnergyTimer();
  // Set before ResetTimer, which treats the bar differently when the flag is on.
  meter->energyFull = true;
  meter->ResetTimer();
  EXPECT_TRUE(canvas->isEnergy);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(image->color, kWhite);
  EXPECT_TRUE(Cued(SoundState::EnergyWarningOff));

  // 840 of the 900 unlimited seconds pass, many times the normal period, and the bar must not
  // drop.
  PlaySeconds(14 * 60);
  EXPECT_TRUE(canvas->isEnergy);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_FALSE(Player()->lowEnergy);
  meter->ReviveTime();
  EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "a revive leaves unlimited energy alone";

  // 61 more seconds make 901, one past the end. The step after that clears the meter's flag and
  // starts the fresh period, so all 120 seconds are left when it is checked.
  PlaySeconds(61);
  EXPECT_FALSE(canvas->isEnergy);
  PlaySeconds(1);
  EXPECT_FALSE(meter->energyFull);
  EXPECT_NEAR(Remaining(), 120, 1e-6) << "a fresh full period";
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(EngeryBarManagerTest, ADrinkRefillsTheBarOverASecondAndStartsAFreshPeriod) {
  UserPrefs::player.Energy = 2;
  Play();
  PlaySeconds(90);
  cues.clear();
  canvas->energyBtn = nullptr;
  meter->UseEnergyDrink();
  EXPECT_EQ(UserPrefs::player.Energy, 1);
  EXPECT_TRUE(meter->energyFull);
  EXPECT_TRUE(Cued(SoundState::EnergyConsume));
  // 90 seconds of play left 30 of 120, the same quarter the bar still shows right after the drink.
  EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-3) << "the bar is carried up, not set";
  // Gives the refill at most sixty frames and stops at the step that ends it, so hardly any of the
  // fresh period has run when it is checked.
  for (int i = 0; i < 60 && meter->energyFull; ++i) {
    AdvanceClock(kFrame);
    Tick();
  }
  EXPECT_FALSE(meter->energyFull);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_NEAR(Remaining(), 120, 0.05);
  bool sent = false;
  for (const auto& record : analytics->Records()) sent = sent || record.name == "Energy_Consumed";
  EXPECT_TRUE(sent);
}

// One press of the energy button: the drinks, bar and state before it, and the state, store, hold
// and drinks expected after it.
struct EnergyButtonCase {
  const char* name;
  int drinks;
  bool fullBar;
  GameState state;
  GameState stateAfter;
  bool storeOpen;
  bool holds;
  int drinksAfter;
};

class EnergyButtonTest : public EngeryBarManagerTest, public ::testing::WithParamInterface<EnergyButtonCase> {};

TEST_P(EnergyButtonTest, UsesADrinkOnlyInPlayWithRoomInTheBar) {
  const EnergyButtonCase& c = GetParam();
  UserPrefs::player.Energy = c.drinks;
  Play();
  // Play leaves the bar full; a minute brings it to half, which makes room for a drink.
  if (!c.fullBar) PlaySeconds(60);
  // Assigned after Play, so the menu case also starts from a running level and can show that the
  // press does not hold it.
  GameManager::Instance(world)->currentGameState = c.state;

  meter->UseEnergyDrink();

  EXPECT_EQ(UserPrefs::player.Energy, c.drinksAfter);
  EXPECT_EQ(GameManager::Instance(world)->GetCurrentGameState(), c.stateAfter);
  EXPECT_EQ(router->storeObj->activeSelf(), c.storeOpen);
  EXPECT_EQ(manager->isGamePlaying, !c.holds) << "the meter holds under the store in play";
}

// Only the first row spends a drink, 2 to 1. A full bar or an empty stock in play opens the store
// and holds the level without leaving the GamePlay state.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyButtonTest,
    ::testing::Values(EnergyButtonCase{"Refill", 2, false, GameState::GamePlay, GameState::GamePlay, false, false, 1},
                      EnergyButtonCase{"FullBarInPlay", 2, true, GameState::GamePlay, GameState::GamePlay, true, true, 2},
                      EnergyButtonCase{"NoDrinkInPlay", 0, false, GameState::GamePlay, GameState::GamePlay, true, true, 0},
                      // The router opens the store for the Energy state.
                      EnergyButtonCase{"NoDrinkInMenu", 0, false, GameState::MainMenu, GameState::Energy, true, false, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(EngeryBarManagerTest, InTheTutorialAFullBarStartsAFreshPeriodWithoutADrink) {
  // The name is used as spelled here; it selects the tutorial's handling, where a full bar does
  // not lead to the store.
  script->scriptName = "TurorialLevel";
  UserPrefs::player.Energy = 2;
  Play();
  meter->UseEnergyDrink();
  EXPECT_TRUE(meter->energyFull);
  EXPECT_EQ(UserPrefs::player.Energy, 2) << "no drink for a full bar";
  EXPECT_FALSE(router->storeObj->activeSelf());
  // The bar is already full, so there is nothing to carry up and one step is enough. The period
  // starts in that step, which leaves the whole 120 seconds.
  PlaySeconds(1);
  EXPECT_FALSE(meter->energyFull) << "the next step finishes the refill at once";
  EXPECT_NEAR(Remaining(), 120, 1e-6);

  // Half the period is gone, so this time the drink has room and the count goes from 2 to 1.
  PlaySeconds(60);
  meter->UseEnergyDrink();
  EXPECT_EQ(UserPrefs::player.Energy, 1) << "before the energy pickup a drink is spent as usual";
  EXPECT_TRUE(meter->energyFull);
}

}  // namespace
}  // namespace game
