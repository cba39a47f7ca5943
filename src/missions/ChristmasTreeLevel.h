#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 15: cut the red wire of his Christmas tree. Switch the circuit off, put on the gloves,
/// take the wire cutter and cut the red wire only.
class ChristmasTreeLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<ChristmasTreeLevel>& t);

  std::string_view LevelScriptName() const override { return "ChristmasTreeLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void ChristmasTreeLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// The circuit switched off ("CircuitOff" operated).
  void TaskOneCompleted();
  /// Gloves put on.
  void TaskTwoCompleted();
  /// Wire cutter taken.
  void TaskThreeCompleted();
  /// Red wire cut (from the check).
  void TaskFiveCompleted();

  bool isCircuitOff = false;
  bool isPickedGloves = false;
  bool isWireCutterPicked = false;
  bool isWireCut = false;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> wireCutterObj;
  engine::Ref<engine::Transform> wireCutterPositions;
  /// The sparks shown where a wire is cut.
  engine::Ref<engine::GameObject> WireCuttingEffect;
  engine::Ref<engine::TargetIndicator> circuitTarget;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> wireCutterTarget;
  engine::Ref<engine::TargetIndicator> redWireTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;
};

}  // namespace game
