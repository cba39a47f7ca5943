#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// Level 4: open his robot with the screwdriver and swap its chip for the green one. The blue card
/// on the card reader opens the next locked door once; the chip on the reader is a wrong step.
class BotSpankLevel : public MissionLevel {
 public:
  BotSpankLevel();
  static void Describe(engine::TypeBuilder<BotSpankLevel>& t);

  std::string_view LevelScriptName() const override { return "BotSpankLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    BotSpankLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void BotSpankLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Blue card picked up.
  void TaskOneCompleted();
  /// Green chip picked up.
  void TaskTwoCompleted();
  /// Screwdriver picked up or selected.
  void TaskThreeCompleted();
  void TurnOffRobotStart();
  void ReplaceGreenChip();
  void PourIthcyPowder();
  /// For the level's animations: the robot's animator switches off, and he wonders at it.
  void RobotOff();
  void EvilRobotSound();

  bool isBlueCardPicked = false;
  bool isGreenChipPicked = false;
  bool isScrewDriverPicked = false;
  bool isScrewDriver = false;
  engine::Ref<engine::Transform> screwDriverObj;
  engine::Ref<engine::Transform> screwDriverPositions;
  /// The robot's clips; the robot's body when the level root has no clip player.
  engine::Ref<engine::ClipPlayer> levelClips;
  engine::Ref<engine::GameObject> robotObj;
  engine::Ref<engine::TargetIndicator> screwDriverTarget;
  engine::Ref<engine::TargetIndicator> blueCardTarget;
  engine::Ref<engine::TargetIndicator> greenChipTarget;
  engine::Ref<engine::TargetIndicator> robotTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Tag, "House/Lab/BiometricMachine/CardSlot", "MissionObject"},
            {Kind::Tag, "House/Lab/RobotBody/Robot", "MissionObject"},
            {Kind::Clip, "House/Lab/BiometricMachine", "BlueCard"},
            {Kind::Clip, "House/Lab/RobotBody", "TurnOffRobot"},
            {Kind::Clip, "House/Lab/RobotBody", "GreenChip"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override { return {{{"BlueCard"}}, {{"ScrewdriverPlus", "GreenChip"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override {
    return {{"ScrewdriverPlus"}, {"BlueCard"}, {"GreenChip"}, {"Robot"}};
  }
  std::vector<ThrowItem> ThrowItems() override {
    return {{"ScrewdriverPlus", &screwDriverTarget}, {"BlueCard", &blueCardTarget}, {"GreenChip", &greenChipTarget}};
  }
  engine::Ref<engine::TargetIndicator>* ToolIndicator() override { return &screwDriverTarget; }
};

}  // namespace game
