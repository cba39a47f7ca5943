#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the store entries and their purchase components under their class names.
void RegisterEconomyTypes(engine::TypeRegistry& registry);

}  // namespace game
