#pragma once

namespace engine {

class TypeRegistry;

/// Registers every component type of the engine layer under its class name, for content.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
