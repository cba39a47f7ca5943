// The player's walk through the house over ten minutes of one fixed input (the walk of the level
// frame benchmarks): where it ends is a property of the walker and the house's colliders, so work
// that only makes frames cheaper (sleeping bodies, skipped tests, cheaper sweeps) must leave it
// where it was. The end point was recorded from the engine before that work; a deliberate change to
// how the player walks, to the house's colliders on this walk, or to how the scientist who meets it
// keeps time (his chase runs on the game's clock, which follows the frames) records it again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../hud/GameRun.h"
#include "enemy/EnemyAI.h"
#include "platform/Transform.h"
#include "platform/input/TouchControls.h"
#include "platform/nav/NavMeshAgent.h"

namespace game::hud_testing {
namespace {

using LongWalkTest = GameRun;

TEST_F(LongWalkTest, TenMinutesOfOneInputEndWhereTheyAlwaysDid) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(7));
  GameplayManager* level = Level();
  ASSERT_TRUE(level && level->playerCharacter && level->enemyCharacter);
  auto* enemy = level->enemyCharacter->GetComponent<EnemyAI>();
  ASSERT_TRUE(enemy && enemy->navMeshAgent);
  engine::Transform* player = level->playerCharacter->transform();
  player->SetPosition({-98.09f, 3.66f, -240.03f});
  const engine::Vec3 far[] = {{-105.0f, 3.6f, -245.5f}, {-90.0f, 3.6f, -245.0f}, {-97.0f, 3.6f, -225.0f}};
  // He is sent back to the far end of the ground floor whenever he comes close (he chases, never catches).
  int sentBack = 0;
  auto& controls = engine::TouchControls::Get(world());
  for (int frame = 1; frame <= 36000; ++frame) {
    controls.SetSourceAxes({0, 1});
    if (frame % 4 == 0) controls.AddLook({1, 0});
    if (glm::distance(player->position(), enemy->transform()->position()) < 3) enemy->navMeshAgent->Warp(far[++sentBack % 3]);
    app_->Frame(kFrame);
  }
  EXPECT_TRUE(level->isGamePlaying) << "the scientist is sent away before he can catch the walker";
  EXPECT_GT(sentBack, 0) << "the walk meets him";
  // Recorded again when the wall clock came to move with the frames: his chases now end after their
  // 20 s of the run's own time, where before they outlasted a run as fast as this one.
  const engine::Vec3 end{-92.5961f, 3.6086f, -246.8002f};
  EXPECT_LT(glm::distance(player->position(), end), 0.01f)
      << "ended at " << player->position().x << ", " << player->position().y << ", " << player->position().z;
}

}  // namespace
}  // namespace game::hud_testing
