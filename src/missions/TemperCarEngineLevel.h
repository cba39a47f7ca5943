#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class Collider;
}

namespace game {

/// Level 19: tamper with his car. Circuit off, look at the car, take the wire cutter, gloves on,
/// take the kerosine oil, cut the car's red wire and pour the oil into the pipe cap.
class TemperCarEngineLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<TemperCarEngineLevel>& t);

  std::string_view LevelScriptName() const override { return "TemperCarEngineLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void TemperCarLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// "CircuitOff" operated.
  void TaskOneCompleted();
  /// Gloves put on.
  void TaskTwoCompleted();
  /// Wire cutter taken.
  void TaskThreeCompleted();
  /// The player looked at "Car".
  void TaskFiveCompleted();
  /// Kerosine oil taken.
  void TaskSixCompleted();
  /// Red wire cut (from the check).
  void TaskSevenCompleted();

  bool isCircuitOff = false;
  bool isCarSeen = false;
  bool isWireCutterPicked = false;
  bool isPickedGloves = false;
  bool isKersosinePicked = false;
  bool isRedWireCut = false;
  bool isOilPoured = false;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> wireCutterObj;
  engine::Ref<engine::Transform> kerosineOilObj;
  engine::Ref<engine::Transform> glovesPositions;
  engine::Ref<engine::Transform> wireCutterPositions;
  engine::Ref<engine::Transform> kerosineOilPositions;
  /// The pipe cap's collider; off until the red wire is cut (the cap slot's when not set).
  engine::Ref<engine::Collider> pipeCap;
  engine::Ref<engine::Collider> redWire;
  engine::Ref<engine::Collider> greenWire;
  engine::Ref<engine::Collider> blueWire;
  engine::Ref<engine::GameObject> WireCuttingEffect;
  engine::Ref<engine::TargetIndicator> carTarget;
  engine::Ref<engine::TargetIndicator> wireCutterTarget;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> kerosineTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;

 private:
  void ActivateOil();
};

}  // namespace game
