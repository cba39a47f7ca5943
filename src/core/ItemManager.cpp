/*
 * Looks up catalogue entries by kind with a linear scan; the name overload converts to a kind
 * first.
 */
#include "core/ItemManager.h"

#include "platform/Log.h"

namespace game {

void ItemManager::Describe(engine::TypeBuilder<ItemManager>& t) { t.Field("items", &ItemManager::items); }

const ItemsBO* ItemManager::GetItem(ItemType item) const {
  for (const ItemsBO& entry : items)
    if (entry.item == item) return &entry;
  // The insert reports true only the first time a kind is missing, which limits the log to one
  // line.
  if (missingKinds_.insert(item).second)
    engine::Log::Warning("catalogue", "no item entry for ", engine::EnumName(item));
  return nullptr;
}

const ItemsBO* ItemManager::GetItem(std::string_view item) const {
  if (const auto kind = engine::EnumFromName<ItemType>(item)) return GetItem(*kind);
  if (unknownNames_.find(item) == unknownNames_.end()) {
    unknownNames_.emplace(item);
    engine::Log::Warning("catalogue", "\"", item, "\" is not an item kind");
  }
  return nullptr;
}

}  // namespace game
