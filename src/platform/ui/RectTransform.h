#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class GameObject;

/// Where a widget sits inside its parent's rect. The anchors mark fractions of the parent rect;
/// the size is the anchors' span plus sizeDelta; the pivot (a fraction of the own rect) lands at
/// the anchors' reference point plus anchoredPosition. The object's transform scale (x, y) scales
/// the rect and its children about the pivot; its rotation is left to drawing.
/// Units are canvas units (see Canvas); y is up.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
  }

  /// The pivot's place in the parent's local space and the own rect around the pivot, for a
  /// parent whose local rect is `parentRect`.
  struct Placement {
    Vec2 pivotPosition;
    UiRect rect;
  };
  Placement PlaceIn(const UiRect& parentRect) const;

  /// The own rect in local units, relative to the pivot.
  UiRect rect() const;
  Vec2 size() const { return rect().size(); }
  /// The rect on the screen, in pixels.
  UiRect ScreenRect() const;
  /// The pivot on the screen.
  Vec2 screenPosition() const;
  Vec2 LocalToScreen(const Vec2& local) const;
  Vec2 ScreenToLocal(const Vec2& screen) const;
  /// The frame mapping this rect's local units to pixels.
  UiFrame ScreenFrame() const;

  /// The layout an object gives its children, from the screen down through its ancestors: a root
  /// canvas gives the screen in canvas units, a rect transform its own rect, any other object
  /// passes its parent's on.
  static UiLayout LayoutOf(const GameObject* object);
  /// One step of LayoutOf: the child's layout from its parent's.
  static UiLayout ChildLayout(const UiLayout& parent, const GameObject& child, const Vec2& screenSize);
  /// The layout with no canvas: the screen in pixels.
  static UiLayout ScreenLayout(const Vec2& screenSize);
  /// The screen rect of any object of the UI tree (its parent's rect when it has no rect transform).
  static UiRect ScreenRectOf(const GameObject& object);

 private:
  UiLayout LayoutIn(const UiLayout& parent) const;
};

}  // namespace engine
