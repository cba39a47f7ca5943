#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"

namespace engine {

/// Places the active children of its rect in rows of `columns` cells from the top left, each
/// cell `cellSize` with `spacing` between them (one column makes a list). Runs after the frame's
/// updates, so children created in it are in place when the frame is drawn.
class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 30};
  Vec2 spacing{0, 0};
  int columns = 1;
  /// Space kept free inside the rect's top left corner.
  Vec2 padding{0, 0};

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("padding", &GridLayout::padding);
  }

  /// Lays the children out now.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
