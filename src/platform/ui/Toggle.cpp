/*
 * Holds an on/off state and settles each change with its group before telling anyone. SetIsOn,
 * SetIsOnWithoutNotify and clicks all end in Set, which may call the group, which in turn calls
 * Set on the other toggles. group_ is the chosen group, while joined_ is the one whose list holds
 * this toggle, so leaving works even after group_ has changed.
 */
#include "platform/ui/Toggle.h"

#include "platform/GameObject.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      onValueChangedCalls(other.onValueChangedCalls),
      graphic(other.graphic),
      isOn_(other.isOn_),
      group_(other.group_) {}

ToggleGroup* Toggle::activeGroup() const {
  ToggleGroup* g = group_.Get();
  return g && g->isActiveAndEnabled() ? g : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = joined_.Get()) old->Remove(*this);
  joined_.Reset();
  group_ = group;
  // An inactive toggle only remembers the group; OnEnable joins it later.
  if (!isActiveAndEnabled() || !group) return;
  group->Add(*this);
  joined_ = group;
  if (isOn_ && activeGroup()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) {
    g->Add(*this);
    joined_ = g;
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = joined_.Get()) g->Remove(*this);
  joined_.Reset();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  const bool previous = isOn_;
  // Changed before the group is asked, so AnyTogglesOn sees the new state. The others, switched
  // off by NotifyToggleOn, then find this one on and may stay off.
  isOn_ = on;
  if (ToggleGroup* g = activeGroup(); g && isActiveAndEnabled()) {
    // A group that may not be empty keeps its last toggle on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  // A refused switch-off ends here, with isOn_ back at true and no event.
  if (isOn_ == previous) return;
  ShowGraphic();
  if (notify) {
    InvokeAll(onValueChangedCalls, gameObject() ? gameObject()->name() : "toggle");
    onValueChanged.Raise(isOn_);
  }
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
