#pragma once
#include "missions/MissionLevel.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// Level 16: change the code of his holograph. Swipe the blue card, turn the screen on, read the
/// code, change it and turn the screen off.
class ScaryHolographLevel : public MissionLevel {
 public:
  ScaryHolographLevel() {
    turnOffVariant = TurnOffVariant::EmptySightKeeps;
    collectTargets = CollectTargets::Append;
  }
  static void Describe(engine::TypeBuilder<ScaryHolographLevel>& t);

  std::string_view LevelScriptName() const override { return "ScaryHolographLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override;
  void ScaryLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);
  engine::GameObject* ObjectField(std::string_view name) const override;

  /// Blue card taken.
  void TaskOneCompleted();
  /// Card used on the reader (from the check).
  void TaskTwoCompleted();
  /// "Screen_turn_on" operated.
  void TaskThreeCompleted();
  /// "CodeRead" operated.
  void TaskFourCompleted();
  /// "CodeChange" operated.
  void TaskFiveCompleted();
  void CheckTasks();
  void ScreenOnActive();
  void ScreenOffActive();
  void CodeChangeActive();
  void CodeReadActive();

  bool isBlueCardPicked = false;
  bool isBiometricActive = false;
  bool isScreenOn = false;
  bool isCodeSeen = false;
  bool isCodeChanged = false;
  bool isScreenOff = false;
  bool isRedButtonPress = false;
  bool TaskOne = false;
  /// The code screen; its collider is off until the screen is on.
  engine::Ref<engine::GameObject> CodeRead;
  /// The code-change screen, shown once the code is read.
  engine::Ref<engine::GameObject> ColliderTwo;
  /// The turn-off screen, shown once the code is changed.
  engine::Ref<engine::GameObject> ColliderThree;
  engine::Ref<engine::TargetIndicator> blueCardTarget;
  engine::Ref<engine::TargetIndicator> screenTarget;
  engine::Ref<engine::TargetIndicator> codeTarget;

 protected:
  void StartLevel() override;
  std::vector<FlagEntry> Flags() override;
  std::vector<SlotRule> Slots() const override;
  std::vector<IndicatorRule> Indicators() override;
  std::vector<HideName> HideNames() const override;
  std::vector<ThrowItem> ThrowItems() override;

 private:
  engine::Ref<engine::ClipPlayer> levelClips;
};

}  // namespace game
