/*
 * Passes one registry through the registration function of each engine area in turn, so the types
 * of a new area need their own call here.
 */
#include "platform/EngineTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/graphics/Camera.h"
#include "platform/indicators/IndicatorTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/nav/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/walker/WalkerTypes.h"

namespace engine {

// The registry stays the caller's; the calls run in order, graphics first and navigation last.
void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterGraphicsTypes(registry);
  RegisterUiTypes(registry);
  RegisterInputTypes(registry);
  RegisterIndicatorTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterServiceTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterWalkerTypes(registry);
  RegisterNavigationTypes(registry);
}

}  // namespace engine
