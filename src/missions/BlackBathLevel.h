#pragma once
#include "core/SoundStateFwd.h"
#include "missions/MissionLevel.h"

namespace game {

/// Level 5: ink, then liquid soap, into his bath. The soap before the ink is a wrong step.
class BlackBathLevel : public MissionLevel {
 public:
  BlackBathLevel();
  static void Describe(engine::TypeBuilder<BlackBathLevel>& t);

  std::string_view LevelScriptName() const override { return "BlackBathLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    BlackBathLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void BlackBathLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Ink bottle picked up.
  void TaskOneCompleted();
  /// Ink poured (from the check).
  void TaskTwoCompleted();
  /// Liquid soap picked up.
  void TaskThreeCompleted();
  /// The line of the last step called when it fires.
  void Level6Dialogue();

  bool isInkBottlePicked = false;
  bool isInkPoured = false;
  bool IsSoapPicked = false;
  /// The ink is in the bath.
  bool soapPoured = false;
  engine::Ref<engine::Transform> inkBottleObj;
  engine::Ref<engine::Transform> liquidSoapObj;
  engine::Ref<engine::Transform> inkBottlePositions;
  engine::Ref<engine::Transform> liquidSoapPositions;
  engine::Ref<engine::TargetIndicator> inkBottleTarget;
  engine::Ref<engine::TargetIndicator> bathtubTarget;
  engine::Ref<engine::TargetIndicator> liquidSoapTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Clip, "House/Bathroom/BathtubBody", "InkPouring"},
            {Kind::Clip, "House/Bathroom/BathtubBody", "SoapPouring"},
            {Kind::Object, "House/Bathroom/BathtubBody/Bathtub_WaterPlain/GameObject"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override { return {{{"InkBottle", "LiquidSoap"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override {
    return {{"InkBottle"}, {"LiquidSoap"}, {"Bathtub_WaterPlain", true}};
  }
  std::vector<ThrowItem> ThrowItems() override {
    return {{"InkBottle", &inkBottleTarget}, {"LiquidSoap", &liquidSoapTarget}};
  }

 private:
  SoundState nextLine_;
};

}  // namespace game
