/*
 * Declares the level with the oil pour on the stairs, deriving it from MissionLevel and holding
 * its progress flags, scene references and indicators. The overrides answer the base class with
 * small tables, while MissionCheck forwards to the level's own check.
 */
#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 3: cooking oil on his stairs, poured with gloves on.
class SlipperyTrapLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<SlipperyTrapLevel>& t);

  std::string_view LevelScriptName() const override { return "SlipperyTrapLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    SlipperyLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void SlipperyLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Gloves put on.
  void TaskOneCompleted();
  /// Cooking oil picked up.
  void TaskTwoCompleted();

  bool isGlovesPicked = false;
  bool isCookingOilPicked = false;
  bool isOilPoured = false;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> cookingOilObj;
  engine::Ref<engine::Transform> glovesPositions;
  engine::Ref<engine::Transform> cookingOilPositions;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> cookingOilTarget;
  engine::Ref<engine::TargetIndicator> stairTarget;

 protected:
  // Names the clip that the mission check plays on the parent of the stair object. If the clip is
  // renamed, the string here and the one in that check have to change together.
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Clip, "House/Stairs", "OilPour"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override { return {{{"CookingOil"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override { return {{"CookingOil"}, {"SlipperyStair"}}; }
  // The indicator is given by address, so the entry refers to this level's own member and sees
  // later assignments to it.
  std::vector<ThrowItem> ThrowItems() override { return {{"CookingOil", &cookingOilTarget}}; }
};

}  // namespace game
