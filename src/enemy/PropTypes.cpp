/*
 * Adds the house's pickups, placements and moving props to a type registry, each under a string
 * equal to its class name. It includes no header of the scientist, his sensors or the traps, so
 * the props can be registered without them.
 */
#include "enemy/PropTypes.h"

#include "enemy/EnablePianoSound.h"
#include "enemy/EnergyBottlePlacement.h"
#include "enemy/EnergyDrink.h"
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
#include "platform/TypeRegistry.h"

namespace game {

void RegisterPropTypes(engine::TypeRegistry& registry) {
  // RegisterEnemyTypes lists these same fourteen classes under the same names, so a class added,
  // renamed or removed here needs the matching edit there to keep the two lists alike.
  registry.Register<EnablePianoSound>("EnablePianoSound");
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
