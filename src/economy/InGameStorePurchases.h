#pragma once
#include "platform/Enum.h"

namespace game {

/// How a store entry is paid for.
struct InGameStorePurchases {
#define GAME_PURCHASE_TYPE_VALUES(X) X(WatchVideo, 0) X(Coins, 1) X(Free, 2)
  ENGINE_NESTED_ENUM(PurchaseType, int, GAME_PURCHASE_TYPE_VALUES)
};

}  // namespace game
