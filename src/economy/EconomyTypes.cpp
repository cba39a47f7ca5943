/*
 * Ties each economy type to the text name it is registered under, in a single function that fills
 * the registry it is given.
 */
#include "economy/EconomyTypes.h"

#include "economy/DailyRewardPanel.h"
#include "economy/GetFreeCoinsPanel.h"
#include "economy/InGameStore.h"
#include "economy/InGameStorePurchases.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "economy/RewardType.h"
#include "economy/ShopHints.h"
#include "economy/ShopTools.h"
#include "economy/ShopToolsTab.h"
#include "economy/SpinWheel.h"
#include "economy/Store.h"
#include "platform/TypeRegistry.h"

namespace game {

// The name is a string separate from the template argument, so renaming a class leaves its
// registered name unchanged. Plain records such as InGameStore are registered alongside
// components; a new economy type needs its own line here.
void RegisterEconomyTypes(engine::TypeRegistry& registry) {
  registry.Register<InGameStore>("InGameStore");
  registry.Register<ItemPurchase>("ItemPurchase");
  registry.Register<InventoryStore>("InventoryStore");
  registry.Register<InGameStorePurchases>("InGameStorePurchases");
  registry.Register<Store>("Store");
  registry.Register<ShopToolsTab>("ShopToolsTab");
  registry.Register<ShopHints>("ShopHints");
  registry.Register<ShopTools>("ShopTools");
  registry.Register<RewardType>("RewardType");
  registry.Register<DailyRewardList>("DailyRewardList");
  registry.Register<DailyRewardPanel>("DailyRewardPanel");
  registry.Register<SpinWheel>("SpinWheel");
  registry.Register<GetFreeCoinsPanel>("GetFreeCoinsPanel");
}

}  // namespace game
