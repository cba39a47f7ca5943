#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The panel that holds a level: time stays stopped while it is shown; resume, restart or home.
class PausePanel : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PausePanel>& t);

  void ResumeClicked();
  void RestartClicked();
  void HomeClicked();
  /// Holds the time scale at 0 while shown.
  void Update() override;

  engine::Ref<engine::Button> resumeBtn, restartBtn, homeBtn;
  engine::Ref<engine::Text> lvlObjText;

 protected:
  /// Wires the buttons, once, when the panel is first shown (a tap may come in that frame).
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowObjective();
};

}  // namespace game
