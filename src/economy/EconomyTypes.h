#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the store, its entries, the daily reward, the spin wheel and the free coins panel
/// under their class names.
void RegisterEconomyTypes(engine::TypeRegistry& registry);

}  // namespace game
