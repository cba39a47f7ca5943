/*
 * Checks how MissionObjects settles an object's tag at start from the player's current level and
 * the marker's own level list, with a fresh world for each case and the profile reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UserPrefs.h"
#include "gameplay/MissionObjects.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace game {
namespace {

class MissionObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { UserPrefs::Reset(); }
  void TearDown() override { UserPrefs::Reset(); }

  /// The tag a fixture marked for `levels` has once started in `level`.
  static std::string TagIn(int level, std::vector<int32_t> levels, std::string startTag = "Untagged") {
    // Set before the tick, because the marker compares its levels with the current one as it
    // starts.
    UserPrefs::player.CurrentLevel = level;
    engine::World world;
    engine::GameObject* fixture = world.CreateGameObject("SofaSeat");
    fixture->SetTag(std::move(startTag));
    fixture->AddComponent<MissionObjects>()->isLevels = std::move(levels);
    world.Tick(0.02);
    return fixture->tag();
  }
};

TEST_F(MissionObjectsTest, AMarkerIsAMissionTargetOnlyInItsLevels) {
  for (int level = 0; level <= 19; ++level) {
    const bool target = level == 3 || level == 12;
    EXPECT_EQ(TagIn(level, {3, 12}), target ? "MissionObject" : "Untagged") << "level " << level;
  }
}

TEST_F(MissionObjectsTest, AMarkerWithoutLevelsLosesATagSetInTheScene) {
  EXPECT_EQ(TagIn(5, {}, "MissionObject"), "Untagged");
  // Level 5 is listed, so the marker overwrites even a tag that had another use.
  EXPECT_EQ(TagIn(5, {5}, "PickupObject"), "MissionObject");
}

}  // namespace
}  // namespace game
