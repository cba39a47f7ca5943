#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the interactive-object types (InteractableObjects, DoorLockSystem, OcclusionPortal,
/// VendingMachine, ElectricTrapsHandler) under their class names.
void RegisterObjectTypes(engine::TypeRegistry& registry);

}  // namespace game
