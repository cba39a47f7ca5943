#include "enemy/EnemyTypes.h"

#include "enemy/ElectricTrapsHandler.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnvironmentTypes.h"
#include "enemy/ThreatRange.h"
#include "enemy/VendingMachine.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterEnemyTypes(engine::TypeRegistry& registry) {
  RegisterEnvironmentTypes(registry);
  registry.Register<EnemyAI>("EnemyAI");
  registry.Register<ThreatRange>("ThreatRange");
  registry.Register<VendingMachine>("VendingMachine");
  registry.Register<ElectricTrapsHandler>("ElectricTrapsHandler");
}

}  // namespace game
