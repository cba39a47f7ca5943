/*
 * Checks the energy timer and its bar in the level that PlayerFixture builds. Tests start, refill
 * or revive through the level controller or the meter, move the wall clock by hand, and compare
 * the static timers in UserPrefs with the bar's fill.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "../gameplay/PlayerFixture.h"
#include "hud/EngeryBarManager.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

class EngeryBarManagerTest : public testing::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    engine::GameObject* bar = world.CreateGameObject("EnergyBar");
    bar->SetActive(false);
    image = bar->AddComponent<engine::Image>();
    // Neither full nor empty, so a test can tell an untouched bar from one that was reset.
    image->SetFillAmount(0.25f);
    meter = bar->AddComponent<EngeryBarManager>();
    // Wired while the bar is inactive, so the meter has its image when it starts.
    meter->energyImg = image;
    bar->SetActive(true);
  }

  void AdvanceClock(double seconds) {
    // The cast relies on PlayerFixture having installed a FixedWallClock; another clock type would
    // make it invalid.
    static_cast<engine::FixedWallClock&>(world.clock()).Advance(std::chrono::duration<double>(seconds));
  }

  engine::Image* image = nullptr;
  EngeryBarManager* meter = nullptr;
};

TEST_F(EngeryBarManagerTest, ALevelStartsWithAFullPeriodOfItsLevelTime) {
  manager->StartGame();

  EXPECT_DOUBLE_EQ(UserPrefs::totalTime.count(), 120);
  EXPECT_DOUBLE_EQ(UserPrefs::energyTimeDifference.count(), 120);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(meter->timeDifference, engine::AddSeconds(world.clock().LocalNow(), 120));
  EXPECT_EQ(meter->playerController.Get(), Player());
}

TEST_F(EngeryBarManagerTest, ThePeriodIsTheLevelTimeAtTheMomentOfTheCall) {
  manager->StartGame();
  LevelManager::Instance(world)->levels[1].levelTime = 600;

  meter->ResetTimer();

  EXPECT_DOUBLE_EQ(UserPrefs::totalTime.count(), 600);
  EXPECT_DOUBLE_EQ(UserPrefs::energyTimeDifference.count(), 600);
}

TEST_F(EngeryBarManagerTest, ARefillLeavesTheBarWhereItIs) {
  meter->energyFull = true;
  meter->ResetTimer();
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  EXPECT_DOUBLE_EQ(UserPrefs::energyTimeDifference.count(), 120);
}

TEST_F(EngeryBarManagerTest, ARevivedPlayerComesBackWithTheEnergyHeHad) {
  manager->StartGame();
  Tick();
  AdvanceClock(50);

  manager->Respawn();

  // Of the 120 seconds 50 have passed, so 70 remain and the bar stands at 70 / 120, about 0.58.
  EXPECT_NEAR(UserPrefs::energyTimeDifference.count(), 70, 1e-3);
  EXPECT_NEAR(image->fillAmount(), 70.0f / 120.0f, 1e-4);
  EXPECT_DOUBLE_EQ(UserPrefs::totalTime.count(), 120);
  EXPECT_EQ(meter->playerController.Get(), Player()) << "bound to the new player";
}

}  // namespace
}  // namespace game
