#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "missions/ILevelScript.h"
#include "missions/IRevealItem.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class CharacterWalker;
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class ControlPanel;
class ItemPurchase;
class PlayerController;
class UIManager;

/// Level 0, a guided walk through the controls: each step acts once, changes the HUD's hint,
/// shows or hides pointer hands and button animations, and advances the sub-objective list. Steps
/// are called by the trigger zones of the route (through the player controller), by what the
/// player looks at or operates, by the HUD, the counters canvas and the in-level store.
class TurorialLevel : public engine::Component, public ILevelScript, public IRevealItem {
 public:
  static void Describe(engine::TypeBuilder<TurorialLevel>& t);

  ~TurorialLevel() override;

  std::string_view LevelScriptName() const override { return "TurorialLevel"; }
  void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) override {
    TutorialLevelMissionCheck(objectInSightTemp, objectInHandTemp);
  }
  bool* Flag(std::string_view name) override;
  /// The tutorial shows no target markers.
  void RevealTarget(engine::GameObject*) override {}

  void StartTutorial();
  void TutorialStepZero();
  void TutorialStep();
  void TutorialSwipeDown();
  void TutorialStepOne();
  /// The fountain over the basement opened; `animObj` is its clip player.
  void TutorialStepTwo(engine::ClipPlayer* animObj);
  void TutorialStepThree();
  void TutorialStepFour();
  void EnergyReset();
  void TutorialSpeedLow();
  void TutorialEnergyPickUp();
  void TutorialSpeedFull();
  void TutorialStepFive();
  void TutorialStepSix();
  void TutorialStepSixPart2();
  void TutorialSixComp();
  void TutorialSixComp2();
  void TutorialSixComp3();
  void TutorialStepSeven();
  void TutorialStepTen();
  void HintPickUp();
  void InventoryOpen();
  void InventoryClose();
  void TutorialStepEleven();
  void TutorialStepEleven2();
  void TutorialLastStep();
  void TutorialDone();
  void TutorialLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp);
  void InitializeTaskOne();
  void TurnOffCollider();
  void TutorialDialogueDelay();
  void TurnOffEnergyCollider();
  /// Types the HUD's hint label into itself.
  engine::Routine ShowText();

  /// How many times this level has advanced the sub-objective.
  int subObjectivesAdvanced() const { return subObjectivesAdvanced_; }
  /// The steps done, by their flag names, in route order.
  std::vector<std::string> StepsDone();

  std::vector<engine::Ref<engine::GameObject>> TutorialLine;
  engine::Ref<engine::GameObject> levelCompCollider1;
  engine::Ref<engine::GameObject> levelCompCollider2;
  engine::Ref<engine::GameObject> levelCompCollider3;
  engine::Ref<engine::GameObject> energyCollider;
  engine::Ref<engine::GameObject> basementCollider;
  engine::Ref<engine::GameObject> swipeDownCollider;
  engine::Ref<engine::GameObject> energyStopCollider;
  engine::Ref<engine::GameObject> basementStopCollider;
  engine::Ref<engine::GameObject> Hint;
  engine::Ref<engine::GameObject> LiftHand;
  engine::Ref<engine::GameObject> LiftHand2;
  engine::Ref<engine::GameObject> energyHand;
  engine::Ref<engine::GameObject> Lift1Hand;
  std::string toolsMaterial;
  engine::Ref<engine::GameObject> elevatorGlow;
  float Delay = 0.065f;
  /// The interface's pointer hands up when the lessons begin; a hand on a button that is still
  /// hidden shows with its button.
  std::vector<int> startPointerHands;

  bool isCheckJoystick = false;
  bool isSwipeDown = false;
  bool isStepOneActivated = false;
  bool isStepTwoActivated = false;
  bool isStepThreeActivated = false;
  bool isStepFourActivated = false;
  bool isEnergyReset = false;
  bool isSpeedLow = false;
  bool isEnergyPickUp = false;
  bool isStepSpeedFull = false;
  bool isStepFiveActivated = false;
  bool isStepSixActivated = false;
  bool isStepSixPart2Activated = false;
  bool isSixComp = false;
  bool isSixComp2 = false;
  bool isSixComp3 = false;
  bool isStepSevenActivated = false;
  bool isStepTenActivated = false;
  bool isHintPickUp = false;
  bool isInventoryOpen = false;
  bool isInventoryClose = false;
  bool isStepElevenActivated = false;
  bool isStepEleven2Activated = false;
  bool isLastStep = false;
  bool isTutorialComplete = false;
  bool isInitializeTaskOne = false;
  int32_t userSpeed = 0;
  engine::Ref<engine::ClipPlayer> fountainAnimationObj;
  engine::Ref<UIManager> uIManager;
  engine::Ref<engine::CharacterWalker> walker;
  engine::Ref<PlayerController> playerController;
  std::string fullText;
  std::string currentText;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct FlagEntry {
    std::string_view name;
    bool* flag;
  };
  std::vector<FlagEntry> Flags();
  UIManager* Hud();
  ControlPanel* Panel();
  void Advance();
  void SetHint(std::string_view text);
  void Voice(int line);
  /// Shows or hides the interface's pointer hand of that index; a missing one is skipped.
  void PointerHand(size_t index, bool shown);
  void Line(size_t index, bool shown);
  void SetLevelTime(float seconds);
  void InteractionClip();
  void TakeWalker();
  /// The store's lesson ends when its tool is taken from the store into the hand.
  void ToolTakenFromStore(ItemPurchase& entry);

  int subObjectivesAdvanced_ = 0;
  engine::RoutineHandle typing_;
};

}  // namespace game
