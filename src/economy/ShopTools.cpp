#include "economy/ShopTools.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void ShopTools::Describe(engine::TypeBuilder<ShopTools>& t) {
  t.Field("scrollRect", &ShopTools::scrollRect).Field("contentPanel", &ShopTools::contentPanel);
}

void ShopTools::SnapTo(engine::RectTransform& target) {
  engine::ScrollRect* view = scrollRect.Get();
  engine::RectTransform* content = contentPanel.Get();
  auto* viewRect = view ? view->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!content || !viewRect) return;
  // Layout is worked out from the rects on demand, so both positions are current here.
  const engine::Vec2 contentAt = viewRect->ScreenToLocal(content->screenPosition());
  const engine::Vec2 targetAt = viewRect->ScreenToLocal(target.screenPosition());
  content->anchoredPosition = contentAt - targetAt;
}

}  // namespace game
