#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the level controller, the player's components and the scientist's under their class names.
void RegisterPlayerTypes(engine::TypeRegistry& registry);

}  // namespace game
