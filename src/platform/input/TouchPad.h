#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// An on-screen look area over its object's rect (which needs a raycast-target graphic): a finger
/// dragged across it turns the view by degreesPerPixel for every pixel moved, reported to the
/// touch controls as look delta (right and up positive).
class TouchPad : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  TouchPad() = default;
  TouchPad(const TouchPad& other) : Component(other), degreesPerPixel(other.degreesPerPixel) {}

  float degreesPerPixel = 0.15f;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("degreesPerPixel", &TouchPad::degreesPerPixel);
  }

  bool isTouched() const { return touchId_ != kNoTouch; }

  void OnDisable() override { touchId_ = kNoTouch; }
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  bool UseDragThreshold() const override { return false; }

 private:
  static constexpr int kNoTouch = -1 << 30;
  int touchId_ = kNoTouch;
};

}  // namespace engine
