/*
 * Moves the content by changing its anchoredPosition, from drags, from code or from its own
 * motion. The drag handlers place the content under the pointer, while LateUpdate measures the
 * drag's speed and, after release, coasts, springs back or stops at the edge. Both go through
 * ComputeBounds, which brings view and content into one space, and CalculateOffset, which gives
 * the correction back to the edge. What must last between frames is kept in motion_, including the
 * last reported state, which decides whether onValueChanged is raised.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-4f;

bool Near(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) < kEpsilon && std::fabs(a.y - b.y) < kEpsilon; }
bool Near(const UiRect& a, const UiRect& b) { return Near(a.min, b.min) && Near(a.max, b.max); }

// A critically damped spring toward `target`; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps omega finite when elasticity is zero; the spring then gets home almost at once.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays within 0..1 for any x from 0 up, so a long frame can't make the
  // spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Going from 0 to 10, an out of 11 makes both sides true; going from 10 to 0, an out of -1 makes
  // both false. Either way the value has passed the target.
  if ((target - current > 0) == (out > target)) {  // never overshoot the target
    out = target;
    speed = 0;
  }
  return out;
}

// How much of a drag beyond the edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // For a view of 100, a stretch of 100 shows as about 35, and however far the drag goes the
  // result stays below 100.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

// motion_ and onValueChanged are left out, so a copy starts at rest and without the original's
// subscribers.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

// Without content or a view rect, ok stays false; CalculateOffset then returns zero and the
// normalised position reads 0.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  Bounds b;
  RectTransform* c = content.Get();
  RectTransform* v = viewRect();
  if (!c || !v) return b;
  const UiLayout viewLayout = RectTransform::LayoutOf(v->gameObject());
  const UiLayout contentLayout = RectTransform::LayoutOf(c->gameObject());
  const UiLayout parentLayout = RectTransform::LayoutOf(c->gameObject()->parent());
  b.view = viewLayout.rect;
  // Going through screen pixels makes the two rects comparable even when content and view have
  // different parents or scales.
  b.content = viewLayout.frame.ToLocal(contentLayout.screenRect());
  for (int axis = 0; axis < 2; ++axis) {
    // A parent scaled to zero would divide by zero, so the ratio falls back to 1.
    const float parentScale = parentLayout.frame.scale[axis];
    b.unitsPerView[axis] = parentScale != 0 ? viewLayout.frame.scale[axis] / parentScale : 1.0f;
  }
  // Content smaller than the view scrolls as if it were as large, about its pivot.
  const Vec2 excess = b.view.size() - b.content.size();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] <= 0) continue;
    // For a view of 0..100, content at 60..100 and a pivot of 1, the centre is 80 - 60 * 0.5 = 50,
    // so the content counts as 0..100 and its top edge stays put.
    const float center = b.content.center()[axis] - excess[axis] * (c->pivot[axis] - 0.5f);
    b.content.min[axis] = center - b.view.size()[axis] * 0.5f;
    b.content.max[axis] = center + b.view.size()[axis] * 0.5f;
  }
  b.ok = true;
  return b;
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds b = ComputeBounds();
  if (!b.ok) return 0;
  const float hidden = b.content.size()[axis] - b.view.size()[axis];
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (hidden <= kEpsilon) return b.view.min[axis] > b.content.min[axis] + kEpsilon ? 1.0f : 0.0f;
  return std::clamp((b.view.min[axis] - b.content.min[axis]) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  const Bounds b = ComputeBounds();
  if (!b.ok) return;
  // NaN would pass through clamp and end up in the position, so non-finite values become 0.
  value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
  const float hidden = b.content.size()[axis] - b.view.size()[axis];
  // With a view of 0..100 and content 300 long, 200 is hidden, so a value of 0.25 puts the
  // content's low edge at -50.
  const float wantedMin = b.view.min[axis] - value * hidden;
  const float deltaView = wantedMin - b.content.min[axis];
  if (std::fabs(deltaView) > 0.01f) {
    Vec2 position = content->anchoredPosition;
    position[axis] += deltaView * b.unitsPerView[axis];
    content->anchoredPosition = position;
  }
  motion_.velocity[axis] = 0;
}

// The result is a signed correction to add to the position: content starting at 20 in a view
// starting at 0 gives -20 at a ratio of 1. ComputeBounds makes content at least as large as the
// view, so there can't be a gap at both ends and testing one after the other is enough.
Vec2 ScrollRect::CalculateOffset(const Bounds& b, const Vec2& delta) const {
  Vec2 offset{0, 0};
  if (movementType == MovementType::Unrestricted || !b.ok) return offset;
  const bool enabledAxis[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabledAxis[axis]) continue;
    const float shift = delta[axis] / b.unitsPerView[axis];
    const float minOffset = b.view.min[axis] - (b.content.min[axis] + shift);
    const float maxOffset = b.view.max[axis] - (b.content.max[axis] + shift);
    if (minOffset < -0.001f)
      offset[axis] = minOffset * b.unitsPerView[axis];
    else if (maxOffset > 0.001f)
      offset[axis] = maxOffset * b.unitsPerView[axis];
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  c->anchoredPosition = position;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  RectTransform* v = viewRect();
  // A second pointer can't take over a drag in progress, which would reset the start points and
  // make the content jump.
  if (!content || !v || motion_.dragging) return;
  motion_.dragging = true;
  motion_.dragPointer = event.pointerId;
  motion_.pointerStart = v->ScreenToLocal(event.position);
  motion_.contentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  RectTransform* v = viewRect();
  if (!motion_.dragging || event.pointerId != motion_.dragPointer || !content || !v) return;
  const Bounds b = ComputeBounds();
  const Vec2 moved = v->ScreenToLocal(event.position) - motion_.pointerStart;
  // Measured from the start of the drag, not from the last event, so rounding and edge corrections
  // don't add up.
  Vec2 position = motion_.contentStart + moved * b.unitsPerView;
  const Vec2 offset = CalculateOffset(b, position - content->anchoredPosition);
  position += offset;
  // The offset has already put the content at the edge; elastic mode gives part of the overshoot
  // back. Dragged 20 beyond the edge of a view of 100, the content ends about 10 beyond it.
  if (movementType == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0)
        position[axis] -= RubberDelta(offset[axis], b.view.size()[axis] * b.unitsPerView[axis]);
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
  if (event.pointerId == motion_.dragPointer) motion_.dragging = false;
}

// Forgets the old position, so a move made while disabled isn't taken for drag speed, and the
// first LateUpdate with content raises onValueChanged.
void ScrollRect::OnEnable() { motion_.hasPrevious = false; }

void ScrollRect::OnDisable() {
  motion_.dragging = false;
  motion_.velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = static_cast<float>(world().time().unscaledDeltaTime());
  Bounds b = ComputeBounds();
  Vec2 offset = CalculateOffset(b, {0, 0});
  Vec2& velocity = motion_.velocity;

  if (!motion_.dragging && dt > 0 && (offset != Vec2(0, 0) || velocity != Vec2(0, 0))) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        // A spring only nears its target, so speeds below 1 are cut to zero to let the motion end.
        velocity[axis] = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, about
        // 0.37 of the speed is left after half a second, however many frames that took.
        velocity[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Coasting may have carried the content past an edge in this step, so the new position is
      // checked before it is applied.
      const Vec2 clamp = CalculateOffset(b, position - c->anchoredPosition);
      position += clamp;
      for (int axis = 0; axis < 2; ++axis)
        if (clamp[axis] != 0) velocity[axis] = 0;  // it hit the end
    }
    SetContentPosition(position);
  }

  if (motion_.dragging && inertia && dt > 0 && motion_.hasPrevious) {
    const Vec2 frameVelocity = (c->anchoredPosition - motion_.previousPosition) / dt;
    // Blending smooths out jerky input; at 0.02 seconds a frame the new speed counts for 0.2.
    // Holding still before release lets the velocity fade, so the content isn't flung.
    velocity = glm::mix(velocity, frameVelocity, std::min(dt * 10, 1.0f));
  }

  // The rects above date from before the content moved, so they are measured again for the
  // comparison.
  b = ComputeBounds();
  if (!motion_.hasPrevious || !Near(c->anchoredPosition, motion_.previousPosition) ||
      !Near(b.view, motion_.previousView) || !Near(b.content, motion_.previousContent)) {
    // The state is saved before the event is raised, so if a handler moves the content, the next
    // LateUpdate sees the difference and reports it.
    motion_.hasPrevious = true;
    motion_.previousPosition = c->anchoredPosition;
    motion_.previousView = b.view;
    motion_.previousContent = b.content;
    onValueChanged.Raise(normalizedPosition());
  }
}

}  // namespace engine
