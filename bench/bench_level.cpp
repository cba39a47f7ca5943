// A level in play, headless, as the game runs it: the real boot, then level 7 started from the
// main menu the way level selection starts it.
//   BM_LevelStart         the GamePlay state change to the level started: the gameplay scene
//                         loaded, the level content created, the characters and interface made.
//   BM_LevelFrameWalking  one frame with the player walking through the house.
//   BM_LevelFrameChase    one frame with the scientist chasing the player through the house and
//                         the dog following him (the HUD live, as in every level frame).
//   BM_LevelFrameAllocations  heap allocations in 1,000 frames of the walk, once it is under way
//                         (a steady-state frame should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include <glm/geometric.hpp>

#include "app/Application.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "platform/nav/NavMeshAgent.h"
#include "gameplay/GameplayManager.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/input/TouchControls.h"

// Every allocation of this process is counted (the benchmark reads the difference over a span).
std::atomic<uint64_t> allocations{0};

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
  game::GameplayManager* level = game::GameplayManager::Live(game->world());
  game::EnemyAI* enemy = level && level->enemyCharacter ? level->enemyCharacter->GetComponent<game::EnemyAI>() : nullptr;
  if (!enemy || !level->playerCharacter) {
    state.SkipWithError("no scientist");
    return;
  }
  // Into the hall (where the elevator lets out), so the walk goes through rooms, not into the gate.
  engine::Transform* player = level->playerCharacter->transform();
  player->SetPosition({-98.09f, 3.66f, -240.03f});
  // The scientist roams and may chase; he never catches, so every frame is one of a level in play.
  const engine::Vec3 far[] = {{-105.0f, 3.6f, -245.5f}, {-90.0f, 3.6f, -245.0f}, {-97.0f, 3.6f, -225.0f}};
  engine::NavMeshAgent* agent = enemy->navMeshAgent.Get();
  auto& controls = engine::TouchControls::Get(game->world());
  int frame = 0, sentBack = 0, playing = 0;
  for (auto _ : state) {
    // Walk forward, turning slowly so the walk covers rooms rather than one wall.
    controls.SetSourceAxes({0, 1});
    if (++frame % 4 == 0) controls.AddLook({1, 0});
    if (agent && glm::distance(player->position(), enemy->transform()->position()) < 3) agent->Warp(far[++sentBack % 3]);
    game->Frame(kFrame);
    playing += level->isGamePlaying ? 1 : 0;
  }
  state.counters["sent_back"] = sentBack;
  state.counters["playing"] = double(playing) / double(frame);
  if (playing != frame) state.SkipWithError("the level stopped during the walk");
}
BENCHMARK(BM_LevelFrameWalking)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameAllocations(benchmark::State& state) {
  engine::Log::SetStderr(false);
  auto game = BootToMenu();
  if (!game || !StartLevel(*game)) {
    state.SkipWithError("the level did not start");
    return;
  }
  game::GameplayManager* level = game::GameplayManager::Live(game->world());
  game::EnemyAI* enemy = level && level->enemyCharacter ? level->enemyCharacter->GetComponent<game::EnemyAI>() : nullptr;
  if (!enemy || !level->playerCharacter) {
    state.SkipWithError("no scientist");
    return;
  }
  engine::Transform* player = level->playerCharacter->transform();
  player->SetPosition({-98.09f, 3.66f, -240.03f});
  const engine::Vec3 far[] = {{-105.0f, 3.6f, -245.5f}, {-90.0f, 3.6f, -245.0f}, {-97.0f, 3.6f, -225.0f}};
  engine::NavMeshAgent* agent = enemy->navMeshAgent.Get();
  auto& controls = engine::TouchControls::Get(game->world());
  int frame = 0, sentBack = 0;
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      controls.SetSourceAxes({0, 1});
      if (++frame % 4 == 0) controls.AddLook({1, 0});
      if (agent && glm::distance(player->position(), enemy->transform()->position()) < 3) agent->Warp(far[++sentBack % 3]);
      game->Frame(kFrame);
    }
  };
  play(600);  // under way: first contacts, first plans and first looks are made
  uint64_t counted = 0;
  for (auto _ : state) {
    const uint64_t before = allocations.load();
    play(1000);
    counted += allocations.load() - before;
  }
  state.counters["allocations_per_frame"] = double(counted) / (1000.0 * double(state.iterations()));
  if (!level->isGamePlaying) state.SkipWithError("the level stopped during the walk");
}
BENCHMARK(BM_LevelFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LevelFrameChase(benchmark::State& state) {
  engine::Log::SetStderr(false);
  auto game = BootToMenu();
  if (!game || !StartLevel(*game)) {
    state.SkipWithError("the level did not start");
    return;
  }
  game::GameplayManager* level = game::GameplayManager::Live(game->world());
  game::EnemyAI* enemy = level && level->enemyCharacter ? level->enemyCharacter->GetComponent<game::EnemyAI>() : nullptr;
  if (!enemy || !level->playerCharacter) {
    state.SkipWithError("no scientist");
    return;
  }
  // The player walks as in BM_LevelFrameWalking; the scientist is always after him. Whenever he is
  // about to catch the player he is sent back to the far end of the ground floor, still chasing.
  const engine::Vec3 far[] = {{-105.0f, 3.6f, -245.5f}, {-90.0f, 3.6f, -245.0f}, {-97.0f, 3.6f, -225.0f}};
  engine::Transform* player = level->playerCharacter->transform();
  engine::NavMeshAgent* agent = enemy->navMeshAgent.Get();
  player->SetPosition({-98.09f, 3.66f, -240.03f});
  auto& controls = engine::TouchControls::Get(game->world());
  int frame = 0, chases = 0, sentBack = 0;
  for (auto _ : state) {
    controls.SetSourceAxes({0, 1});
    if (++frame % 4 == 0) controls.AddLook({1, 0});
    if (enemy->enemyState == game::EnemyState::None) {
      enemy->ChasePlayer();
      ++chases;
    }
    if (agent && glm::distance(player->position(), enemy->transform()->position()) < 3) agent->Warp(far[++sentBack % 3]);
    game->Frame(kFrame);
  }
  state.counters["chases"] = chases;
  state.counters["sent_back"] = sentBack;
  if (enemy->enemyState == game::EnemyState::Attacking) state.SkipWithError("the scientist caught the player");
}
BENCHMARK(BM_LevelFrameChase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
