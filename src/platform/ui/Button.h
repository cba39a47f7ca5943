#pragma once
#include <string>
#include <vector>

#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiCall.h"

namespace engine {

/// A pressable widget: a click (press and release over it) on an interactable button runs the
/// calls bound in content, then raises onClick.
class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;
  std::vector<UiCall> onClickCalls;
  /// The touch-controls key (a desktop key or pad button) that clicks it, as a tap would; empty
  /// for none.
  std::string key;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Selectable::Describe(t);
    t.Field("onClick", &Button::onClickCalls).Field("key", &Button::key);
  }

  /// What a click does, without the pointer: the bound calls, then onClick.
  void Click();
  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
