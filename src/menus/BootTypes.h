#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the boot components (FirstSceneLoader, LoadingScreen) under their class names.
void RegisterBootTypes(engine::TypeRegistry& registry);

}  // namespace game
