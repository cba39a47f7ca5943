#pragma once
// A level in the real house with the scientist loose in it: the gameplay scene, the character and
// interface templates, the sound manager and the navmesh as the game loads them, seeded, with the
// wall clock moving along with game time (his chase times are wall-clock times).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "../gameplay/PlayWorld.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnvironmentManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSystem.h"

namespace game::enemy_testing {

// Spots of the house (content/scenes/GamePlayScene.json).
inline const engine::Vec3 kHall{-97.0f, 3.6f, -236.5f};
inline const engine::Vec3 kKitchen{-106.0f, 3.6f, -244.5f};
inline const engine::Vec3 kBasement{-93.59f, -19.8f, -239.94f};

class ScientistHouse : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    ASSERT_NE(loader.InstantiateTemplate("ItemManager"), nullptr);
    ASSERT_NE(loader.InstantiateTemplate("SoundManager"), nullptr);
    GameManager* game = GameManager::Instance(world);
    game->OnSoundStateChange.Subscribe([this, game] { cues.push_back(game->GetCurrentSoundState()); });
    world.random().Seed(7);
    Ticks(1);  // the profile loads
  }
  void TearDown() override { UserPrefs::Reset(); }

  /// Starts level `number` in the house with the player at `start`.
  void StartLevel(int number, engine::Vec3 start = kBasement) {
    UserPrefs::player.CurrentLevel = number;
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    Ticks(1);
    manager = GameplayManager::Live(world);
    ASSERT_NE(manager, nullptr);
    engine::GameObject* level = world.CreateGameObject("Level" + std::to_string(number));
    engine::GameObject* point = world.CreateGameObject("PlayerPosition", level->transform());
    point->transform()->SetPosition(start);
    world.scenes().MoveGameObjectToScene(level, "GamePlayScene");
    manager->currentLevelObject = level;
    manager->StartGame();
    Ticks(1);
    ASSERT_NE(manager->enemyCharacter.Get(), nullptr);
    enemy = manager->enemyCharacter->GetComponent<EnemyAI>();
    player = manager->playerCharacter->GetComponentInChildren<PlayerController>(true);
    hud = manager->uiManager->GetComponentInChildren<UIManager>(true);
    panel = manager->uiManager->GetComponentInChildren<ControlPanel>(true);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(player, nullptr);
    Seconds(0.2);
    cues.clear();
  }

  /// Frames of play; the wall clock moves with game time unless `wallClock` is false (a pause).
  void Ticks(int frames, bool wallClock = true) {
    for (int i = 0; i < frames; ++i) {
      if (wallClock) Clock().Advance(std::chrono::duration<double>(kFrame * world.time().timeScale()));
      gameplay_testing::TickFrames(world, 1, kFrame);
    }
  }
  void Seconds(double seconds, bool wallClock = true) { Ticks(static_cast<int>(seconds / kFrame + 0.5), wallClock); }
  engine::FixedWallClock& Clock() { return static_cast<engine::FixedWallClock&>(world.clock()); }

  /// Puts the scientist at `at` facing yaw degrees (0 looks along -z) and stops him there.
  void PlaceScientist(const engine::Vec3& at, float yaw = 0) {
    engine::NavMeshAgent* agent = enemy->navMeshAgent.Get();
    agent->Warp(at);
    enemy->transform()->SetEulerAngles({0, yaw, 0});
    agent->speed = 0;
  }
  /// Stands the player at `at`.
  void PlacePlayer(const engine::Vec3& at) {
    player->transform()->SetPosition(at);
    Ticks(3);
  }
  float Distance() const { return glm::distance(enemy->transform()->position(), player->transform()->position()); }

  bool OnNavMesh(const engine::Vec3& at) {
    engine::Vec3 hit;
    return engine::NavMeshSystem::Get(world).SamplePosition(at, 0.5f, hit) && glm::distance(hit, at) < 0.5f;
  }

  int CueCount(SoundState cue) const {
    int n = 0;
    for (SoundState c : cues) n += c == cue;
    return n;
  }

  // Before the world: its teardown disables the level, whose components still request cues.
  std::vector<SoundState> cues;
  engine::World world;
  engine::ContentLoader loader{world};
  GameplayManager* manager = nullptr;
  EnemyAI* enemy = nullptr;
  PlayerController* player = nullptr;
  UIManager* hud = nullptr;
  ControlPanel* panel = nullptr;
};

}  // namespace game::enemy_testing
