/*
 * Fills a type registry with the enemy side's component classes, storing each under a string equal
 * to its class name. One call of RegisterEnemyTypes does it all: the roam data types first, then
 * the scientist and his parts, the dog and the traps, and last the props. No state is kept here;
 * the registry passed in is the only thing changed.
 */
#include "enemy/EnemyTypes.h"

#include "enemy/BearTrap.h"
#include "enemy/DogController.h"
#include "enemy/ElectricTrap.h"
#include "enemy/ElectricTrapsHandler.h"
#include "enemy/EnablePianoSound.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnemyBody.h"
#include "enemy/EnemyFoot.h"
#include "enemy/EnemySensors.h"
#include "enemy/EnergyBottlePlacement.h"
#include "enemy/EnergyDrink.h"
#include "enemy/EnvironmentTypes.h"
#include "enemy/HintBottle.h"
#include "enemy/HintBottlePlacement.h"
#include "enemy/LookAtAri.h"
#include "enemy/ObjectRotator.h"
#include "enemy/OnHolograph.h"
#include "enemy/PowerUpsPlacement.h"
#include "enemy/PropsAnimations.h"
#include "enemy/RandomToolsPlacement.h"
#include "enemy/RotateBehaviour.h"
#include "enemy/RotateObject.h"
#include "enemy/SlicerObject.h"
#include "enemy/ThreatRange.h"
#include "enemy/VendingMachine.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterEnemyTypes(engine::TypeRegistry& registry) {
  // The roam data types have their own function so that a tool needing only those can call it
  // without pulling in the classes below.
  RegisterEnvironmentTypes(registry);
  // The compiler does not tie the string to the class, so renaming a class leaves its string as it
  // was until that is edited too.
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
  // The house's pickups, placements and props.
  registry.Register<EnablePianoSound>("EnablePianoSound");
  // The prop entries match those of RegisterPropTypes name for name.
  registry.Register<EnergyBottlePlacement>("EnergyBottlePlacement");
  registry.Register<EnergyDrink>("EnergyDrink");
  registry.Register<HintBottle>("HintBottle");
  registry.Register<HintBottlePlacement>("HintBottlePlacement");
  registry.Register<LookAtAri>("LookAtAri");
  registry.Register<ObjectRotator>("ObjectRotator");
  registry.Register<OnHolograph>("OnHolograph");
  registry.Register<PowerUpsPlacement>("PowerUpsPlacement");
  registry.Register<PropsAnimations>("PropsAnimations");
  registry.Register<RandomToolsPlacement>("RandomToolsPlacement");
  registry.Register<RotateBehaviour>("RotateBehaviour");
  registry.Register<RotateObject>("RotateObject");
  registry.Register<SlicerObject>("SlicerObject");
}

}  // namespace game
