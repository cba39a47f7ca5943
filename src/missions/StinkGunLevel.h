/*
 * Declares the level that is won by hammering the controller, with its progress flags, scene
 * references and the tables it supplies to MissionLevel. The constructor selects the base class
 * settings, and the hammer name given there belongs with the indicator returned by
 * ToolIndicator().
 */
#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 12: smash the stink gun's controller. The blue card opens the way, the hammer does the rest.
class StinkGunLevel : public MissionLevel {
 public:
  // These are inherited members, so they are assigned in the body; a constructor's initializer
  // list cannot name members of a base class.
  StinkGunLevel() {
    turnOffVariant = TurnOffVariant::ToolOnly;
    tool = "Hammer";
    collectTargets = CollectTargets::Append;
  }
  static void Describe(engine::TypeBuilder<StinkGunLevel>& t);

  std::string_view LevelScriptName() const override { return "StinkGunLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void StinkGunLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Blue card taken.
  void TaskOneCompleted();
  /// Hammer taken or selected.
  void TaskTwoCompleted();

  bool isBlueCardPicked = false;
  bool isHammerPicked = false;
  bool isRemoteDestroyed = false;
  engine::Ref<engine::Transform> hammerObj;
  engine::Ref<engine::Transform> hammerPositions;
  engine::Ref<engine::TargetIndicator> blueCardTarget;
  engine::Ref<engine::TargetIndicator> hammerTarget;
  engine::Ref<engine::TargetIndicator> controllerTarget;

 protected:
  // Must stay in step with the tool name set in the constructor: if the tool changes, the
  // indicator returned here has to change as well.
  engine::Ref<engine::TargetIndicator>* ToolIndicator() override { return &hammerTarget; }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;
};

}  // namespace game
