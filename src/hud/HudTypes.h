#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the in-level interface and screen router types under their class names.
void RegisterHudTypes(engine::TypeRegistry& registry);

}  // namespace game
