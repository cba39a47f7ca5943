/*
 * Registers the roam data component and its two nested records, the records under names qualified
 * by the component, such as "EnvironmentManager.Activity".
 */
#include "enemy/EnvironmentTypes.h"

#include "enemy/EnvironmentManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterEnvironmentTypes(engine::TypeRegistry& registry) {
  registry.Register<EnvironmentManager>("EnvironmentManager");
  registry.Register<EnvironmentManager::Environments>("EnvironmentManager.Environments");
  registry.Register<EnvironmentManager::Activity>("EnvironmentManager.Activity");
}

}  // namespace game
