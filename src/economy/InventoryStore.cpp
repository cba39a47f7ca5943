/*
 * Walks the direct children of the content object and sets the use flag on each one that carries
 * an ItemPurchase, by looking up its item kind's name in the given list.
 */
#include "economy/InventoryStore.h"

#include <algorithm>

#include "economy/ItemPurchase.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

void InventoryStore::Describe(engine::TypeBuilder<InventoryStore>& t) {
  t.Field("closeBtn", &InventoryStore::closeBtn).Field("contentObj", &InventoryStore::contentObj);
}

void InventoryStore::SetInUseState(const std::vector<std::string>& list) {
  engine::Transform* content = contentObj.Get();
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i) {
    ItemPurchase* entry = content->GetChild(i)->gameObject()->GetComponent<ItemPurchase>();
    if (!entry) continue;
    const std::string_view name = engine::EnumName(entry->inGameStore.itemType);
    // An unlisted entry is cleared as well. The label text follows when the entry next refreshes,
    // on enable or through UseProduct.
    entry->isUse = std::find(list.begin(), list.end(), name) != list.end();
  }
}

}  // namespace game
