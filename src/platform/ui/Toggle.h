#pragma once
#include <vector>

#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiCall.h"

namespace engine {

/// An on/off widget: a click flips it (a group may keep it on). onValueChanged is raised with
/// the new value whenever it changes, after the calls bound in content.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);

  Event<bool> onValueChanged;
  std::vector<UiCall> onValueChangedCalls;
  /// Enabled while the toggle is on (the check mark).
  Ref<Graphic> graphic;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Selectable::Describe(t);
    t.Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChangedCalls);
  }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.Get(); }
  /// Moves the toggle to another group (or none); joining a group with a toggle on turns it off
  /// when this one is on.
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  ToggleGroup* activeGroup() const;

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<ToggleGroup> joined_;  // the group it is registered with while running
};

}  // namespace engine
