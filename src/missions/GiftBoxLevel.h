#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Level 7: a spider in a gift box. Cut the box open with the paper cutter, put on the gloves, put
/// the spider in, tape the box shut and leave the box on his table.
class GiftBoxLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<GiftBoxLevel>& t);

  std::string_view LevelScriptName() const override { return "GiftBoxLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void GiftBoxLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Paper cutter taken.
  void TaskOneCompleted();
  /// Gloves put on.
  void TaskTwoCompleted();
  /// Spider taken (with the gloves on).
  void TaskThreeCompleted();
  /// Spider put into the box (from the mission check).
  void TaskThreePartTwoCompleted();
  /// Duct tape taken.
  void TaskFourCompleted();
  /// The line scheduled after the cutter is taken.
  void Level5Dialogues();

  bool isPaperCutterPicked = false;
  bool isGlovesPicked = false;
  bool isSpiderPicked = false;
  bool isDuctTapePicked = false;
  bool isBoxCut = false;
  bool spiderPlaced = false;
  bool ductTapePlaced = false;
  bool isGiftPlaced = false;
  engine::Ref<engine::Transform> spiderObj;
  engine::Ref<engine::Transform> paperCutterObj;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> ductTapeObj;
  engine::Ref<engine::Transform> spiderPositions;
  engine::Ref<engine::Transform> paperCutterPositions;
  engine::Ref<engine::Transform> glovesPositions;
  engine::Ref<engine::Transform> ductTapePositions;
  /// The table's collider holder; disabled at start (the table cloth's slot when not set).
  engine::Ref<engine::GameObject> tableCollider;
  /// The open box's inner collider; enabled when the box is cut (the box body's when not set).
  engine::Ref<engine::BoxCollider> giftBoxBase;
  engine::Ref<engine::TargetIndicator> paperCutterTarget;
  engine::Ref<engine::TargetIndicator> giftBoxTarget;
  engine::Ref<engine::TargetIndicator> spiderTarget;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> ductTarget;
  engine::Ref<engine::TargetIndicator> tableTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Clip, "House/LivingRoom/GiftBox/GiftBoxPivot", "GiftBox_Open"},
            {Kind::Clip, "House/LivingRoom/GiftBox/GiftBoxPivot", "GiftBox_Close"},
            {Kind::Object, "House/LivingRoom/GiftBox"}, {Kind::Object, "Gloves"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;
};

}  // namespace game
