#pragma once

namespace engine {

class TypeRegistry;

/// Registers the service components (AudioEmitter, VideoPlayer) under their class names.
void RegisterServiceTypes(TypeRegistry& registry);

}  // namespace engine
