// The scientist's ways through the real house: up and down by the stairs, through doors he
// opens himself.
#include <string>

#include "ScientistHouse.h"
#include "gameplay/InteractableObjects.h"

namespace game {
namespace {

using enemy_testing::ScientistHouse;

// The staircase runs along z beside the hall's east wall (content/scenes/GamePlayScene.json).
constexpr float kStairsWest = -96.0f, kStairsEast = -92.8f;
constexpr float kGroundY = 3.65f, kUpperY = 6.95f;

class ScientistNavigationTest : public ScientistHouse {
 protected:
  engine::Transform* Point(std::string_view path) {
    engine::GameObject* o = world.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->transform() : nullptr;
  }

  /// Sends him to `target` as a finished prank would and walks until he is there (or `limit` s).
  /// Returns the seconds it took; every step between the floors is checked to be on the stairs.
  double WalkTo(engine::Transform* target, double limit) {
    enemy->navMeshAgent->speed = 3;
    enemy->SetEnemyDestination(target);
    // A spot beside furniture is reached where the navmesh comes nearest to it.
    engine::Vec3 goal = target->position();
    EXPECT_TRUE(engine::NavMeshSystem::Get(world).SamplePosition(target->position(), 1.0f, goal));
    for (double t = 0; t < limit; t += kFrame) {
      Ticks(1);
      const engine::Vec3 at = enemy->transform()->position();
      if (at.y > kGroundY + 0.3f && at.y < kUpperY - 0.3f) {
        EXPECT_GE(at.x, kStairsWest) << "between the floors off the stairs at z " << at.z;
        EXPECT_LE(at.x, kStairsEast) << "between the floors off the stairs at z " << at.z;
      }
      if (!OnNavMesh(at)) ADD_FAILURE() << "off the navmesh at " << at.x << " " << at.y << " " << at.z;
      if (glm::distance(at, goal) < 0.6f) return t;
    }
    return limit;
  }
};

TEST_F(ScientistNavigationTest, HeClimbsAndDescendsByTheStairs) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  PlaceScientist(Point("House/Roam/GroundFloorSearch/SearchKitchen")->position());
  engine::Transform* bedroom = Point("House/Roam/FirstFloorSearch/SearchBedroom");
  engine::Transform* kitchen = Point("House/Roam/GroundFloorSearch/SearchKitchen");
  ASSERT_LT(WalkTo(bedroom, 40), 40) << "never got upstairs";
  EXPECT_GT(enemy->transform()->position().y, kUpperY - 0.2f);
  ASSERT_LT(WalkTo(kitchen, 40), 40) << "never got back down";
  EXPECT_LT(enemy->transform()->position().y, kGroundY + 0.2f);
}

TEST_F(ScientistNavigationTest, HeOpensAClosedDoorInHisWayAndWalksThrough) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  auto* door = Point("House/Doors/LivingDoor")->GetComponent<InteractableObjects>();
  ASSERT_NE(door, nullptr);
  ASSERT_FALSE(door->doorOpened);
  PlaceScientist(enemy_testing::kHall);
  bool opened = false;
  enemy->navMeshAgent->speed = 3;
  enemy->SetEnemyDestination(Point("House/Roam/GroundFloorSearch/SearchLiving"));
  double t = 0;
  for (; t < 20 && glm::distance(enemy->transform()->position(), enemy->currentRoamPoint->position()) > 0.6f; t += kFrame) {
    Ticks(1);
    opened = opened || door->doorOpened;
  }
  EXPECT_LT(t, 20) << "he did not get through";
  EXPECT_TRUE(opened) << "he walked through a shut door";
  EXPECT_EQ(door->whoTriggered.Get(), enemy->transform());
}

TEST_F(ScientistNavigationTest, EveryRoamPointIsReachableFromTheHall) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  const auto& env = manager->environmentManager->environments;
  std::vector<engine::Transform*> points;
  for (const auto* floor : {&env.GroundFloorSearch, &env.FirstFloorSearch})
    for (const auto& p : *floor) points.push_back(p.Get());
  for (const auto& a : env.activities) points.push_back(a.activityTransform.Get());
  for (engine::Transform* point : points) {
    SCOPED_TRACE(point->gameObject()->name());
    PlaceScientist(enemy_testing::kHall);
    EXPECT_LT(WalkTo(point, 45), 45);
  }
}

}  // namespace
}  // namespace game
