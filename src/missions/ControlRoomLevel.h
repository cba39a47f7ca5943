#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 6: smash his monitors with a hammer. Ring the door bell first so that he goes to the
/// door; any use before the hammer and the bell is a wrong step.
class ControlRoomLevel : public MissionLevel {
 public:
  ControlRoomLevel() {
    turnOffVariant = TurnOffVariant::ToolOnly;
    tool = "Hammer";
    collectTargets = CollectTargets::Append;
  }
  static void Describe(engine::TypeBuilder<ControlRoomLevel>& t);

  std::string_view LevelScriptName() const override { return "ControlRoomLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    ControlRoomLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void ControlRoomLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Hammer picked up or selected.
  void TaskOneCompleted();
  /// The door bell rung.
  void TaskTwoCompleted();
  /// Blue card picked up.
  void TaskThreeCompleted();

  bool isHammerPicked = false;
  bool isBellRinged = false;
  bool isBlueCardPicked = false;
  bool isMonitorDestroyed = false;
  engine::Ref<engine::Transform> hammerObj;
  engine::Ref<engine::Transform> hammerPositions;
  engine::Ref<engine::TargetIndicator> hammerTarget;
  engine::Ref<engine::TargetIndicator> bellTarget;
  engine::Ref<engine::TargetIndicator> cardTarget;
  engine::Ref<engine::TargetIndicator> monitorsTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Tag, "House/Lab/BiometricMachine/CardSlot", "MissionObject"},
            {Kind::Tag, "House/ControlRoom/MonitorsPanel", "MissionObject"},
            {Kind::Clip, "House/Lab/BiometricMachine", "BlueCard"},
            {Kind::Clip, "House/Lab/BiometricMachine", "RedCard"},
            {Kind::Clip, "House/ControlRoom", "DestroyMonitor"},
            {Kind::Object, "House/Outside/DoorBell"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override { return {{{"BlueCard"}}, {{"Hammer"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override {
    return {{"Hammer"}, {"BlueCard"}, {"DoorBell"}, {"MonitorsPanel"}};
  }
  std::vector<ThrowItem> ThrowItems() override { return {{"Hammer", &hammerTarget}, {"BlueCard", &cardTarget}}; }
  engine::Ref<engine::TargetIndicator>* ToolIndicator() override { return &hammerTarget; }
};

}  // namespace game
