#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; without allowSwitchOff exactly one, once started.
class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

  bool allowSwitchOff = false;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  }

  bool AnyTogglesOn() const;
  /// The toggles of the group that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  void Start() override;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  /// `on` was switched on: the others go off.
  void NotifyToggleOn(Toggle& on, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
