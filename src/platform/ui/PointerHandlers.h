#pragma once
// What the event system delivers to widgets. A component takes part by also deriving from one of
// these interfaces; an event goes to the nearest object, from the hit one up its ancestors, that
// has a running component taking that event, and to every such component on that object.
#include "platform/Math.h"

namespace engine {

/// One pointer (mouse or finger) at one moment, in UI space (pixels, origin bottom left).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  /// Movement since the previous event of this pointer.
  Vec2 delta{0, 0};
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  /// Called when a pointer goes down over the object.
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  /// Called on the object that took the press when that pointer goes up, wherever it is then,
  /// or when a drag of another object takes the pointer over.
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  /// Called when a pointer went down and up over the same object without dragging.
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// Called once the pointer pressed over the object has moved past the drag threshold, with the
  /// position where it went down.
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  /// Called for every move of the dragging pointer, right after OnBeginDrag too.
  virtual void OnDrag(const PointerEventData& event) = 0;
  /// Called when the dragging pointer goes up.
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
  /// False starts the drag at the first move, however small (sticks and pads).
  virtual bool UseDragThreshold() const { return true; }
};

}  // namespace engine
