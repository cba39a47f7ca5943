#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The level scripts, by the class names the level templates use.
void RegisterMissionsTypes(engine::TypeRegistry& registry);

}  // namespace game
