/*
 * Enters the screen router in the type registry as "MenuManager".
 */
#include "hud/HudTypes.h"

#include "hud/MenuManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterHudTypes(engine::TypeRegistry& registry) { registry.Register<MenuManager>("MenuManager"); }

}  // namespace game
