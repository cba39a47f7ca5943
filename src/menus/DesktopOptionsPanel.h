#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class DesktopOptions;
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// The settings' rows of the desktop options: the play camera's field of view, how strongly the
/// view shakes, full screen, vsync and subtitles. Each change is kept in the desktop options file.
class DesktopOptionsPanel : public engine::Component {
 public:
  static constexpr float kFieldOfViewStep = 5, kShakeStep = 0.25f;

  static void Describe(engine::TypeBuilder<DesktopOptionsPanel>& t);

  void FieldOfViewDown();
  void FieldOfViewUp();
  void ShakeDown();
  void ShakeUp();

  engine::Ref<engine::Text> fieldOfViewLbl, shakeLbl;
  engine::Ref<engine::Button> fieldOfViewDownBtn, fieldOfViewUpBtn, shakeDownBtn, shakeUpBtn;
  engine::Ref<engine::Toggle> fullscreenToggle, vsyncToggle, subtitlesToggle;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::DesktopOptions* Options() const;
  void Show();
  void Click();
};

}  // namespace game
