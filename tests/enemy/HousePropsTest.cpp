// The props as the house carries them: every level loads them with the gameplay scene.
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/PlayWorld.h"
#include "enemy/RandomToolsPlacement.h"
#include "enemy/RotateObject.h"
#include "enemy/SlicerObject.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/graphics/MeshRenderer.h"

namespace game {
namespace {

constexpr double kFrame = 0.02;

class HousePropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(gameplay_testing::PrepareContentWorld(world, loader));
    ASSERT_NE(loader.InstantiateTemplate("ItemManager"), nullptr);
    world.Tick(kFrame);
    ASSERT_TRUE(world.scenes().LoadScene("GamePlayScene", engine::LoadSceneMode::Additive));
    world.Tick(kFrame);
  }
  void TearDown() override { UserPrefs::Reset(); }
  void Seconds(double s) { gameplay_testing::TickFrames(world, static_cast<int>(s / kFrame + 0.5), kFrame); }

  engine::World world;
  engine::ContentLoader loader{world};
};

TEST_F(HousePropsTest, TheBenchSawCutsTheMelonInTwoWithinOneTurn) {
  ASSERT_NE(world.Find("House/Garage/BenchSaw/Arm/Blade")->GetComponent<SlicerObject>(), nullptr);
  ASSERT_NE(world.Find("House/Garage/Melon"), nullptr);
  Seconds(6.5);  // the arm turns once in 6 s
  EXPECT_EQ(world.Find("House/Garage/Melon"), nullptr);
  int pieces = 0;
  for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
    pieces += r->gameObject()->name().rfind("Melon (", 0) == 0;
  EXPECT_EQ(pieces, 2);
  Seconds(6.5);
  pieces = 0;
  for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
    pieces += r->gameObject()->name().rfind("Melon (", 0) == 0;
  EXPECT_EQ(pieces, 2) << "a cut piece lies beside the blade's plane: the next turns miss it";
}

TEST_F(HousePropsTest, PlacementsDecideWhatTurnsUpAndRotatorsTurn) {
  auto* tools = world.Find("House/Pickups/RandomToolsPlacement")->GetComponent<RandomToolsPlacement>();
  ASSERT_NE(tools, nullptr);
  int shown = 0;
  for (const auto& tool : tools->randomTools) {
    ASSERT_TRUE(tool) << "every listed tool is in the house";
    shown += tool->activeSelf();
  }
  EXPECT_GE(shown, 1);
  EXPECT_LE(shown, tools->totalNumberOfActiveTools);
  // No level script carries the serum or the noise machine here: every optional hint bottle shows.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(world.Find(("House/Pickups/HintBottlePlacement" + std::to_string(i) + "/HintSpot" + std::to_string(i)).c_str())
                    ->activeSelf());
  engine::Transform* fan = world.Find("House/Props/CeilingFanHall")->transform();
  ASSERT_NE(fan->gameObject()->GetComponent<RotateObject>(), nullptr);
  const engine::Vec3 before = fan->right();
  Seconds(0.5);
  EXPECT_LT(glm::dot(before, fan->right()), 0.9f) << "the ceiling fan turns";
}

}  // namespace
}  // namespace game
