#pragma once

namespace engine {

class TypeRegistry;

/// Registers the colliders and Rigidbody under their class names, for content.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
