/*
 * Plays levels in the real house scene and checks on which floor the enemy character stands after
 * a start or a revive. SetUp prepares the content world and ticks once; LoadLevel then picks the
 * level, loads the scene, takes the live GameplayManager and records the search points of both
 * floors. It also gives the manager a level object with a start point, which must be in place
 * before characters are created. The tests compare the enemy's position with the recorded points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnvironmentManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "PlayWorld.h"

namespace game {
namespace {

constexpr double kFrame = 0.02;

/// A level played in the real house: the gameplay scene and the character templates as the game
/// loads them, with a level object holding only its start point.
class GameplayHouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion inside the helper leaves just the helper; this wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    GameManager::Instance(world);
    world.Tick(kFrame);  // the profile loads
  }
  void TearDown() override { UserPrefs::Reset(); }

  /// Loads the house for level `number` and puts the level's start point on a ground-floor spot.
  void LoadLevel(int number) {
    UserPrefs::player.CurrentLevel = number;
    // Additive loading keeps the scenes that are already loaded. The tick after it comes before
    // the manager is looked up.
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    world.Tick(kFrame);
    manager = GameplayManager::Live(world);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->environmentManager.Get(), nullptr);
    const auto& env = manager->environmentManager->environments;
    ASSERT_FALSE(env.GroundFloorSearch.empty());
    ASSERT_FALSE(env.FirstFloorSearch.empty());
    for (const auto& point : env.GroundFloorSearch) ground.push_back(point->position());
    for (const auto& point : env.FirstFloorSearch) first.push_back(point->position());

    engine::GameObject* level = world.CreateGameObject("Level" + std::to_string(number));
    engine::GameObject* start = world.CreateGameObject("PlayerPosition", level->transform());
    start->transform()->SetPosition(env.GroundFloorSearch.front()->position());
    world.scenes().MoveGameObjectToScene(level, "GamePlayScene");
    // The manager looks for "PlayerPosition" under this object, so it has to be set before
    // StartGame or InitialiseObjects.
    manager->currentLevelObject = level;
  }

  /// Whether `at` is one of these search points (the agent settles a few centimetres onto the navmesh).
  static bool AtOneOf(const std::vector<engine::Vec3>& points, const engine::Vec3& at) {
    // The distance includes height, so a point straight above on the other floor does not match.
    for (const engine::Vec3& p : points)
      if (glm::distance(p, at) < 0.2f) return true;
    return false;
  }

  engine::World world;
  engine::ContentLoader loader{world};
  // Null until LoadLevel has run.
  GameplayManager* manager = nullptr;
  std::vector<engine::Vec3> ground, first;
};

TEST_F(GameplayHouseTest, ABothFloorsLevelStartsAndRevivesTheScientistOnTheGroundFloor) {
  // Guards the level data the test rests on: with Both, the upper floor is allowed for roaming,
  // yet starts and revives must use the ground floor.
  ASSERT_EQ(LevelManager::Instance(world)->GetLevel(1)->enemyRoam, EnemyRoamArea::Both);
  LoadLevel(1);

  manager->StartGame();
  world.Tick(kFrame);
  ASSERT_NE(manager->playerCharacter.Get(), nullptr);
  ASSERT_NE(manager->enemyCharacter.Get(), nullptr);
  ASSERT_NE(manager->dogCharacter.Get(), nullptr);
  EXPECT_EQ(manager->playerCharacter->scene(), world.scenes().GetSceneByName("GamePlayScene"));
  EXPECT_TRUE(manager->isGamePlaying);

  // The position is checked before the revive, so the first pass covers StartGame and later passes
  // cover the revive before them. Repeating matters because the spot may vary.
  for (int revive = 0; revive < 12; ++revive) {
    // Copied before Respawn, because the new player must appear where the scientist stood until
    // then.
    const engine::Vec3 at = manager->enemyCharacter->transform()->position();
    EXPECT_TRUE(AtOneOf(ground, at)) << "revive " << revive << " at " << at.x << " " << at.y << " " << at.z;
    EXPECT_FALSE(AtOneOf(first, at));

    manager->Respawn();
    const engine::Vec3 player = manager->playerCharacter->transform()->position();
    EXPECT_NEAR(player.x, at.x, 1e-3);
    EXPECT_NEAR(player.z, at.z, 1e-3);
    world.Tick(kFrame);
  }
}

TEST_F(GameplayHouseTest, AnUpperFloorLevelStartsTheScientistUpstairs) {
  ASSERT_EQ(LevelManager::Instance(world)->GetLevel(2)->enemyRoam, EnemyRoamArea::First);
  LoadLevel(2);
  for (int start = 0; start < 8; ++start) {
    // Creating the characters eight times makes it unlikely that a draw from the wrong floor goes
    // unseen.
    manager->InitialiseObjects(false);
    world.Tick(kFrame);
    ASSERT_NE(manager->enemyCharacter.Get(), nullptr);
    EXPECT_TRUE(AtOneOf(first, manager->enemyCharacter->transform()->position()));
  }
}

}  // namespace
}  // namespace game
