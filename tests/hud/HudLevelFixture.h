#pragma once
// A level in the real house with the real in-level interface: the gameplay scene loaded as the
// router loads it, the level's content from the catalogue, the start button pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../gameplay/PlayWorld.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundStateFwd.h"
#include "core/UserPrefs.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::hud_testing {

class HudLevelFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    GameManager* game = GameManager::Instance(world);
    world.Tick(kFrame);  // the profile loads
    game->OnSoundStateChange.Subscribe([this, game] { cues.push_back(game->GetCurrentSoundState()); });
    router = MenuManager::Instance(world);
    for (auto* screen : {&router->pauseObj, &router->failObj, &router->completedObj, &router->storeObj}) {
      engine::GameObject* object = world.CreateGameObject("Screen");
      object->SetActive(false);
      *screen = object;
    }
  }
  void TearDown() override { UserPrefs::Reset(); }

  /// Loads the house and the level's content and presses the start button.
  void StartLevel(int number) {
    UserPrefs::player.CurrentLevel = number;
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    Frames(1);
    level = GameplayManager::Live(world);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->currentLevelObject.Get(), nullptr) << "the objective screen creates the level's content";
    GameManager::Instance(world)->currentGameState = GameState::GamePlay;
    level->StartGame();
    Frames(2);
    hud = level->uiManager ? level->uiManager->GetComponent<UIManager>() : nullptr;
    ASSERT_NE(hud, nullptr);
    panel = level->uiManager->GetComponentInChildren<ControlPanel>(true);
  }

  void Frames(int n) { gameplay_testing::TickFrames(world, n, kFrame); }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  /// Lets the typewriter finish.
  void Typed() { Seconds(2); }
  std::string HintText() const { return hud->hintLbl ? hud->hintLbl->text : std::string(); }
  std::vector<std::string> Queue() const { return {hud->queueHint.begin(), hud->queueHint.end()}; }
  int Count(SoundState cue) const { return static_cast<int>(std::count(cues.begin(), cues.end(), cue)); }

  // The cues outlive the world: sound requests made while the world ends still land here.
  std::vector<SoundState> cues;
  engine::World world;
  engine::ContentLoader loader{world};
  MenuManager* router = nullptr;
  GameplayManager* level = nullptr;
  UIManager* hud = nullptr;
  ControlPanel* panel = nullptr;
};

}  // namespace game::hud_testing
