#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

/// The coins a price costs: the nearest whole coin, halves to the even neighbour (2.5 costs 2,
/// 3.5 costs 4), whatever rounding mode the process runs in.
inline int32_t RoundedPrice(float price) {
  const double value = std::isfinite(price) ? price : 0.0;
  const double whole = std::floor(value);
  const double fraction = value - whole;
  double rounded = whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) rounded = whole + 1;
  // A price beyond what a balance can hold costs all of it (and never overflows the cast).
  rounded = std::clamp(rounded, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(rounded);
}

}  // namespace game
