/*
 * Registers nine gameplay and store types with the engine's type registry in a single call,
 * pairing each C++ class with the string the registry knows it by.
 */
#include "gameplay/InventoryTypes.h"

#include "economy/InGameStore.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "gameplay/BasementManager.h"
#include "gameplay/ElevatorDoorDetection.h"
#include "gameplay/InventoryController.h"
#include "gameplay/ItemDetection.h"
#include "gameplay/MissionObjects.h"
#include "gameplay/PlayerFoot.h"
#include "platform/TypeRegistry.h"

namespace game {

// Each string is a literal separate from the template argument, so renaming a class leaves its
// registered name as it was.
void RegisterInventoryTypes(engine::TypeRegistry& registry) {
  registry.Register<InventoryController>("InventoryController");
  registry.Register<PlayerFoot>("PlayerFoot");
  registry.Register<ItemDetection>("ItemDetection");
  registry.Register<BasementManager>("BasementManager");
  registry.Register<ElevatorDoorDetection>("ElevatorDoorDetection");
  registry.Register<MissionObjects>("MissionObjects");
  registry.Register<InGameStore>("InGameStore");
  registry.Register<ItemPurchase>("ItemPurchase");
  registry.Register<InventoryStore>("InventoryStore");
}

}  // namespace game
