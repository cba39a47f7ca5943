// A level in play, headless, as the game runs it: the real boot, then level 7 started from the
// main menu the way level selection starts it.
//   BM_LevelStart         the GamePlay state change to the level started: the gameplay scene
//                         loaded, the level content created, the characters and interface made.
//   BM_LevelFrameWalking  one frame with the player walking through the house.
//   BM_LevelFrameChase    one frame with the scientist chasing the player through the house and
//                         the dog following him (the HUD live, as in every level frame).
//   BM_LevelFrameFarColliders  the walking frame with 10,000 more static colliders 500 m away.
//   BM_LevelFrameNearTriggers  the walking frame with 1,000 more triggers along the walk.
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
#include "platform/physics/BoxCollider.h"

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

// The walk of the walking benchmarks: the player from the hall (where the elevator lets out),
// forward and turning slowly so the walk covers rooms rather than one wall. The scientist roams
// and may chase; he is sent back to the far end of the ground floor whenever he comes close, so
// he never catches and every frame is one of a level in play.
class Walk {
 public:
  /// False (with the reason) when the level does not start or has no scientist.
  bool Start(std::string& error) {
    engine::Log::SetStderr(false);
    game_ = BootToMenu();
    if (!game_ || !StartLevel(*game_)) {
      error = "the level did not start";
      return false;
    }
    level_ = game::GameplayManager::Live(game_->world());
    enemy_ = level_ && level_->enemyCharacter ? level_->enemyCharacter->GetComponent<game::EnemyAI>() : nullptr;
    if (!enemy_ || !level_->playerCharacter) {
      error = "no scientist";
      return false;
    }
    player_ = level_->playerCharacter->transform();
    player_->SetPosition({-98.09f, 3.66f, -240.03f});
    agent_ = enemy_->navMeshAgent.Get();
    controls_ = &engine::TouchControls::Get(game_->world());
    return true;
  }
  void Frame() {
    controls_->SetSourceAxes({0, 1});
    if (++frames_ % 4 == 0) controls_->AddLook({1, 0});
    if (agent_ && glm::distance(player_->position(), enemy_->transform()->position()) < 3) agent_->Warp(kFar[++sentBack_ % 3]);
    game_->Frame(kFrame);
    playing_ += level_->isGamePlaying ? 1 : 0;
  }
  /// Reports the walk; an error if the level stopped on the way.
  void Finish(benchmark::State& state) const {
    state.counters["sent_back"] = sentBack_;
    state.counters["playing"] = frames_ ? double(playing_) / double(frames_) : 0;
    if (playing_ != frames_) state.SkipWithError("the level stopped during the walk");
  }
  engine::World& world() { return game_->world(); }

 private:
  static constexpr engine::Vec3 kFar[] = {{-105.0f, 3.6f, -245.5f}, {-90.0f, 3.6f, -245.0f}, {-97.0f, 3.6f, -225.0f}};
  std::unique_ptr<app::Application> game_;
  game::GameplayManager* level_ = nullptr;
  game::EnemyAI* enemy_ = nullptr;
  engine::Transform* player_ = nullptr;
  engine::NavMeshAgent* agent_ = nullptr;
  engine::TouchControls* controls_ = nullptr;
  int frames_ = 0, sentBack_ = 0, playing_ = 0;
};

void BM_LevelFrameWalking(benchmark::State& state) {
  Walk walk;
  std::string error;
  if (!walk.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) walk.Frame();
  walk.Finish(state);
}
BENCHMARK(BM_LevelFrameWalking)->Unit(benchmark::kMicrosecond);

// The same walk with what a larger level adds: colliders far from the player (they must cost
// nothing) or triggers along the walk (each costs only when the player meets it).
void WalkWithExtras(benchmark::State& state, bool triggers) {
  Walk walk;
  std::string error;
  if (!walk.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int count = triggers ? 1000 : 10000;
  engine::GameObject* holder = walk.world().CreateGameObject(triggers ? "NearTriggers" : "FarColliders");
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = walk.world().CreateGameObject("Extra", holder->transform());
    auto* box = o->AddComponent<engine::BoxCollider>();
    if (triggers) {
      // Half a metre cubes on a 0.9 m grid over the ground floor's rooms and the hall.
      o->transform()->SetPosition({-108.0f + 0.9f * float(i % 25), 4.2f, -247.0f + 0.9f * float(i / 25 % 17)});
      box->SetSize({0.5f, 0.5f, 0.5f});
      box->SetIsTrigger(true);
    } else {
      // A field of crates 500 m east of the house.
      o->transform()->SetPosition({400.0f + 2.0f * float(i % 100), 3.6f, -290.0f + 2.0f * float(i / 100)});
      box->SetSize({1, 1, 1});
    }
  }
  for (auto _ : state) walk.Frame();
  state.counters["extra"] = count;
  walk.Finish(state);
}
void BM_LevelFrameFarColliders(benchmark::State& state) { WalkWithExtras(state, false); }
BENCHMARK(BM_LevelFrameFarColliders)->Unit(benchmark::kMicrosecond);
void BM_LevelFrameNearTriggers(benchmark::State& state) { WalkWithExtras(state, true); }
BENCHMARK(BM_LevelFrameNearTriggers)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameAllocations(benchmark::State& state) {
  Walk walk;
  std::string error;
  if (!walk.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 600; ++i) walk.Frame();  // under way: first contacts, plans and looks are made
  uint64_t counted = 0;
  for (auto _ : state) {
    const uint64_t before = allocations.load();
    for (int i = 0; i < 1000; ++i) walk.Frame();
    counted += allocations.load() - before;
  }
  state.counters["allocations_per_frame"] = double(counted) / (1000.0 * double(state.iterations()));
  walk.Finish(state);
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
