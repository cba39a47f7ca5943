/*
 * Ties the boot component classes to the names the type registry knows them by.
 */
#include "menus/BootTypes.h"

#include "menus/FirstSceneLoader.h"
#include "menus/LoadingScreen.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterBootTypes(engine::TypeRegistry& registry) {
  registry.Register<FirstSceneLoader>("FirstSceneLoader");
  registry.Register<LoadingScreen>("LoadingScreen");
}

}  // namespace game
