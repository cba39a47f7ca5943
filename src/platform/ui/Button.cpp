/*
 * Clicks run the bound calls, then onClick; only the pointer path checks IsInteractable first.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"

namespace engine {

void Button::Click() {
  InvokeAll(onClickCalls, gameObject() ? gameObject()->name() : "button");
  onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Click();
}

}  // namespace engine
