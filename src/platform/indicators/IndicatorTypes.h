#pragma once

namespace engine {

class TypeRegistry;

/// Registers TargetIndicator under its class name.
void RegisterIndicatorTypes(TypeRegistry& registry);

}  // namespace engine
