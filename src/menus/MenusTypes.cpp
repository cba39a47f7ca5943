/*
 * Ties the dialogue widget classes to the names the type registry knows them by.
 */
#include "menus/MenusTypes.h"

#include "menus/GenericMiniMessage.h"
#include "menus/Note.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterMenusTypes(engine::TypeRegistry& registry) {
  registry.Register<Note>("Note");
  registry.Register<GenericMiniMessage>("GenericMiniMessage");
}

}  // namespace game
