/*
 * Keeps the progress flags, scene references and rule tables of one mission and hands them to the
 * MissionLevel base through overrides. Sight and hand objects enter through MissionCheck, which
 * only forwards them to ToxicLevelMissionCheck. Each chemical has its own picked flag, placed
 * flag, object, position and indicator, so none of them has to wait for another.
 */
#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 9: read the formula on the lab's board, then pour the red beaker, the green beaker and
/// serum X into his beaker, in any order.
class ToxicPesticideLevel : public MissionLevel {
 public:
  // The variant is an inherited member, so it is assigned in the body; a member initializer list
  // cannot name it.
  ToxicPesticideLevel() { turnOffVariant = TurnOffVariant::EmptySightKeeps; }
  static void Describe(engine::TypeBuilder<ToxicPesticideLevel>& t);

  std::string_view LevelScriptName() const override { return "ToxicPesticideLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    ToxicLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void ToxicLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// The formula board looked at.
  void TaskOneCompleted();
  void TaskRedCompleted();
  void TaskGreenCompleted();
  void TaskSerumXCompleted();
  /// After each of the three pickups: the first time all three are taken.
  void AllThreeChemicalsPicked();

  bool isChartBoardSeen = false;
  bool isRedBeakerPicked = false;
  bool isGreenBeakerPicked = false;
  bool isSerumXPicked = false;
  // Separate from the three picked flags so that the moment all three are taken can be acted on
  // once.
  bool allThreePicked = false;
  bool redBeakerPlaced = false;
  bool greenBeakerPlaced = false;
  bool serumXPlaced = false;
  engine::Ref<engine::Transform> redBeakerObj;
  engine::Ref<engine::Transform> greenBeakerObj;
  engine::Ref<engine::Transform> serumXObj;
  engine::Ref<engine::Transform> redBeakerPositions;
  engine::Ref<engine::Transform> greenBeakerPositions;
  engine::Ref<engine::Transform> serumXPositions;
  engine::Ref<engine::TargetIndicator> chartTarget;
  engine::Ref<engine::TargetIndicator> redBeakerTarget;
  engine::Ref<engine::TargetIndicator> greenBeakerTarget;
  engine::Ref<engine::TargetIndicator> serumXTarget;
  engine::Ref<engine::TargetIndicator> beakerTarget;

 protected:
  // The three triggers sit on House/Lab/Beaker, the parent of the pickups in these paths. Renaming
  // a scene object or trigger means changing its entry here too.
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Object, "House/Lab/BoardFormula"},
            {Kind::Object, "House/Lab/Beaker/RedBeaker"},
            {Kind::Object, "House/Lab/Beaker/GreenBeaker"},
            {Kind::Object, "House/Lab/Beaker/SerumX"},
            {Kind::Trigger, "House/Lab/Beaker", "RedBeaker_Pour"},
            {Kind::Trigger, "House/Lab/Beaker", "GreenBeaker_Pour"},
            {Kind::Trigger, "House/Lab/Beaker", "SerumX_Pour"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  // The nested braces build one rule that holds all three names, not three rules.
  std::vector<SlotRule> Slots() const override { return {{{"RedBeaker", "GreenBeaker", "SerumX"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override {
    return {{"RedBeaker", true}, {"GreenBeaker", true}, {"SerumX", true}, {"Board", true}, {"Beaker", true}};
  }
  // The entries carry addresses of this level's own indicator fields, so they must not be used
  // after the level is gone.
  std::vector<ThrowItem> ThrowItems() override {
    return {{"RedBeaker", &redBeakerTarget}, {"GreenBeaker", &greenBeakerTarget}, {"SerumX", &serumXTarget}};
  }
};

}  // namespace game
