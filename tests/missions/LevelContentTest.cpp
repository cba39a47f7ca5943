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
