/*
 * Follows one finger at a time: the first press claims touchId_, and only that pointer's drags
 * turn into look delta until it lifts or the pad is disabled.
 */
#include "platform/input/TouchPad.h"

#include "platform/World.h"
#include "platform/input/TouchControls.h"

namespace engine {

void TouchPad::OnPointerDown(const PointerEventData& event) {
  if (!isTouched()) touchId_ = event.pointerId;
}

void TouchPad::OnPointerUp(const PointerEventData& event) {
  if (event.pointerId == touchId_) touchId_ = kNoTouch;
}

void TouchPad::OnDrag(const PointerEventData& event) {
  if (event.pointerId == touchId_) TouchControls::Get(world()).AddLook(event.delta * degreesPerPixel);
}

}  // namespace engine
