#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the level controller, the player's components, the interaction controller, the house's interactive objects, the inventory, feet, basement and mission markers under their class names.
void RegisterGameplayTypes(engine::TypeRegistry& registry);

}  // namespace game
