/*
 * Connects the widgets of an options panel to the engine's DesktopOptions service. Awake
 * subscribes the handlers, and OnEnable fills the widgets from the service. A step button plays
 * the click sound, changes the value through the service's setter and calls Show to read it back;
 * a toggle passes its new state straight to its setter. The panel keeps no copy of the values.
 */
#include "menus/DesktopOptionsPanel.h"

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "platform/World.h"
#include "platform/settings/DesktopOptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

void DesktopOptionsPanel::Describe(engine::TypeBuilder<DesktopOptionsPanel>& t) {
  t.Field("fieldOfViewLbl", &DesktopOptionsPanel::fieldOfViewLbl)
      .Field("shakeLbl", &DesktopOptionsPanel::shakeLbl)
      .Field("fieldOfViewDownBtn", &DesktopOptionsPanel::fieldOfViewDownBtn)
      .Field("fieldOfViewUpBtn", &DesktopOptionsPanel::fieldOfViewUpBtn)
      .Field("shakeDownBtn", &DesktopOptionsPanel::shakeDownBtn)
      .Field("shakeUpBtn", &DesktopOptionsPanel::shakeUpBtn)
      .Field("fullscreenToggle", &DesktopOptionsPanel::fullscreenToggle)
      .Field("vsyncToggle", &DesktopOptionsPanel::vsyncToggle)
      .Field("subtitlesToggle", &DesktopOptionsPanel::subtitlesToggle);
}

// May return null; callers check it, so without the service the buttons still click but change
// nothing.
engine::DesktopOptions* DesktopOptionsPanel::Options() const { return world().GetService<engine::DesktopOptions>(); }

void DesktopOptionsPanel::Awake() {
  auto wire = [this](engine::Ref<engine::Button>& button, void (DesktopOptionsPanel::*handler)()) {
    if (button) button->onClick.Subscribe(this, handler);
  };
  wire(fieldOfViewDownBtn, &DesktopOptionsPanel::FieldOfViewDown);
  wire(fieldOfViewUpBtn, &DesktopOptionsPanel::FieldOfViewUp);
  wire(shakeDownBtn, &DesktopOptionsPanel::ShakeDown);
  wire(shakeUpBtn, &DesktopOptionsPanel::ShakeUp);
  auto flag = [this](engine::Ref<engine::Toggle>& toggle, void (engine::DesktopOptions::*set)(bool)) {
    // The service is looked up at each change, not captured here, so it need not exist yet when
    // the toggles are wired.
    if (toggle) toggle->onValueChanged.Subscribe([this, set](bool on) {
        Click();
        if (engine::DesktopOptions* options = Options()) (options->*set)(on);
      });
  };
  flag(fullscreenToggle, &engine::DesktopOptions::SetFullscreen);
  flag(vsyncToggle, &engine::DesktopOptions::SetVsync);
  flag(subtitlesToggle, &engine::DesktopOptions::SetSubtitles);
}

void DesktopOptionsPanel::OnEnable() { Show(); }

void DesktopOptionsPanel::Show() {
  const engine::DesktopOptions* options = Options();
  if (!options) return;
  if (fieldOfViewLbl) fieldOfViewLbl->text = std::to_string(static_cast<int>(std::lround(options->fieldOfView)));
  // The shake is stored as a fraction and shown as a rounded percentage: 0.35 reads "35%".
  if (shakeLbl) shakeLbl->text = std::to_string(static_cast<int>(std::lround(options->cameraShake * 100))) + "%";
  // The toggles are set without notifying; otherwise opening the panel could run the handlers from
  // Awake, with a click sound and a write back to the service.
  if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(options->fullscreen);
  if (vsyncToggle) vsyncToggle->SetIsOnWithoutNotify(options->vsync);
  if (subtitlesToggle) subtitlesToggle->SetIsOnWithoutNotify(options->subtitles);
}

void DesktopOptionsPanel::Click() { GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked); }

void DesktopOptionsPanel::FieldOfViewDown() {
  Click();
  // The label is not computed from this difference: Show reads the field of view again, so it
  // displays what the service holds after the setter.
  if (engine::DesktopOptions* options = Options()) options->SetFieldOfView(options->fieldOfView - kFieldOfViewStep);
  Show();
}

void DesktopOptionsPanel::FieldOfViewUp() {
  Click();
  if (engine::DesktopOptions* options = Options()) options->SetFieldOfView(options->fieldOfView + kFieldOfViewStep);
  Show();
}

void DesktopOptionsPanel::ShakeDown() {
  Click();
  // kShakeStep is on the same scale as cameraShake, where a step of 0.1 would move the label by
  // 10%.
  if (engine::DesktopOptions* options = Options()) options->SetCameraShake(options->cameraShake - kShakeStep);
  Show();
}

void DesktopOptionsPanel::ShakeUp() {
  Click();
  if (engine::DesktopOptions* options = Options()) options->SetCameraShake(options->cameraShake + kShakeStep);
  Show();
}

}  // namespace game
