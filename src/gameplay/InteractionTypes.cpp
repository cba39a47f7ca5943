/*
 * Adds ControlPanel to the caller's type registry under the name "ControlPanel".
 */
#include "gameplay/InteractionTypes.h"

#include "gameplay/ControlPanel.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterInteractionTypes(engine::TypeRegistry& registry) {
  registry.Register<ControlPanel>("ControlPanel");
}

}  // namespace game
