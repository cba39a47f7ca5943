// Half an hour of game time of the scientist roaming the real house alone, per roam area.
#include <algorithm>
#include <string>

#include "ScientistHouse.h"

namespace game {
namespace {

using enemy_testing::ScientistHouse;

constexpr double kSoakSeconds = 30 * 60;
// If each gap lasted the full 60 s, the run would give 1800 / 60 = 30 arrivals, so the later check
// for more than 30 asks for slightly better than this on average.
constexpr double kLongestWithoutArrival = 60;
/// Between the floors: the ground floor walks at about 3.6 m, the upper one at about 6.9 m.

class ScientistSoakTest : public ScientistHouse, public ::testing::WithParamInterface<EnemyRoamArea> {};

TEST_P(ScientistSoakTest, HeReachesANewRoamPointAtLeastEveryMinuteAndNeverLeavesTheNavmesh) {
  const EnemyRoamArea area = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  enemy->roamArea = area;
  enemy->MoveToRandomRoamPoint();

  const auto& env = manager->environmentManager->environments;
  // A choice belongs to a floor if it is a listed point or the direct child of one; deeper
  // descendants do not count.
  auto isSearchPoint = [&](const engine::Transform* t, const std::vector<engine::Ref<engine::Transform>>& floor) {
    for (const auto& p : floor)
      if (p.Get() == t || (t && t->parent() == p.Get())) return true;
    return false;
  };

  double sinceArrival = 0, longest = 0, t = 0;
  int arrivals = 0, groundChoices = 0, upperChoices = 0, offMesh = 0;
  bool reached = enemy->isReachedDestination;
  const engine::Transform* lastChoice = nullptr;
  for (int frame = 0; t < kSoakSeconds; ++frame, t += kFrame) {
    Ticks(1);
    sinceArrival += kFrame;
    // Only the change from false to true counts, so a flag that stays set over many frames is one
    // arrival, and one already set before the loop is none.
    if (enemy->isReachedDestination && !reached) {
      ++arrivals;
      longest = std::max(longest, sinceArrival);
      sinceArrival = 0;
    }
    reached = enemy->isReachedDestination;
    const engine::Transform* choice = enemy->currentRoamPoint.Get();
    // Staying on the same point adds nothing, but a frame without a point clears lastChoice, so
    // picking that point again counts anew.
    if (choice != lastChoice && choice) {
      if (isSearchPoint(choice, env.GroundFloorSearch)) ++groundChoices;
      if (isSearchPoint(choice, env.FirstFloorSearch)) ++upperChoices;
    }
    lastChoice = choice;
    if (frame % 25 == 0 && !OnNavMesh(enemy->transform()->position())) ++offMesh;
  }
  // The stretch after the last arrival is still open here. Without this line a scientist who got
  // stuck for good would pass the limit check.
  longest = std::max(longest, sinceArrival);
  RecordProperty("arrivals", arrivals);
  RecordProperty("longest_without_arrival_ms", static_cast<int>(longest * 1000));
  SCOPED_TRACE(std::string(engine::EnumName(area)));
  EXPECT_EQ(enemy->enemyState, EnemyState::None);
  EXPECT_EQ(offMesh, 0);
  EXPECT_LE(longest, kLongestWithoutArrival) << arrivals << " arrivals";
  EXPECT_GT(arrivals, 30);
  if (area == EnemyRoamArea::Ground) {
    EXPECT_EQ(upperChoices, 0);
  }
  if (area == EnemyRoamArea::First) {
    EXPECT_EQ(groundChoices, 0);
  }
  // Both satisfies this condition and the next, so it needs more than five choices on each floor.
  if (area != EnemyRoamArea::First) {
    EXPECT_GT(groundChoices, 5);
  }
  if (area != EnemyRoamArea::Ground) {
    EXPECT_GT(upperChoices, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(RoamAreas, ScientistSoakTest,
                         ::testing::Values(EnemyRoamArea::Ground, EnemyRoamArea::First, EnemyRoamArea::Both),
                         [](const auto& test) { return std::string(engine::EnumName(test.param)); });

}  // namespace
}  // namespace game
