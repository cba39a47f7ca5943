#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

/// Scrolls a list so that a chosen entry lands at the list's reference point.
class ShopTools : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ShopTools>& t);

  void SnapTo(engine::RectTransform& target);

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> contentPanel;
};

}  // namespace game
