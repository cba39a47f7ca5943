#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the level scripts and the mission framework's components under their class names.
void RegisterMissionsTypes(engine::TypeRegistry& registry);

}  // namespace game
