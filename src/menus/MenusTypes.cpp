#include "menus/MenusTypes.h"

#include "menus/FirstSceneLoader.h"
#include "menus/GenericMiniMessage.h"
#include "menus/LoadingScreen.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterMenusTypes(engine::TypeRegistry& registry) {
  registry.Register<FirstSceneLoader>("FirstSceneLoader");
  registry.Register<LoadingScreen>("LoadingScreen");
  registry.Register<GenericMiniMessage>("GenericMiniMessage");
}

}  // namespace game
