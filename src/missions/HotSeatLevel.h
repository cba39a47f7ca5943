#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Level 11: a hot stone slab in his sofa seat. Heat the slab on the stove, carry it with gloves
/// into the seat and hide it under a napkin.
class HotSeatLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<HotSeatLevel>& t);

  std::string_view LevelScriptName() const override { return "HotSeatLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void HotSeatLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Stone slab taken.
  void TaskOneCompleted();
  /// Slab on the stove (from the check).
  void TaskTwoCompleted();
  /// Match box taken (the routing calls it only once the slab is on the stove).
  void TaskThreeCompleted();
  /// Gloves put on.
  void TaskFourCompleted();
  /// The stove lit with the slab on it (from the check).
  void StoveOn();
  /// Hot slab into the sofa (from the check).
  void TaskFiveCompleted();
  /// Napkin taken or selected.
  void TaskSixCompleted();

  bool isMetalSlabPicked = false;
  bool isMetalPlaced = false;
  bool isMatchBoxPicked = false;
  bool isStoveOn = false;
  bool isGlovesPicked = false;
  bool isHotSlabPlaced = false;
  bool isNapkinPicked = false;
  bool slabPlaced = false;
  bool firePlaced = false;
  bool redSlabPlaced = false;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> matchBoxObj;
  engine::Ref<engine::Transform> napkinObj;
  engine::Ref<engine::Transform> stoneSlabObj;
  engine::Ref<engine::Transform> glovesPositions;
  engine::Ref<engine::Transform> matchBoxPositions;
  engine::Ref<engine::Transform> napkinPositions;
  engine::Ref<engine::Transform> stoneSlabPositions;
  /// The sofa seat's box collider; off until the gloves are on (the seat slot's when not set).
  engine::Ref<engine::BoxCollider> sofaCollider;
  engine::Ref<engine::TargetIndicator> stoneTarget;
  engine::Ref<engine::TargetIndicator> stoveTarget;
  engine::Ref<engine::TargetIndicator> matchBoxTarget;
  engine::Ref<engine::TargetIndicator> napkinTarget;
  engine::Ref<engine::TargetIndicator> sofaTarget;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  /// The hot slab's marker, taken from the thrown slab.
  engine::Ref<engine::TargetIndicator> stoneRedTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;
};

}  // namespace game
