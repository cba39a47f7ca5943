// A level in play, headless, as the game runs it: the real boot, then level 7 started from the
// main menu the way level selection starts it.
//   BM_LevelStart         the GamePlay state change to the level started: the gameplay scene
//                         loaded, the level content created, the characters and interface made.
//   BM_LevelFrameWalking  one frame with the player walking through the house.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Application.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/input/TouchControls.h"

namespace {

constexpr int kLevel = 7;
constexpr double kFrame = 1.0 / 60.0;

std::filesystem::path FreshDataDir() {
  static int run = 0;
  auto dir = std::filesystem::temp_directory_path() / ("prankhouse-bench-level-" + std::to_string(++run));
  std::filesystem::remove_all(dir);
  return dir;
}

std::unique_ptr<app::Application> BootToMenu() {
  app::Options options;
  options.headless = true;
  options.dataDir = FreshDataDir();
  options.logLevel = "error";
  auto game = std::make_unique<app::Application>(options);
  if (!game->Start()) return nullptr;
  for (int i = 0; i < 2000; ++i) {
    auto* manager = game->world().FindObjectOfType<game::GameManager>();
    if (manager && manager->GetCurrentGameState() == game::GameState::MainMenu) return game;
    game->Frame(kFrame);
  }
  return nullptr;
}

/// Starts the level as level selection and the objective panel do; false if it never starts.
bool StartLevel(app::Application& game) {
  auto* manager = game.world().FindObjectOfType<game::GameManager>();
  game::UserPrefs::player.CurrentLevel = kLevel;
  manager->ChangeState(game::GameState::GamePlay);
  for (int i = 0; i < 600; ++i) {
    game.Frame(kFrame);
    game::GameplayManager* level = game::GameplayManager::Live(game.world());
    if (level && level->currentLevelObject && !level->isStarted) level->StartGame();
    if (level && level->isStarted) return true;
  }
  return false;
}

void BM_LevelStart(benchmark::State& state) {
  engine::Log::SetStderr(false);
  for (auto _ : state) {
    state.PauseTiming();
    auto game = BootToMenu();
    state.ResumeTiming();
    if (!game || !StartLevel(*game)) {
      state.SkipWithError("the level did not start");
      break;
    }
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

void BM_LevelFrameWalking(benchmark::State& state) {
  engine::Log::SetStderr(false);
  auto game = BootToMenu();
  if (!game || !StartLevel(*game)) {
    state.SkipWithError("the level did not start");
    return;
  }
  // Into the hall (where the elevator lets out), so the walk goes through rooms, not into the gate.
  if (game::GameplayManager* level = game::GameplayManager::Live(game->world()); level && level->playerCharacter)
    level->playerCharacter->transform()->SetPosition({-98.09f, 3.66f, -240.03f});
  auto& controls = engine::TouchControls::Get(game->world());
  int frame = 0;
  for (auto _ : state) {
    // Walk forward, turning slowly so the walk covers rooms rather than one wall.
    controls.SetSourceAxes({0, 1});
    if (++frame % 4 == 0) controls.AddLook({1, 0});
    game->Frame(kFrame);
  }
}
BENCHMARK(BM_LevelFrameWalking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
