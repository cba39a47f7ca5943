/*
 * Turns one pointer's press and lift into key down and key up, remembering that pointer's id so
 * that other fingers can neither press again nor release early.
 */
#include "platform/input/TouchButton.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void TouchButton::OnDisable() {
  if (!isPressed()) return;
  pressedBy_ = kNoTouch;
  if (TouchControls* controls = world().GetSystem<TouchControls>()) controls->CancelKey(key);
}

void TouchButton::OnPointerDown(const PointerEventData& event) {
  // Interactability is tested on the press alone, so a group switched off meanwhile does not block
  // the release.
  if (isPressed() || !CanvasGroup::InteractableAt(*gameObject())) return;
  pressedBy_ = event.pointerId;
  TouchControls::Get(world()).PressKey(key);
}

void TouchButton::OnPointerUp(const PointerEventData& event) {
  if (event.pointerId != pressedBy_) return;
  pressedBy_ = kNoTouch;
  TouchControls::Get(world()).ReleaseKey(key);
}

}  // namespace engine
