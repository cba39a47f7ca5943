#pragma once
#include <limits>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

/// Switches the preview beside a scrolled entry list to the hammer or the lock pick, after the
/// entries in view (and just beyond it), checked again each time the list has moved far enough.
class ShopHints : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ShopHints>& t);

  /// Back to the start of a list: normalised position (0, 1).
  void ScrollToTop(engine::ScrollRect& view);
  /// A change of the list's position.
  void OnScroll(engine::Vec2 position);

  engine::Ref<engine::ScrollRect> tools;
  float DistanceToRecalcVisibility = 200;
  float DistanceMarginForLoad = 250;
  float lastPos = std::numeric_limits<float>::infinity();
  engine::Ref<engine::GameObject> hammer, lockPick;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
