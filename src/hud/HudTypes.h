#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the in-level interface, the energy meter and the screen router under their class names.
void RegisterHudTypes(engine::TypeRegistry& registry);

}  // namespace game
