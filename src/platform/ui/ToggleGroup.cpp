/*
 * Keeps the list of running toggles and switches the others off when one goes on. Toggles add and
 * remove themselves, and NotifyToggleOn works by calling back into each toggle's setter. Those
 * setters can run handlers, so the loops that switch toggles off go over a copy of the list.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::Add(Toggle& toggle) {
  for (const auto& t : toggles_)
    if (t.Get() == &toggle) return;
  toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.Get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Without this the last toggle would switch itself back on in Toggle::Set.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const auto& t : toggles)
    if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  // A handler may enable, disable or regroup toggles and so change toggles_, which would break a
  // loop running over it.
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const auto& t : toggles) {
    if (!t || t.Get() == &on || !t->isOn()) continue;
    notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::Start() {
  // Content may start with none or several on; settle on the first one that is on.
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    if (!allowSwitchOff)
      for (const auto& t : toggles_)
        if (t) {
          t->SetIsOn(true);
          // Stops at once, as the handlers just run may have changed the list.
          break;
        }
    return;
  }
  NotifyToggleOn(*on.front(), true);
}

}  // namespace engine
