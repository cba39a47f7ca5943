#pragma once
#include <cstdint>

#include "core/ItemType.h"
#include "economy/InGameStorePurchases.h"
#include "platform/Describe.h"

namespace game {

/// What one store entry gives: the item kind, its price in coins and the units per purchase.
struct InGameStore {
  ItemType itemType = ItemType::None;
  InGameStorePurchases::PurchaseType purchaseType = InGameStorePurchases::PurchaseType::Coins;
  float price = 1;
  int32_t quantity = 1;

  static void Describe(engine::TypeBuilder<InGameStore>& t) {
    t.Field("itemType", &InGameStore::itemType)
        .Field("purchaseType", &InGameStore::purchaseType)
        .Field("price", &InGameStore::price)
        .Field("quantity", &InGameStore::quantity);
  }
};

}  // namespace game
