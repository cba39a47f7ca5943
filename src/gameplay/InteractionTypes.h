#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the interaction controller and the HUD under their class names.
void RegisterInteractionTypes(engine::TypeRegistry& registry);

}  // namespace game
