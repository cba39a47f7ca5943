/*
 * Chooses which preview object to show from the entries near the visible part of a scrolled list.
 * Scroll events reach OnScroll only while the component is enabled, and lastPos filters out small
 * moves. Past that filter, each child of the list is measured in the view's coordinates, and the
 * item type of its nested ItemPurchase switches the previews.
 */
#include "economy/ShopHints.h"

#include <cmath>

#include "economy/ItemPurchase.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void ShopHints::Describe(engine::TypeBuilder<ShopHints>& t) {
  t.Field("tools", &ShopHints::tools)
      .Field("DistanceToRecalcVisibility", &ShopHints::DistanceToRecalcVisibility)
      .Field("DistanceMarginForLoad", &ShopHints::DistanceMarginForLoad)
      .Field("hammer", &ShopHints::hammer)
      .Field("lockPick", &ShopHints::lockPick);
}

void ShopHints::OnEnable() {
  if (hammer) hammer->SetActive(true);
  if (engine::ScrollRect* view = tools.Get()) {
    // The list is moved before subscribing, so a change event raised by this jump does not reach
    // OnScroll.
    ScrollToTop(*view);
    view->onValueChanged.Subscribe(this, &ShopHints::OnScroll);
  }
}

void ShopHints::OnDisable() {
  if (hammer) hammer->SetActive(false);
  if (engine::ScrollRect* view = tools.Get()) view->onValueChanged.Unsubscribe(this, &ShopHints::OnScroll);
}

void ShopHints::ScrollToTop(engine::ScrollRect& view) { view.SetNormalizedPosition({0, 1}); }

void ShopHints::OnScroll(engine::Vec2) {
  engine::ScrollRect* view = tools.Get();
  engine::RectTransform* content = view ? view->content.Get() : nullptr;
  auto* viewRect = view ? view->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!content || !viewRect) return;
  // With lastPos at 0 and the default distance of 200, a move to -150 is ignored and one to -200
  // triggers a new check.
  const float x = content->anchoredPosition.x;
  // The first change always counts: lastPos starts at infinity.
  if (!(std::fabs(x - lastPos) >= DistanceToRecalcVisibility)) return;
  lastPos = x;
  const engine::UiRect bounds = viewRect->rect();
  engine::Transform* list = content->gameObject()->transform();
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* child = list->GetChild(i)->gameObject();
    const auto* rect = child->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // The child's extent in the view's own units.
    const engine::UiRect screen = rect->ScreenRect();
    const float left = viewRect->ScreenToLocal(screen.min).x;
    const float right = viewRect->ScreenToLocal(screen.max).x;
    // With the default margin of 250, a view reaching from -300 to 300 accepts children that
    // overlap -550 to 550.
    const bool visible =
        left <= bounds.max.x + DistanceMarginForLoad && right >= bounds.min.x - DistanceMarginForLoad;
    // The entry sits on the child's own first child, so an empty holder must be skipped before
    // GetChild(0).
    if (!visible || child->transform()->childCount() == 0) continue;
    const ItemPurchase* entry = child->transform()->GetChild(0)->gameObject()->GetComponent<ItemPurchase>();
    if (!entry) continue;
    // The loop goes on after a match, so later children override earlier ones: a hammer followed
    // by a lock pick leaves the lock pick showing.
    switch (entry->inGameStore.itemType) {
      case ItemType::Hammer:
        if (hammer) hammer->SetActive(true);
        if (lockPick) lockPick->SetActive(false);
        break;
      case ItemType::LockPick:
        if (hammer) hammer->SetActive(false);
        if (lockPick) lockPick->SetActive(true);
        break;
      case ItemType::Cake:
        if (lockPick) lockPick->SetActive(false);
        break;
      default: break;
    }
  }
}

}  // namespace game
