#include "enemy/EnemyTypes.h"

#include "enemy/BearTrap.h"
#include "enemy/DogController.h"
#include "enemy/ElectricTrap.h"
#include "enemy/ElectricTrapsHandler.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnemyBody.h"
#include "enemy/EnemyFoot.h"
#include "enemy/EnemySensors.h"
#include "enemy/EnvironmentTypes.h"
#include "enemy/ThreatRange.h"
#include "enemy/VendingMachine.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterEnemyTypes(engine::TypeRegistry& registry) {
  RegisterEnvironmentTypes(registry);
  registry.Register<EnemyAI>("EnemyAI");
  registry.Register<EnemyBody>("EnemyBody");
  registry.Register<EnemySensors>("EnemySensors");
  registry.Register<ThreatRange>("ThreatRange");
  registry.Register<EnemyFoot>("EnemyFoot");
  registry.Register<DogController>("DogController");
  registry.Register<BearTrap>("BearTrap");
  registry.Register<ElectricTrap>("ElectricTrap");
  registry.Register<VendingMachine>("VendingMachine");
  registry.Register<ElectricTrapsHandler>("ElectricTrapsHandler");
}

}  // namespace game
