#pragma once

namespace engine {

class TypeRegistry;

/// Registers the character-walker kit's components under their class names, for content.
void RegisterWalkerTypes(TypeRegistry& registry);

}  // namespace engine
