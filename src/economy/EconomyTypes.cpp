#include "economy/EconomyTypes.h"

#include "economy/InGameStore.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterEconomyTypes(engine::TypeRegistry& registry) {
  registry.Register<InGameStore>("InGameStore");
  registry.Register<ItemPurchase>("ItemPurchase");
  registry.Register<InventoryStore>("InventoryStore");
}

}  // namespace game
