/*
 * Finds catalogue entries by item kind or by a scene object's name. A name is first turned into a
 * kind by KindOf, then looked up like any kind. Failed lookups return null and are remembered in
 * two sets, so each is logged once.
 */
#include "core/ItemManager.h"

#include "platform/Log.h"

namespace game {

void ItemManager::Describe(engine::TypeBuilder<ItemManager>& t) { t.Field("items", &ItemManager::items); }

const ItemsBO* ItemManager::GetItem(ItemType item) const {
  for (const ItemsBO& entry : items)
    if (entry.item == item) return &entry;
  // insert reports true in second only when the kind was not yet in the set, which limits the
  // warning to the first miss.
  if (missingKinds_.insert(item).second)
    engine::Log::Warning("catalogue", "no item entry for ", engine::EnumName(item));
  return nullptr;
}

std::optional<ItemType> ItemManager::KindOf(std::string_view name) {
  if (const auto kind = engine::EnumFromName<ItemType>(name)) return kind;
  std::string_view base = name;
  if (base.size() > 2 && base.back() == ')') {
    // "Name (N)"
    const size_t open = base.rfind(" (");
    if (open == std::string_view::npos) return std::nullopt;
    // For "BearTrap (1)" the cut falls at index 8 and leaves "BearTrap"; the text between the
    // brackets is not checked.
    base = base.substr(0, open);
    return engine::EnumFromName<ItemType>(base);
  }
  // Trailing digits, one at a time: a kind's own name may end in one ("H2SO4" and its copy "H2SO42").
  while (!base.empty() && base.back() >= '0' && base.back() <= '9') {
    base.remove_suffix(1);
    std::string_view candidate = base;
    // The separator is dropped from a copy, not from base: "BearTrap_3" gives base "BearTrap_" and
    // candidate "BearTrap".
    if (!candidate.empty() && (candidate.back() == '_' || candidate.back() == ' ')) candidate.remove_suffix(1);
    if (candidate.empty()) break;
    if (const auto kind = engine::EnumFromName<ItemType>(candidate)) return kind;
  }
  return std::nullopt;
}

const ItemsBO* ItemManager::GetItem(std::string_view item) const {
  if (const auto kind = KindOf(item)) return GetItem(*kind);
  if (unknownNames_.find(item) == unknownNames_.end()) {
    unknownNames_.emplace(item);
    engine::Log::Warning("catalogue", "\"", item, "\" is not an item kind");
  }
  return nullptr;
}

}  // namespace game
