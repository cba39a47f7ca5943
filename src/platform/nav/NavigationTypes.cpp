/*
 * Enters the three navigation component types in the given registry, each paired with the string
 * it is registered under.
 */
#include "platform/nav/NavigationTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  registry.Register<NavMeshGeometry>("NavMeshGeometry");
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace engine
