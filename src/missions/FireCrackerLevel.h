#pragma once
#include <string>
#include <vector>

#include "missions/ILevelScript.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class CharacterWalker;
class GameObject;
class TargetIndicator;
}  // namespace engine

namespace game {

class ControlPanel;
class UIManager;

/// A second, smaller tutorial: take the firecracker, get the ball back. Only its first step has a
/// caller (the routing, when a firecracker is picked up in level 0); the others are for scene events.
class FireCrackerLevel : public engine::Component, public ILevelScript {
 public:
  static void Describe(engine::TypeBuilder<FireCrackerLevel>& t);

  /// The last one started.
  static inline engine::Ref<FireCrackerLevel> Instance;

  std::string_view LevelScriptName() const override { return "FireCrackerLevel"; }
  void MissionCheck(engine::GameObject*, engine::GameObject*) override {}
  bool* Flag(std::string_view name) override;

  /// The firecracker picked up.
  void TaskOneCompleted();
  void StartTutorial();
  void TutorialStepTwo();
  void TutorialStepThree();
  void InitializeTaskOne();
  /// The firecracker put in place; `target` carries the marker when the firecracker's is gone.
  void TaskTwoCompleted(engine::GameObject* target);
  void TeachLessonLine();
  engine::Routine ShowText();

  engine::Ref<engine::TargetIndicator> fireCrackerTarget;
  engine::Ref<engine::TargetIndicator> baseBallTarget;
  std::vector<engine::Ref<engine::GameObject>> TutorialLine;
  bool isFireCrackerPicked = false;
  bool isFireCrackerReplaced = false;
  bool isStepThreeActivated = false;
  bool isTutorialDone = false;
  bool isCheckJoystick = false;
  bool isInitializeTaskOne = false;
  float Delay = 0.01f;
  std::string fullText;
  std::string currentText;
  engine::Ref<engine::CharacterWalker> walker;

  void Update() override;

 protected:
  void Start() override;

 private:
  UIManager* Hud();
  ControlPanel* Panel();
  void PointerHand(size_t index, bool shown);
  void Line(size_t index, bool shown);
  void SetHint(std::string_view text);

  engine::Ref<UIManager> uIManager;
  engine::RoutineHandle typing_;
};

}  // namespace game
