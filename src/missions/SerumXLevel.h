#pragma once
#include "missions/MissionLevel.h"

namespace game {

/// Level 1: serum X into his coffee cup. A decoy cup beside it ("MissionObject_Fail") takes the
/// serum too, and the scientist who drinks from it is not fooled.
class SerumXLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<SerumXLevel>& t);

  std::string_view LevelScriptName() const override { return "SerumXLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    SerumXLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void SerumXLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Serum X picked up.
  void TaskOneCompleted();

  bool isSerumXPicked = false;
  bool serumXPoured = false;
  std::vector<engine::Ref<engine::GameObject>> TutorialLine;
  engine::Ref<engine::GameObject> serumTutorialHand;
  engine::Ref<engine::GameObject> coffeeCupTutorialHand;
  engine::Ref<engine::TargetIndicator> SerumXTarget;
  engine::Ref<engine::TargetIndicator> CoffeeTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Tag, "House/Kitchen/CoffeeCupDecoy", "MissionObject_Fail"},
            {Kind::Clip, "House/Kitchen/CoffeeCup", "SerumX_Pour"},
            {Kind::Clip, "House/Kitchen/CoffeeCupDecoy", "SerumX_Pour"}};
  }
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override { return {{{"SerumX"}}}; }
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override { return {{"SerumX"}, {"CoffeeCup"}}; }
  std::vector<ThrowItem> ThrowItems() override { return {{"SerumX", &SerumXTarget}}; }
};

}  // namespace game
