/*
 * Puts the interactive-object component types into the type registry, each under a string equal to
 * its class name.
 */
#include "gameplay/ObjectTypes.h"

#include "enemy/VendingMachine.h"
#include "gameplay/DoorLockSystem.h"
#include "gameplay/InteractableObjectPerLevel.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/OcclusionPortal.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterObjectTypes(engine::TypeRegistry& registry) {
  registry.Register<InteractableObjects>("InteractableObjects");
  registry.Register<InteractableObjectPerLevel>("InteractableObjectPerLevel");
  registry.Register<DoorLockSystem>("DoorLockSystem");
  registry.Register<OcclusionPortal>("OcclusionPortal");
  // Its header sits under enemy, yet it is registered here with the doors and other objects.
  registry.Register<VendingMachine>("VendingMachine");
}

}  // namespace game
