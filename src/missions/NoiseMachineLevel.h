#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class AudioEmitter;
}

namespace game {

/// Level 2: cut the red wire of his noise machine, with gloves on. The blue and green wires are
/// the wrong ones: he walks to the cut wire and the level is lost when he gets there.
class NoiseMachineLevel : public MissionLevel {
 public:
  static void Describe(engine::TypeBuilder<NoiseMachineLevel>& t);

  std::string_view LevelScriptName() const override { return "NoiseMachineLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    NoiseMachineLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  void NoiseMachineLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);

  /// Wire cutter picked up.
  void TaskOneCompleted();
  /// Gloves put on.
  void TaskTwoCompleted();
  /// A hint bottle collected in this level: the guidance moves on to the hint button.
  void EffectOff();
  /// A hint used from the HUD in this level: the guidance's pointer goes.
  void TurnOffColliders();

  bool isWireCutterPicked = false;
  bool isPickedGloves = false;
  bool isWireCut = false;
  engine::Ref<engine::Transform> glovesObj;
  engine::Ref<engine::Transform> glovesPositions;
  engine::Ref<engine::GameObject> hintBottle;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> WireCuttingEffect;
  /// The noise machine's sound, a house object by its path.
  std::string noiseMachinePath;
  engine::Ref<engine::AudioEmitter> NoiseMachine;
  engine::Ref<engine::TargetIndicator> wireCutterTarget;
  engine::Ref<engine::TargetIndicator> glovesTarget;
  engine::Ref<engine::TargetIndicator> redWireTarget;

 protected:
  std::vector<WorldNeed> CheckNeeds() const override {
    using Kind = WorldNeed::Kind;
    return {{Kind::Trigger, "House/Lab/NoiseMachine/NoiseWires", "RedWire_Cut"},
            {Kind::Trigger, "House/Lab/NoiseMachine/NoiseWires", "BlueWire_Cut"},
            {Kind::Trigger, "House/Lab/NoiseMachine/NoiseWires", "GreenWire_Cut"},
            {Kind::Tag, "House/Lab/NoiseMachine/NoiseWires/GreenWireNoise/Wire_3", "MissionObject"}};
  }
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override {
    return {{"WireCutter", true}, {"Wire_1", true}, {"Wire_2", true}, {"Wire_3", true}};
  }
  std::vector<ThrowItem> ThrowItems() override { return {{"WireCutter", &wireCutterTarget}}; }

 private:
  bool GuidanceSkipped() const;
};

}  // namespace game
