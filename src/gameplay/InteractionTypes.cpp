/*
 * Enters ControlPanel and UIManager in the caller's type registry, keyed by strings spelled like
 * the classes.
 */
#include "gameplay/InteractionTypes.h"

#include "gameplay/ControlPanel.h"
#include "hud/UIManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterInteractionTypes(engine::TypeRegistry& registry) {
  registry.Register<ControlPanel>("ControlPanel");
  registry.Register<UIManager>("UIManager");
}

}  // namespace game
