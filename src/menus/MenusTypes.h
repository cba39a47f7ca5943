#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the boot components (FirstSceneLoader, LoadingScreen) and the mini message under their class names.
void RegisterMenusTypes(engine::TypeRegistry& registry);

}  // namespace game
