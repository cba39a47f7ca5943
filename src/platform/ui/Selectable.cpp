/*
 * Remembers which pointer holds the widget and works out the tint from that and the interactable
 * state whenever it is asked, so no stored colour can go stale.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace engine {

// pressedBy_ is left out, so a copy made during a press starts unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor) {}

bool Selectable::IsInteractable() const {
  return interactable && gameObject() && CanvasGroup::InteractableAt(*gameObject());
}

Color Selectable::CurrentTint() const {
  // Tested first, so a widget that is disabled while held shows disabledColor, not pressedColor.
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

void Selectable::OnDisable() { pressedBy_ = kNoPointer; }

void Selectable::OnPointerDown(const PointerEventData& event) {
  if (!IsInteractable()) return;
  // A second pointer takes the press over; the first one's release then no longer matches and is
  // ignored.
  pressedBy_ = event.pointerId;
  EventSystem::Get(world()).SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerUp(const PointerEventData& event) {
  if (event.pointerId == pressedBy_) pressedBy_ = kNoPointer;
}

}  // namespace engine
