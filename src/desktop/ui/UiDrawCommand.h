#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class GameObject;

/// A corner of a drawn shape: its place in UI space and the point of the picture it shows
/// (0..1 across, 0..1 from the picture's top down).
struct UiVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  friend bool operator==(const UiVertex&, const UiVertex&) = default;
};

/// One thing the interface draws this frame, in UI space (pixels, origin bottom left, y up):
/// what to draw, split from how ImGui draws it, so the layout can be checked without a GPU.
struct UiDrawCommand {
  enum class Kind {
    /// Triangles fanned around vertices[0], showing `sprite` (a plain colour when it is empty).
    Shape,
    /// One line of `text` at `fontSize` pixels with the top left corner of the line at
    /// `position`, turned `angle` degrees counter-clockwise about that corner.
    Text,
    /// A circle outline of `radius` and `thickness` pixels around `position`.
    Ring,
  };

  Kind kind = Kind::Shape;
  /// Final colour: the graphic's colour, any button tint and the canvas groups' alpha.
  Color color{1, 1, 1, 1};
  /// Drawing outside this rect is cut off (the screen, or the masks above).
  UiRect clip;
  /// The widget (null for target indicators).
  const GameObject* source = nullptr;

  std::vector<UiVertex> vertices;
  std::string sprite;

  std::string text;
  float fontSize = 0;
  bool bold = false;
  float angle = 0;
  /// Width and height of the line of text.
  Vec2 size{0, 0};

  Vec2 position{0, 0};
  float radius = 0;
  float thickness = 0;

  /// The rect the command covers, unclipped (for text, before any turn).
  UiRect Bounds() const {
    if (kind == Kind::Ring) return {position - Vec2(radius), position + Vec2(radius)};
    if (kind == Kind::Text) return {position - Vec2(0, size.y), position + Vec2(size.x, 0)};
    if (vertices.empty()) return {position, position};
    UiRect r{vertices[0].position, vertices[0].position};
    for (const UiVertex& v : vertices) {
      r.min = glm::min(r.min, v.position);
      r.max = glm::max(r.max, v.position);
    }
    return r;
  }
};

}  // namespace engine
