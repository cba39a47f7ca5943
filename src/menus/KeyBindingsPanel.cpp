/*
 * Connects the rows and mouse settings of a controls panel to the engine's control bindings. Awake
 * subscribes the widgets, whose handlers change the bindings service. The labels follow by way of
 * Show, which runs on enabling and on the service's changed event for as long as the panel is
 * enabled. The service can be absent, so the code fetches it anew and checks it for null before
 * using it.
 */
#include "menus/KeyBindingsPanel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/input/ControlBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

// Null when either the child or its Text is missing, so callers can leave that label out.
engine::Text* LabelAt(engine::GameObject& row, const char* path) {
  engine::Transform* at = row.transform()->Find(path);
  return at ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Button* ButtonAt(engine::GameObject& row, const char* path) {
  engine::Transform* at = row.transform()->Find(path);
  return at ? at->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void KeyBindingsPanel::Describe(engine::TypeBuilder<KeyBindingsPanel>& t) {
  t.Field("rows", &KeyBindingsPanel::rows)
      .Field("bindingsObj", &KeyBindingsPanel::bindingsObj)
      .Field("helpObj", &KeyBindingsPanel::helpObj)
      .Field("sensitivityLbl", &KeyBindingsPanel::sensitivityLbl)
      .Field("sensitivityDownBtn", &KeyBindingsPanel::sensitivityDownBtn)
      .Field("sensitivityUpBtn", &KeyBindingsPanel::sensitivityUpBtn)
      .Field("defaultsBtn", &KeyBindingsPanel::defaultsBtn)
      .Field("invertYToggle", &KeyBindingsPanel::invertYToggle);
}

engine::ControlBindings* KeyBindingsPanel::Bindings() const { return world().GetService<engine::ControlBindings>(); }

void KeyBindingsPanel::Click() { GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked); }

void KeyBindingsPanel::Awake() {
  for (engine::Ref<engine::GameObject>& row : rows) {
    if (!row) continue;
    // The row object's name is the key handed to the bindings, so renaming a row in the scene
    // changes which action it edits. It is copied because the click handlers keep it after this
    // loop ends.
    const std::string action = row->name();
    for (const bool pad : {false, true})
      if (engine::Button* box = ButtonAt(*row, pad ? "PadBtn" : "KeyBtn"))
        box->onClick.Subscribe([this, action, pad] {
          Click();
          if (engine::ControlBindings* bindings = Bindings()) bindings->Rebind(action, pad);
        });
  }
  if (sensitivityDownBtn) sensitivityDownBtn->onClick.Subscribe(this, &KeyBindingsPanel::SensitivityDown);
  if (sensitivityUpBtn) sensitivityUpBtn->onClick.Subscribe(this, &KeyBindingsPanel::SensitivityUp);
  if (defaultsBtn) defaultsBtn->onClick.Subscribe(this, &KeyBindingsPanel::Defaults);
  if (invertYToggle) invertYToggle->onValueChanged.Subscribe([this](bool on) {
      Click();
      if (engine::ControlBindings* bindings = Bindings()) bindings->SetInvertY(on);
    });
}

void KeyBindingsPanel::OnEnable() {
  engine::ControlBindings* bindings = Bindings();
  // Exactly one of the two objects is active: the bindings with a service, the help without.
  if (bindingsObj) bindingsObj->SetActive(bindings != nullptr);
  if (helpObj) helpObj->SetActive(bindings == nullptr);
  if (bindings) changed_ = bindings->changed.Subscribe([this] { Show(); });
  // Changes made while the panel was disabled did not reach it, so the labels are refreshed once
  // here.
  Show();
}

void KeyBindingsPanel::OnDisable() {
  if (engine::ControlBindings* bindings = Bindings()) {
    // Unsubscribing comes first, so a change raised by the cancel does not redraw a panel that is
    // closing.
    bindings->changed.Unsubscribe(changed_);
    // Leaving the panel gives up a rebind that waits: the next key is the player's again.
    bindings->CancelRebind();
  }
}

void KeyBindingsPanel::Show() {
  const engine::ControlBindings* bindings = Bindings();
  if (!bindings) return;
  // The service names only the waiting action, not the device, so both boxes of that row show the
  // waiting text.
  const std::string waiting = bindings->waitingFor();
  for (engine::Ref<engine::GameObject>& row : rows) {
    if (!row) continue;
    const std::string& action = row->name();
    if (engine::Text* keys = LabelAt(*row, "KeyBtn/Lbl")) keys->text = action == waiting ? kWaiting : bindings->KeyNames(action);
    if (engine::Text* pad = LabelAt(*row, "PadBtn/Lbl")) pad->text = action == waiting ? kWaiting : bindings->PadNames(action);
  }
  if (sensitivityLbl) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", bindings->mouseSensitivity());
    sensitivityLbl->text = text;
  }
  // A notifying setter would run the handler from Awake, which plays the click and writes the
  // value back to the service.
  if (invertYToggle) invertYToggle->SetIsOnWithoutNotify(bindings->invertY());
}

void KeyBindingsPanel::SensitivityDown() {
  // The step starts from the service's current value and no copy is kept here: 1.00 becomes 0.95.
  // The label is left to Show.
  Click();
  if (engine::ControlBindings* bindings = Bindings())
    bindings->SetMouseSensitivity(bindings->mouseSensitivity() - kSensitivityStep);
}

void KeyBindingsPanel::SensitivityUp() {
  Click();
  if (engine::ControlBindings* bindings = Bindings())
    bindings->SetMouseSensitivity(bindings->mouseSensitivity() + kSensitivityStep);
}

void KeyBindingsPanel::Defaults() {
  Click();
  if (engine::ControlBindings* bindings = Bindings()) bindings->ResetToDefaults();
}

}  // namespace game
