#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the dialogue widgets (Note, GenericMiniMessage) under their class names.
void RegisterMenusTypes(engine::TypeRegistry& registry);

}  // namespace game
