/*
 * Ties the gameplay classes to the strings by which the type registry knows them, with one
 * Register call per class and no other state or logic.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/AnimationControl.h"
#include "gameplay/BasementManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/DoorLockSystem.h"
#include "gameplay/ElevatorDoorDetection.h"
#include "gameplay/GameplayConfig.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjectPerLevel.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/ItemDetection.h"
#include "gameplay/MissionObjects.h"
#include "gameplay/OcclusionPortal.h"
#include "gameplay/PlayerCamera.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PlayerFoot.h"
#include "platform/TypeRegistry.h"

namespace game {

// The name is a separate string literal, so renaming a C++ class does not change what it is
// registered as; data that refers to the old string keeps working as long as the literal stays. A
// new gameplay class needs its own line here, including plain data types such as
// InteractableObjectPerLevel, which is registered beside the components.
void RegisterGameplayTypes(engine::TypeRegistry& registry) {
  registry.Register<GameplayManager>("GameplayManager");
  registry.Register<GameplayConfig>("GameplayConfig");
  registry.Register<PlayerController>("PlayerController");
  registry.Register<AnimationControl>("AnimationControl");
  registry.Register<PlayerCamera>("PlayerCamera");
  registry.Register<ControlPanel>("ControlPanel");
  registry.Register<InteractableObjects>("InteractableObjects");
  registry.Register<InteractableObjectPerLevel>("InteractableObjectPerLevel");
  registry.Register<DoorLockSystem>("DoorLockSystem");
  registry.Register<OcclusionPortal>("OcclusionPortal");
  registry.Register<InventoryController>("InventoryController");
  registry.Register<PlayerFoot>("PlayerFoot");
  registry.Register<ItemDetection>("ItemDetection");
  registry.Register<BasementManager>("BasementManager");
  registry.Register<ElevatorDoorDetection>("ElevatorDoorDetection");
  registry.Register<MissionObjects>("MissionObjects");
}

}  // namespace game
