#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the house's roam data types: EnvironmentManager and its two records.
void RegisterEnvironmentTypes(engine::TypeRegistry& registry);

}  // namespace game
