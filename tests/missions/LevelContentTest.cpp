#include <gtest/gtest.h>

#include <string>

#include "MissionWorld.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace game::mission_testing {
namespace {

/// Every level that has its script in its template: each name, clip, trigger and tag its rules use
/// is in its world (the house with the level's content). The first one missing is named.
class LevelContentTest : public MissionWorld, public ::testing::WithParamInterface<int> {
 protected:
  /// A house path from the scene's roots (inactive objects included), else a name in the level.
  engine::GameObject* Resolve(const std::string& path) const {
    const size_t slash = path.find('/');
    if (slash != std::string::npos)
      if (engine::GameObject* root = world.Find(path.substr(0, slash)))
        if (engine::Transform* found = root->transform()->Find(path.substr(slash + 1))) return found->gameObject();
    if (engine::Transform* own = manager->currentLevelObject->transform()->Find(path)) return own->gameObject();
    // An item may lie inside one of the level's house targets (the hot slab on the stove).
    for (const auto& target : script->missionObject)
      if (target)
        if (engine::Transform* inside = target->transform()->Find(path)) return inside->gameObject();
    return nullptr;
  }

  /// Empty when the need holds, else what is missing.
  std::string Missing(const MissionLevel::WorldNeed& need) const {
    using Kind = MissionLevel::WorldNeed::Kind;
    if (need.kind == Kind::Indicator)
      return script->ObjectField(need.name) ? "" : "the indicator " + need.name + " is not set";
    engine::GameObject* object = Resolve(need.path);
    if (!object) return "no object " + need.path;
    switch (need.kind) {
      case Kind::Clip: {
        auto* clips = object->GetComponent<engine::ClipPlayer>();
        if (!clips) return need.path + " has no clip player";
        return clips->clip(need.name) ? "" : need.path + " has no clip " + need.name;
      }
      case Kind::Trigger: {
        auto* animator = object->GetComponent<engine::Animator>();
        if (!animator) return need.path + " has no animator";
        return animator->HasParameter(need.name) ? "" : need.path + " has no trigger " + need.name;
      }
      case Kind::Tag:
        return object->CompareTag(need.name) ? "" : need.path + " is tagged " + object->tag() + ", not " + need.name;
      default: return "";
    }
  }
};

TEST_P(LevelContentTest, EverythingTheLevelsRulesUseIsInItsWorld) {
  const int number = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(number, false));
  if (!script) {
    ASSERT_TRUE(number == 0 || number >= 10) << "level " << number << " has no level script";
    GTEST_SKIP() << "level " << number << " has no mission script in its template yet";
  }
  for (const MissionLevel::WorldNeed& need : script->Needs()) {
    const std::string missing = Missing(need);
    ASSERT_TRUE(missing.empty()) << "level " << number << ": " << missing;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContentTest, ::testing::Range(0, 20),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

}  // namespace
}  // namespace game::mission_testing

namespace game::mission_testing {
namespace {

/// Every candidate spot of every randomly placed item of a level: the item lying there is on a
/// floor or a piece of furniture the player can walk up to, and seen from there.
class ItemSpotsTest : public MissionWorld, public ::testing::WithParamInterface<int> {};

TEST_P(ItemSpotsTest, EveryCandidateSpotIsReachableAndInSight) {
  const int number = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(number));
  engine::Transform* root = manager->currentLevelObject->transform();
  int spots = 0;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* positions = root->GetChild(i);
    const std::string& name = positions->gameObject()->name();
    constexpr std::string_view kSuffix = "Positions";
    if (!name.ends_with(kSuffix)) continue;
    const std::string itemName = name.substr(0, name.size() - kSuffix.size());
    engine::Transform* item = root->Find(itemName);
    ASSERT_NE(item, nullptr) << "level " << number << ": no item " << itemName << " for " << name;
    item->gameObject()->SetActive(true);
    for (int k = 0; k < positions->childCount(); ++k, ++spots) {
      item->SetLocalPosition(positions->GetChild(k)->localPosition());
      Ticks(2);
      ASSERT_NO_FATAL_FAILURE(Face(item->gameObject()));
      EXPECT_EQ(player->objectInSight.Get(), item->gameObject())
          << "level " << number << ": " << itemName << " at spot " << k << " is not seen from the floor near it";
    }
  }
  EXPECT_GT(spots, 0) << "level " << number << " places nothing at random";
}

// Level 1 places nothing at random and level 4's card and chip lie where they are.
INSTANTIATE_TEST_SUITE_P(Levels, ItemSpotsTest, ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

}  // namespace
}  // namespace game::mission_testing
