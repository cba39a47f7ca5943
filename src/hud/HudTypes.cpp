
/*
 * Enters the interface components in the type registry, pairing a text name with a class so that
 * they can be referred to by name.
 */
#include "hud/CanvasMain.h"
#include "hud/CompletePanel.h"
#include "hud/EngeryBarManager.h"
#include "hud/FailPanel.h"
#include "hud/GoldCoinsHandler.h"
#include "hud/HudTypes.h"
#include "hud/MenuManager.h"
#include "hud/ObjectivePanel.h"
#include "hud/OnEnable_DisableHandler.h"
#include "hud/PausePanel.h"
#include "hud/SimpleFillAmount_Handler.h"
#include "hud/StatusBarCross.h"
#include "hud/UIManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterHudTypes(engine::TypeRegistry& registry) {
  // Nothing ties the text to the template argument at compile time, so a misspelt name would still
  // build. Keep the spelling equal to the class name, EngeryBarManager included.
  registry.Register<MenuManager>("MenuManager");
  registry.Register<UIManager>("UIManager");
  registry.Register<EngeryBarManager>("EngeryBarManager");
  registry.Register<CanvasMain>("CanvasMain");
  registry.Register<ObjectivePanel>("ObjectivePanel");
  registry.Register<StatusBarCross>("StatusBarCross");
  registry.Register<CompletePanel>("CompletePanel");
  registry.Register<FailPanel>("FailPanel");
  registry.Register<PausePanel>("PausePanel");
  registry.Register<SimpleFillAmount_Handler>("SimpleFillAmount_Handler");
  registry.Register<OnEnable_DisableHandler>("OnEnable_DisableHandler");
  registry.Register<GoldCoinsHandler>("GoldCoinsHandler");
}

}  // namespace game
