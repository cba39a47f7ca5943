#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the catalogue singletons and their entry records under their class names.
void RegisterCatalogueTypes(engine::TypeRegistry& registry);

}  // namespace game
