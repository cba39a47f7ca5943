#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 18: three chemicals down his chimney. Gloves on, circuit off, then the red beaker, the
/// green beaker and the oil, each poured down the chimney.
class ChimneyBlastLevel : public MissionLevel {
 public:
  ChimneyBlastLevel() {
    collectTargets = CollectTargets::Overwrite;
  }
  static void Describe(engine::TypeBuilder<ChimneyBlastLevel>& t);

  std::string_view LevelScriptName() const override { return "ChimneyBlastLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void ChimneyBlastLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Gloves put on.
  void TaskOneCompleted();
  /// "CircuitOff" operated.
  void TaskTwoCompleted();
  /// Red beaker taken.
  void TaskThreeCompleted();
  /// Green beaker taken (or the plain "Circuit" operated).
  void TaskFourCompleted();
  /// Oil taken.
  void TaskFiveCompleted();
  /// All three in the chimney (from the check).
  void TaskSixCompleted();
  void RedBeakerOff();
  void GreenBeakerOff();

  bool isPickedGloves = false;
  bool isCircuitActive = false;
  bool isChemicalRedPick = false;
  bool isChemicalGreenPick = false;
  bool isOilPicked = false;
  bool isChemicalOilThrown = false;
  bool redBeakerPlaced = false;
  bool greenBeakerPlaced = false;
  bool oilBottlePlaced = false;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> oilObj;
  engine::Ref<engine::Transform> redBeakerObj;
  engine::Ref<engine::Transform> greenBeakerObj;
  engine::Ref<engine::Transform> glovesPositions;
  engine::Ref<engine::Transform> oilPositions;
  /// The house's circuit breaker, hidden until the gloves are on.
  engine::Ref<engine::GameObject> circuitBraker;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> circuitTarget;
  engine::Ref<engine::TargetIndicator> redBeakerTarget;
  engine::Ref<engine::TargetIndicator> greenBeakerTarget;
  engine::Ref<engine::TargetIndicator> oilTarget;
  engine::Ref<engine::TargetIndicator> chimneyTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;

 private:
  bool AllIn() const { return redBeakerPlaced && greenBeakerPlaced && oilBottlePlaced; }
};

}  // namespace game
