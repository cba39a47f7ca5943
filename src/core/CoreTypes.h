#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the game state machine, the dialogue and the catalogue singletons with their entry records under their class names.
void RegisterCoreTypes(engine::TypeRegistry& registry);

}  // namespace game
