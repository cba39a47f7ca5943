/*
 * Checks the round that the scientist walks in the menu room, first on its own and then among the
 * room's markers. The first test builds five points in an empty world and records the order of his
 * targets. The second uses the full menu from MenuRun and waits, with time limits, for markers to
 * stop him and start an animation.
 */
#include "menus/EnemyAIMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuRun.h"
#include "app/GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"

namespace game {
namespace {

TEST(EnemyAIMenuRound, HeStartsTowardPointZeroAndThenWalksOneTwoThreeFourZero) {
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  RegisterGameTypes(world.types());
  std::vector<engine::Ref<engine::GameObject>> points;
  const engine::Vec3 at[] = {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {-1, 0, 1}, {-1, 0, 0}};
  for (int n = 0; n < 5; ++n) {
    engine::GameObject* point = world.CreateGameObject("P" + std::to_string(n));
    point->transform()->SetPosition(at[n]);
    points.emplace_back(point);
  }
  engine::GameObject* body = world.CreateGameObject("Scientist");
  // Kept inactive while it is put together, so the component first wakes with its points in place;
  // P0 is then its target at once.
  body->SetActive(false);
  auto* walker = body->AddComponent<EnemyAIMenu>();
  walker->randomPoints = points;
  body->SetActive(true);
  ASSERT_TRUE(walker->target);
  EXPECT_EQ(walker->target->gameObject()->name(), "P0");

  std::vector<std::string> visited{"P0"};
  // Ends at eight names or after 8 seconds, so a walker that gets stuck fails the comparison
  // instead of hanging the test.
  for (int frame = 0; frame < 60 * 8 && visited.size() < 8; ++frame) {
    world.Tick(1.0 / 60);
    const std::string& now = walker->target->gameObject()->name();
    // A target lasts for many frames, so a name is noted just when it changes.
    if (now != visited.back()) visited.push_back(now);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P0", "P1", "P2"}));
}

using EnemyAIMenuRoomTest = menus_testing::MenuRun;

TEST_F(EnemyAIMenuRoomTest, TheMarkersOfHisRoundStopHimForAnIdleAndForThinking) {
  auto* walker = world().FindObjectOfType<EnemyAIMenu>();
  ASSERT_TRUE(walker && walker->animator);
  // Any of these four will do, because the test does not fix which idle is picked.
  const std::set<std::string> idles{"Idea", "ChinItching", "HandTest", "Sleep", "ENEMY_ANNOYEDBYFLY"};
  // He starts on the idle marker; walking off it starts one of the idles.
  ASSERT_TRUE(Until([&] { return walker->isPlaying; }, 5));
  EXPECT_EQ(walker->speed, 0);
  EXPECT_TRUE(idles.count(walker->animator->GetCurrentStateName())) << walker->animator->GetCurrentStateName();
  ASSERT_TRUE(Until([&] { return !walker->isPlaying; }, 10));
  EXPECT_EQ(walker->speed, EnemyAIMenu::kSpeed);
  // The thinking marker is on his way.
  ASSERT_TRUE(Until([&] { return walker->animator->GetCurrentStateName() == "ChinThinking"; }, 20));
  EXPECT_TRUE(walker->isPlaying);
  EXPECT_EQ(walker->speed, 0);
}

}  // namespace
}  // namespace game
