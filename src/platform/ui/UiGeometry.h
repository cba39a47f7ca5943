#pragma once
// Screen geometry of the widget tree. UI space is in pixels with the origin at the bottom left
// of the screen and y up, so an anchor of (0, 1) is the top left corner as content authors expect.
// A frontend whose pointer origin is at the top left converts with UiPointFromTopLeft.
#include <algorithm>

#include "platform/Math.h"

namespace engine {

/// An axis-aligned rectangle; edges count as inside.
struct UiRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The rectangle spanned by two corners in any order.
  static UiRect FromCorners(const Vec2& a, const Vec2& b) { return {glm::min(a, b), glm::max(a, b)}; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

/// Maps the local coordinates of a rect transform (origin at its pivot, canvas units) to screen
/// pixels: screen = origin + scale * local.
struct UiFrame {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};

  Vec2 ToScreen(const Vec2& local) const { return origin + scale * local; }
  Vec2 ToLocal(const Vec2& screen) const {
    const Vec2 s{scale.x != 0 ? scale.x : 1.0f, scale.y != 0 ? scale.y : 1.0f};
    return (screen - origin) / s;
  }
  UiRect ToScreen(const UiRect& local) const { return UiRect::FromCorners(ToScreen(local.min), ToScreen(local.max)); }
  UiRect ToLocal(const UiRect& screen) const { return UiRect::FromCorners(ToLocal(screen.min), ToLocal(screen.max)); }
};

/// What an object of the UI tree gives its children: its frame and its rect in that frame.
struct UiLayout {
  UiFrame frame;
  UiRect rect;
  /// A root canvas lies on the path from the screen to here.
  bool underCanvas = false;

  UiRect screenRect() const { return frame.ToScreen(rect); }
};

/// A pointer position with the origin at the top left (SDL, the camera) turned into UI space.
inline Vec2 UiPointFromTopLeft(const Vec2& pixel, float screenHeight) { return {pixel.x, screenHeight - pixel.y}; }

}  // namespace engine
