// The props as the house carries them: every level loads them with the gameplay scene.
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/PlayWorld.h"
#include "enemy/RandomToolsPlacement.h"
#include "gameplay/GameplayManager.h"
#include "enemy/RotateObject.h"
#include "enemy/SlicerObject.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace game {
namespace {

// Length of one tick in seconds, so 50 ticks make a second.
constexpr double kFrame = 0.02;

// Loads the real content and the gameplay scene, so these tests depend on the object paths and
// settings stored there.
class HousePropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    ASSERT_NE(loader.InstantiateTemplate("ItemManager"), nullptr);
    world.Tick(kFrame);
    // As level selection leaves it: the router makes this level's content once the house is in.
    UserPrefs::player.CurrentLevel = LevelNumber();
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    world.Tick(kFrame);
  }
  // Overridden to play another level. SetUp calls it after construction, so the override is
  // already in effect.
  virtual int LevelNumber() const { return 3; }
  // The player data is static and outlives the world, so it is reset to keep one test's level out
  // of the next.
  void TearDown() override { UserPrefs::Reset(); }
  // Adding 0.5 rounds to the nearest tick: 6.5 / 0.02 should be 325, and a quotient just below it
  // would otherwise be cut to 324.
  void Seconds(double s) { gameplay_testing::TickFrames(world, static_cast<int>(s / kFrame + 0.5), kFrame); }

  // Declared before the loader, which is built on it; members are also destroyed in reverse order,
  // so the loader goes first.
  engine::World world;
  engine::ContentLoader loader{world};
};

TEST_F(HousePropsTest, TheBenchSawCutsTheMelonInTwoWithinOneTurn) {
  ASSERT_NE(world.Find("House/Garage/BenchSaw/Arm/Blade")->GetComponent<SlicerObject>(), nullptr);
  ASSERT_NE(world.Find("House/Garage/Melon"), nullptr);
  Seconds(6.5);  // the arm turns once in 6 s
  EXPECT_EQ(world.Find("House/Garage/Melon"), nullptr);
  int pieces = 0;
  // rfind with position 0 is a test for a prefix. "Melon (" matches the cut pieces but not the
  // whole "Melon".
  for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
    pieces += r->gameObject()->name().rfind("Melon (", 0) == 0;
  EXPECT_EQ(pieces, 2);
  Seconds(6.5);
  pieces = 0;
  for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
    pieces += r->gameObject()->name().rfind("Melon (", 0) == 0;
  EXPECT_EQ(pieces, 2) << "a cut piece lies beside the blade's plane: the next turns miss it";
}

// The level's content, which the router makes after the house has started, decides the optional
// hint bottles: never in the serum (1) and noise-machine (2) levels.
class HouseHintBottles : public HousePropsTest, public ::testing::WithParamInterface<std::pair<int, bool>> {
 protected:
  int LevelNumber() const override { return GetParam().first; }
};

TEST_P(HouseHintBottles, FollowTheLevelPlayedInTheHouse) {
  const bool shown = GetParam().second;
  Seconds(0.5);
  GameplayManager* level = GameplayManager::Live(world);
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->currentLevelObject.Get(), nullptr);
  EXPECT_EQ(level->currentLevelObject->name().rfind("Level" + std::to_string(GetParam().first), 0), 0u);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* placement = world.Find("House/Pickups/HintBottlePlacement" + std::to_string(i))->transform();
    // The second child is the bottle, and the setting must hold for all three placements.
    EXPECT_EQ(placement->GetChild(1)->gameObject()->activeSelf(), shown) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HouseHintBottles,
                         ::testing::Values(std::pair{1, false}, std::pair{2, false}, std::pair{3, true}));

TEST_F(HousePropsTest, PlacementsDecideWhatTurnsUpAndRotatorsTurn) {
  auto* tools = world.Find("House/Pickups/RandomToolsPlacement")->GetComponent<RandomToolsPlacement>();
  ASSERT_NE(tools, nullptr);
  int shown = 0;
  for (const auto& tool : tools->randomTools) {
    ASSERT_TRUE(tool) << "every listed tool is in the house";
    shown += tool->activeSelf();
  }
  // The same tool can be drawn twice, so the number shown lies between one and the configured
  // total.
  EXPECT_GE(shown, 1);
  EXPECT_LE(shown, tools->totalNumberOfActiveTools);
  engine::Transform* fan = world.Find("House/Props/CeilingFanHall")->transform();
  ASSERT_NE(fan->gameObject()->GetComponent<RotateObject>(), nullptr);
  const engine::Vec3 before = fan->right();
  Seconds(0.5);
  // Both directions have length 1, so a dot product under 0.9 means an angle of more than about 26
  // degrees.
  EXPECT_LT(glm::dot(before, fan->right()), 0.9f) << "the ceiling fan turns";
}

}  // namespace
}  // namespace game
