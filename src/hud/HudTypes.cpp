#include "hud/HudTypes.h"

#include "hud/EngeryBarManager.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterHudTypes(engine::TypeRegistry& registry) {
  registry.Register<MenuManager>("MenuManager");
  registry.Register<UIManager>("UIManager");
  registry.Register<EngeryBarManager>("EngeryBarManager");
}

}  // namespace game
