#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

/// An on-screen movement stick over its object's rect (which needs a raycast-target graphic).
/// A finger pressed in the rect steers it: the axes are the finger's offset from the rect's
/// centre over half the rect's size, clamped to the unit disc; letting go returns them to zero.
/// Code may also set the axes. The touch controls add every running stick to their axes.
class VirtualJoystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  VirtualJoystick() = default;
  VirtualJoystick(const VirtualJoystick& other)
      : Component(other), deadZone(other.deadZone), handle(other.handle), handleRange(other.handleRange) {}

  /// Axes shorter than this read as zero.
  float deadZone = 0;
  /// Moved inside the rect to show the axes.
  Ref<RectTransform> handle;
  /// How far the handle travels at full tilt, as a fraction of half the rect.
  float handleRange = 1;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("deadZone", &VirtualJoystick::deadZone)
        .Field("handle", &VirtualJoystick::handle)
        .Field("handleRange", &VirtualJoystick::handleRange);
  }

  Vec2 axes() const { return axes_; }
  /// Clamped to the unit disc; ignored while a finger holds the stick.
  void SetAxes(const Vec2& axes);
  bool isTouched() const { return touchId_ != kNoTouch; }

  /// Each axis to -1..1 and the vector to at most length 1; NaN reads as 0.
  static Vec2 ClampAxes(const Vec2& axes);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  bool UseDragThreshold() const override { return false; }

 private:
  static constexpr int kNoTouch = -1 << 30;
  void Steer(const Vec2& screenPosition);
  void Show(const Vec2& axes);

  Vec2 axes_{0, 0};
  int touchId_ = kNoTouch;
};

}  // namespace engine
