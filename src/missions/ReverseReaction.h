#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class Collider;
}

namespace game {

/// Level 17: three chemicals into his beaker, wearing safety glasses. Switch the circuit off,
/// read the formula, collect the water, the acid and the oil, put the glasses on and pour.
class ReverseReaction : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<ReverseReaction>& t);

  std::string_view LevelScriptName() const override { return "ReverseReaction"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void ReverseReactionLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// "CircuitOff" operated.
  void TaskOneCompleted();
  /// The player looked at "BoardFormula".
  void TaskTwoCompleted();
  /// Water poured (from the check).
  void TaskThreeCompleted();
  /// Oil poured (from the check).
  void TaskFourCompleted();
  /// Acid poured (from the check).
  void TaskFiveCompleted();
  /// The glasses put on.
  void TaskSixCompleted();
  /// All three chemicals taken (the routing records each pickup).
  void TaskAllChemicals();

  bool isCircuitActive = false;
  bool isChartBoardSeen = false;
  bool isWatterPicked = false;
  bool isH2SO4Picked = false;
  bool isOilPicked = false;
  bool isAllChemicalPicked = false;
  bool isAriGlassesActive = false;
  bool isWaterBottleActive = false;
  bool isOilBottleActive = false;
  bool isH2SO4Active = false;
  bool waterBottlePlaced = false;
  bool oilBottlePlaced = false;
  bool h2So4Placed = false;
  bool isBiometricActive = false;
  engine::Ref<engine::Transform> waterBottleObj;
  engine::Ref<engine::Transform> oilBottleObj;
  engine::Ref<engine::Transform> h2So4Obj;
  engine::Ref<engine::Transform> waterBottlePositions;
  engine::Ref<engine::Transform> oilBottlePositions;
  engine::Ref<engine::Transform> h2So4Positions;
  /// The glasses to put on (shown once all three chemicals are taken).
  engine::Ref<engine::GameObject> Glasses;
  engine::Ref<engine::GameObject> ariGlassesObj;
  /// The chalk board's colliders; off until the circuit is off (the board's own when not set).
  engine::Ref<engine::Collider> BoardCollider;
  engine::Ref<engine::Collider> BoardCollider2;
  engine::Ref<engine::TargetIndicator> circuitTarget;
  engine::Ref<engine::TargetIndicator> boardTarget;
  engine::Ref<engine::TargetIndicator> waterTarget;
  engine::Ref<engine::TargetIndicator> h2So4Target;
  engine::Ref<engine::TargetIndicator> oilTarget;
  engine::Ref<engine::TargetIndicator> glassesTarget;
  engine::Ref<engine::TargetIndicator> beakerTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;

 private:
  bool AllPoured() const { return waterBottlePlaced && oilBottlePlaced && h2So4Placed; }
  void SetBoardColliders(bool enabled);
  /// Pours a chemical into the beaker when the glasses are on; fails the level otherwise.
  void Pour(engine::GameObject& beaker, engine::GameObject& held, std::string_view child, std::string_view trigger,
            bool& placed);
};

}  // namespace game
