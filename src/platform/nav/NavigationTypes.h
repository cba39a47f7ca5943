#pragma once

namespace engine {

class TypeRegistry;

/// Registers NavMeshGeometry, NavMeshAgent and NavMeshSurface under their class names, so
/// content adds them by "type".
void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace engine
