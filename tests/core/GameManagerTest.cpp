/*
 * Pins down how the game manager stores and announces game and sound states, and how its per-world
 * instance is found or made. The fixture puts a manager into a fresh world with a memory store,
 * and the first tick runs its Start, which loads the profile and enters the main menu. Listen
 * turns each announcement into a line of text, so a test can compare the exact order and the
 * values a listener could read at that moment. Tests that care only about later changes therefore
 * tick first and listen afterwards.
 */
#include "core/GameManager.h"
#include "core/SoundState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // UserPrefs is static state that outlives a world, so it is reset on both sides of a test to
    // keep one test's profile and subscribers from reaching the next.
    UserPrefs::Reset();
    world.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
  }
  void TearDown() override { UserPrefs::Reset(); }

  /// Records what each listener saw when it ran.
  void Listen() {
    manager->OnGameStateChange.Subscribe([this] {
      seen.push_back("game " + std::string(engine::EnumName(manager->GetCurrentGameState())) + " prev " +
                     std::string(engine::EnumName(manager->GetPreviousGameState())) + " cue " +
                     std::string(engine::EnumName(manager->GetCurrentSoundState())));
    });
    manager->OnSoundStateChange.Subscribe(
        [this] { seen.push_back("sound " + std::string(engine::EnumName(manager->GetCurrentSoundState()))); });
  }

  engine::World world;
  GameManager* manager = nullptr;
  std::vector<std::string> seen;
};

TEST_F(GameManagerTest, StartsAtNoneAndTheFirstStartEntersTheMainMenu) {
  EXPECT_EQ(manager->GetCurrentSoundState(), SoundState::NONE);
  // The number is fixed on purpose: a zero-initialised SoundState is not NONE, so the starting
  // value has to be set explicitly.
  EXPECT_EQ(static_cast<int>(SoundState::NONE), 7);
  EXPECT_EQ(manager->GetCurrentGameState(), GameState::None);
  Listen();
  world.Tick(0.02);  // Start loads the profile, whose last step is the first state change
  EXPECT_EQ(manager->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_EQ(manager->GetPreviousGameState(), GameState::None);
  EXPECT_EQ(seen, (std::vector<std::string>{"game MainMenu prev None cue NONE"}));
}

TEST_F(GameManagerTest, GameStateIsAnnouncedBeforeTheSoundStateIsStored) {
  world.Tick(0.02);
  Listen();
  // With both states in one call, game listeners still read the old cue, here NONE. The new cue is
  // stored and announced only after they have finished.
  manager->ChangeState(GameState::LevelSelection, SoundState::PlayClicked);
  EXPECT_EQ(seen, (std::vector<std::string>{"game LevelSelection prev MainMenu cue NONE", "sound PlayClicked"}));
}

TEST_F(GameManagerTest, RepeatedRequestsAreAnnouncedAgain) {
  world.Tick(0.02);
  manager->ChangeState(GameState::GamePlay);
  Listen();
  manager->ChangeState(GameState::GamePlay);
  manager->ChangeState(SoundState::Jump);
  manager->ChangeState(SoundState::Jump);
  // A repeat also moves the current state into the previous one, so both now read GamePlay and
  // MainMenu is forgotten.
  EXPECT_EQ(manager->GetPreviousGameState(), GameState::GamePlay);
  EXPECT_EQ(seen, (std::vector<std::string>{"game GamePlay prev GamePlay cue NONE", "sound Jump", "sound Jump"}));
}

TEST_F(GameManagerTest, NestedChangeFromAListenerCompletesBeforeTheOuterContinues) {
  world.Tick(0.02);
  bool redirected = false;
  // This listener must subscribe before Listen does. It then redirects None to GamePlay before the
  // recorder has run for the outer change, so the recorder never sees None as the current state.
  manager->OnGameStateChange.Subscribe([&] {
    if (!redirected && manager->GetCurrentGameState() == GameState::None) {
      redirected = true;
      manager->ChangeState(GameState::GamePlay);
    }
  });
  Listen();
  manager->ChangeState(GameState::None, SoundState::ButtonClicked);
  // The nested change ran completely (both listeners) inside the outer announcement.
  EXPECT_EQ(seen, (std::vector<std::string>{"game GamePlay prev None cue NONE", "game GamePlay prev None cue NONE",
                                            "sound ButtonClicked"}));
  EXPECT_EQ(manager->GetCurrentGameState(), GameState::GamePlay);
}

TEST_F(GameManagerTest, InstanceFindsTheSceneObjectAndKeepsIt) {
  EXPECT_EQ(GameManager::Registered(world), nullptr);  // it does not register itself when created
  // The first call searches the world and registers what it finds; the second is answered with the
  // same manager.
  EXPECT_EQ(GameManager::Instance(world), manager);
  EXPECT_EQ(GameManager::Instance(world), manager);
  EXPECT_EQ(GameManager::Registered(world), manager);
}

// Uses bare worlds instead of the fixture, whose manager would be found and so hide the creation
// path.
TEST(GameManagerInstanceTest, CreatesOneWhenNoneExistsAndForgetsItWithItsWorld) {
  UserPrefs::Reset();
  GameManager* first = nullptr;
  {
    engine::World world;
    first = GameManager::Instance(world);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameManager::Instance(world), first);
    // Asking twice must not leave a second manager behind.
    EXPECT_EQ(world.FindObjectsOfType<GameManager>().size(), 1u);
  }
  engine::World other;
  EXPECT_EQ(GameManager::Registered(other), nullptr);  // the old world's instance is gone
  EXPECT_NE(GameManager::Instance(other), nullptr);
  UserPrefs::Reset();
}

}  // namespace
}  // namespace game
