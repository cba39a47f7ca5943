/*
 * Pins each active child that has a RectTransform to the top left corner and offsets it by its
 * cell, overwriting its anchors, pivot, size and position on each run.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void GridLayout::Arrange() {
  // Zero or negative columns would break the division below.
  const int perRow = std::max(1, columns);
  int index = 0;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    const int row = index / perRow;
    const int column = index % perRow;
    rect->anchorMin = rect->anchorMax = Vec2(0, 1);
    rect->pivot = Vec2(0, 1);
    rect->sizeDelta = cellSize;
    // Y points up, so rows go negative: with 3 columns and default sizes, index 4 lands at (100,
    // -30).
    rect->anchoredPosition = Vec2(padding.x + column * (cellSize.x + spacing.x), -(padding.y + row * (cellSize.y + spacing.y)));
    ++index;
  }
}

}  // namespace engine
