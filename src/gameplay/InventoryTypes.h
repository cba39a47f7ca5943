#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the inventory, feet, surface, basement and mission-marker components, and the
/// in-level store entries the inventory answers, under their class names.
void RegisterInventoryTypes(engine::TypeRegistry& registry);

}  // namespace game
