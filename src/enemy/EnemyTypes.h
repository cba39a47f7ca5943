#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the scientist, his sensors, the traps and power-up dispensers and the house's roam data under their class names.
void RegisterEnemyTypes(engine::TypeRegistry& registry);

}  // namespace game
