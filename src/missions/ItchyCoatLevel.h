#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Level 10: itching powder in his coat. Find the powder, put on the gloves, sprinkle the coat.
class ItchyCoatLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<ItchyCoatLevel>& t);

  std::string_view LevelScriptName() const override { return "ItchyCoatLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void ItchyLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Itching powder taken.
  void TaskOneCompleted();
  /// Gloves put on.
  void TaskTwoCompleted();

  bool isItchyPowderPicked = false;
  bool isGlovesPicked = false;
  bool isPowderPoured = false;
  engine::Ref<engine::Transform> itchingPowderObj;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> itchingPowderPositions;
  engine::Ref<engine::Transform> glovesPositions;
  /// The coat's box collider; off until the powder is taken (the coat slot's when not set).
  engine::Ref<engine::BoxCollider> coatCollider;
  engine::Ref<engine::TargetIndicator> itchingPowderTarget;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> coatTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;
};

}  // namespace game
