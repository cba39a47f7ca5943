#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 13: cement in his soup. Take the cement pack, his soup bowl and a spoon; pour the cement
/// into his soup and stir it in.
class SoupOfCement : public MissionLevel {
 public:
  SoupOfCement() {
    turnOffVariant = TurnOffVariant::ToolOnly;
    tool = "MasterKeyBlue";
  }
  static void Describe(engine::TypeBuilder<SoupOfCement>& t);

  std::string_view LevelScriptName() const override { return "SoupOfCement"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void SoupOfCementLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Cement pack taken.
  void TaskOneCompleted();
  /// Soup bowl taken.
  void TaskTwoCompleted();
  /// Spoon taken.
  void TaskThreeCompleted();
  /// Blue master key taken or selected.
  void TaskBlueKey();

  bool isCementActive = false;
  bool isSoupBowlActive = false;
  bool isSponActive = false;
  bool isBlueKeyPicked = false;
  bool isCementPour = false;
  bool isSponMixed = false;
  engine::Ref<engine::Transform> cementPackObj;
  engine::Ref<engine::Transform> soupBowlObj;
  engine::Ref<engine::Transform> sponObj;
  engine::Ref<engine::Transform> cementPackPositions;
  engine::Ref<engine::Transform> soupBowlPositions;
  engine::Ref<engine::Transform> sponPositions;
  /// The spoon, activated once the cement is in.
  engine::Ref<engine::GameObject> spoon;
  engine::Ref<engine::TargetIndicator> cementTarget;
  engine::Ref<engine::TargetIndicator> blueKeyTarget;
  engine::Ref<engine::TargetIndicator> soupTarget;
  engine::Ref<engine::TargetIndicator> sponTarget;

 protected:
  engine::Ref<engine::TargetIndicator>* ToolIndicator() override { return &blueKeyTarget; }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;
};

}  // namespace game
