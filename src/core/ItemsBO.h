#pragma once
#include <string>

#include "core/IsItem.h"
#include "core/ItemType.h"
#include "platform/Describe.h"
#include "platform/Prefab.h"

namespace game {

/// One item kind of the catalogue: its material, its picture (a sprite name), the template of the
/// item as held or dispensed, and its description.
struct ItemsBO {
  ItemType item = ItemType::None;
  IsItem isItem = IsItem::Wood;
  std::string itemImage;
  engine::Prefab itemPrefab;
  std::string info;

  static void Describe(engine::TypeBuilder<ItemsBO>& t) {
    t.Field("item", &ItemsBO::item)
        .Field("isItem", &ItemsBO::isItem)
        .Field("itemImage", &ItemsBO::itemImage)
        .Field("itemPrefab", &ItemsBO::itemPrefab)
        .Field("info", &ItemsBO::info);
  }
};

}  // namespace game
