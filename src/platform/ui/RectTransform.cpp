/*
 * Turns anchors, pivots and scales into rectangles by walking from the screen down to an object.
 * LayoutFrom recurses to the root first and applies ChildLayout once per object on the way back,
 * so each step needs only its parent's result. No layout is stored here: every query, such as
 * rect() or ScreenRect(), repeats the walk, so a changed anchor or scale shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {
Vec2 ScreenSizeOf(const GameObject& object) { return EventSystem::Get(object.world()).screenSize(); }
}  // namespace

RectTransform::Placement RectTransform::PlaceIn(const UiRect& parentRect) const {
  const Vec2 parentSize = parentRect.size();
  const Vec2 anchorLow = parentRect.min + anchorMin * parentSize;
  const Vec2 anchorHigh = parentRect.min + anchorMax * parentSize;
  // With a parent 200 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 180. With both
  // anchors at 0.5 the span is 0 and sizeDelta alone is the size.
  const Vec2 size = anchorHigh - anchorLow + sizeDelta;
  const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
  // A pivot of 0.5 and a size of 100 give -50..50, so local zero is the pivot, which LayoutIn
  // relies on when it makes the pivot the frame's origin.
  const Vec2 low = -pivot * size;
  return {reference + anchoredPosition, {low, low + size}};
}

UiLayout RectTransform::LayoutIn(const UiLayout& parent) const {
  const Placement p = PlaceIn(parent.rect);
  const Vec3 s = transform()->localScale();
  UiLayout out;
  out.frame.origin = parent.frame.ToScreen(p.pivotPosition);
  out.frame.scale = parent.frame.scale * Vec2(s.x, s.y);
  out.rect = p.rect;
  out.underCanvas = parent.underCanvas;
  return out;
}

UiLayout RectTransform::ScreenLayout(const Vec2& screenSize) {
  return {{{0, 0}, {1, 1}}, {{0, 0}, screenSize}, false};
}

UiLayout RectTransform::ChildLayout(const UiLayout& parent, const GameObject& child, const Vec2& screenSize) {
  // Once underCanvas is set, a nested canvas is placed by its rect transform like any other
  // object.
  if (!parent.underCanvas)
    if (const Canvas* canvas = child.GetComponent<Canvas>()) return canvas->LayoutFor(screenSize);
  if (const RectTransform* rt = child.GetComponent<RectTransform>()) return rt->LayoutIn(parent);
  return parent;
}

namespace {
UiLayout LayoutFrom(const GameObject& object, const Vec2& screen) {
  const GameObject* parent = object.parent();
  const UiLayout above = parent ? LayoutFrom(*parent, screen) : RectTransform::ScreenLayout(screen);
  return RectTransform::ChildLayout(above, object, screen);
}
}  // namespace

UiLayout RectTransform::LayoutOf(const GameObject* object) {
  if (!object) return {};
  return LayoutFrom(*object, ScreenSizeOf(*object));
}

UiRect RectTransform::ScreenRectOf(const GameObject& object) { return LayoutOf(&object).screenRect(); }

UiRect RectTransform::rect() const { return LayoutOf(gameObject()).rect; }
UiFrame RectTransform::ScreenFrame() const { return LayoutOf(gameObject()).frame; }
UiRect RectTransform::ScreenRect() const { return LayoutOf(gameObject()).screenRect(); }
Vec2 RectTransform::screenPosition() const { return ScreenFrame().origin; }
Vec2 RectTransform::LocalToScreen(const Vec2& local) const { return ScreenFrame().ToScreen(local); }
Vec2 RectTransform::ScreenToLocal(const Vec2& screen) const { return ScreenFrame().ToLocal(screen); }

}  // namespace engine
