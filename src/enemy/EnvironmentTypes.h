#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the house's roam data types: EnvironmentManager and its two records (part of
/// RegisterEnemyTypes; the navmesh baker needs only these).
void RegisterEnvironmentTypes(engine::TypeRegistry& registry);

}  // namespace game
