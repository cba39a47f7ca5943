#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers every component type of the game under its class name.
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace game
