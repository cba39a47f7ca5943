/*
 * Turns one finger's position, or axes set by code, into a clamped stick vector and moves the
 * handle to match. Both routes pass through ClampAxes and end in Show, which stores axes_;
 * touchId_ ties the stick to the finger that pressed first until it lifts or the component is
 * disabled.
 */
#include "platform/input/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"
#include "platform/input/TouchControls.h"

namespace engine {

Vec2 VirtualJoystick::ClampAxes(const Vec2& axes) {
  Vec2 v{std::isfinite(axes.x) ? std::clamp(axes.x, -1.0f, 1.0f) : 0.0f,
         std::isfinite(axes.y) ? std::clamp(axes.y, -1.0f, 1.0f) : 0.0f};
  // Dividing by the length keeps the direction: {1, 1} has length 1.41 and becomes about {0.71,
  // 0.71}.
  const float length = glm::length(v);
  return length > 1 ? v / length : v;
}

void VirtualJoystick::SetAxes(const Vec2& axes) {
  if (isTouched()) return;
  Show(ClampAxes(axes));
}

void VirtualJoystick::Show(const Vec2& axes) {
  // The dead zone cuts off without rescaling: at 0.2, a length of 0.19 gives zero while 0.25 stays
  // 0.25.
  axes_ = glm::length(axes) < deadZone ? Vec2(0, 0) : axes;
  RectTransform* area = GetComponent<RectTransform>();
  if (RectTransform* h = handle.Get(); h && area) h->anchoredPosition = axes_ * area->size() * 0.5f * handleRange;
}

void VirtualJoystick::Steer(const Vec2& screenPosition) {
  const RectTransform* area = GetComponent<RectTransform>();
  if (!area) return;
  const UiRect rect = area->ScreenRect();
  const Vec2 half = rect.size() * 0.5f;
  // An empty rect would make the division below divide by zero.
  if (half.x <= 0 || half.y <= 0) return;
  Show(ClampAxes((screenPosition - rect.center()) / half));
}

void VirtualJoystick::OnEnable() { TouchControls::Get(world()).RegisterJoystick(*this); }

void VirtualJoystick::OnDisable() {
  touchId_ = kNoTouch;
  Show({0, 0});
  if (TouchControls* controls = world().GetSystem<TouchControls>()) controls->UnregisterJoystick(*this);
}

void VirtualJoystick::OnPointerDown(const PointerEventData& event) {
  if (isTouched()) return;
  touchId_ = event.pointerId;
  Steer(event.position);
}

void VirtualJoystick::OnDrag(const PointerEventData& event) {
  if (event.pointerId == touchId_) Steer(event.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& event) {
  if (event.pointerId != touchId_) return;
  touchId_ = kNoTouch;
  Show({0, 0});
}

}  // namespace engine
