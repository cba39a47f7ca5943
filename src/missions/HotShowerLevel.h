#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 8: close the main valve with the pipe wrench, turn the bath's hot tap and the geyser on.
/// The tap and the geyser are operated, so the routing decides those steps.
class HotShowerLevel : public MissionLevel {
 public:
  HotShowerLevel() { turnOffVariant = TurnOffVariant::EmptySightKeeps; }
  static void Describe(engine::TypeBuilder<HotShowerLevel>& t);

  std::string_view LevelScriptName() const override { return "HotShowerLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    HotShowerLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void HotShowerLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Pipe wrench picked up or selected.
  void TaskOneCompleted();
  /// Main valve closed (from the check).
  void TaskTwoCompleted();
  /// The bath's hot tap turned, after the valve.
  void TaskThreeCompleted();

  bool isRanchPicked = false;
  bool isTurnOffSupply = false;
  bool isHotWaterOn = false;
  bool isGeyserOn = false;
  engine::Ref<engine::Transform> ranchObj;
  engine::Ref<engine::Transform> ranchPositions;
  engine::Ref<engine::TargetIndicator> ranchTarget;
  engine::Ref<engine::TargetIndicator> valveTarget;
  engine::Ref<engine::TargetIndicator> bathTarget;
  engine::Ref<engine::TargetIndicator> geyserTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Clip, "House/Utility/MainValve", "MainValveClose"},
            {Kind::Object, "House/Bathroom/BathtabHot"},
            {Kind::Object, "House/Bathroom/GeyserHot"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override { return {{{"PipeRanch"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override {
    return {{"PipeRanch"}, {"Valve"}, {"Bathtab", true}, {"Geyser", true}};
  }
  std::vector<ThrowItem> ThrowItems() override { return {{"PipeRanch", &ranchTarget}}; }
};

}  // namespace game
