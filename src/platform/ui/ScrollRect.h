#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

#define ENGINE_UI_MOVEMENT_TYPES(X) X(Unrestricted, 0) X(Elastic, 1) X(Clamped, 2)

/// A scroll view: dragging moves `content` inside `viewport` (the own rect when empty), with
/// inertia after release. The normalised position is 0 with the content's left (bottom) edge at
/// the viewport's, 1 with its right (top) edge at the viewport's. Motion runs on unscaled time,
/// so lists scroll while the game is paused. onValueChanged is raised in LateUpdate of a frame in
/// which the position or the rects changed.
class ScrollRect : public Component, public DragHandler {
 public:
  ENGINE_NESTED_ENUM(MovementType, int, ENGINE_UI_MOVEMENT_TYPES)

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds an elastic overshoot takes to spring back (roughly).
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the velocity left after one second of coasting.
  float decelerationRate = 0.135f;

  Event<Vec2> onValueChanged;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
  }

  /// 0..1 along x; setting clamps to 0..1, moves the content at once and stops motion along x.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  Vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
  void SetNormalizedPosition(const Vec2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
  }

  /// Content units per second.
  Vec2 velocity() const { return motion_.velocity; }
  void SetVelocity(const Vec2& v) { motion_.velocity = v; }
  /// Ends inertia (and any spring-back in progress) at once.
  void StopMovement() { motion_.velocity = {0, 0}; }
  bool isDragging() const { return motion_.dragging; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Runtime motion; a copy of the component starts at rest.
  struct Motion {
    Motion() = default;
    Motion(const Motion&) {}
    Motion& operator=(const Motion&) { return *this; }
    Vec2 velocity{0, 0};
    bool dragging = false;
    int dragPointer = 0;
    Vec2 pointerStart{0, 0};
    Vec2 contentStart{0, 0};
    bool hasPrevious = false;
    Vec2 previousPosition{0, 0};
    UiRect previousView, previousContent;
  };
  // The viewport and content rects in the viewport's local space, and the ratio of one content-
  // parent unit to one viewport unit per axis.
  struct Bounds {
    UiRect view, content;
    Vec2 unitsPerView{1, 1};
    bool ok = false;
  };

  Bounds ComputeBounds() const;
  RectTransform* viewRect() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  /// How far the content would lie outside the viewport after moving by `delta` (content units).
  Vec2 CalculateOffset(const Bounds& b, const Vec2& delta) const;
  void SetContentPosition(Vec2 position);

  Motion motion_;
};

}  // namespace engine
