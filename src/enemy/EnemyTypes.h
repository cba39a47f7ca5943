#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the scientist's components, his dog's, the traps and the house's roam data.
void RegisterEnemyTypes(engine::TypeRegistry& registry);

}  // namespace game
