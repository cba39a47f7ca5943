/*
 * Enters the level controller, its configuration and the player, animation and energy bar
 * components into the type registry.
 */
#include "gameplay/PlayerTypes.h"

#include "gameplay/AnimationControl.h"
#include "gameplay/GameplayConfig.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerCamera.h"
#include "gameplay/PlayerController.h"
#include "hud/EngeryBarManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& registry) {
  registry.Register<GameplayManager>("GameplayManager");
  registry.Register<GameplayConfig>("GameplayConfig");
  registry.Register<PlayerController>("PlayerController");
  registry.Register<AnimationControl>("AnimationControl");
  registry.Register<PlayerCamera>("PlayerCamera");
  // The string repeats the class's spelling exactly, so a lookup by name must use that spelling
  // too.
  registry.Register<EngeryBarManager>("EngeryBarManager");
}

}  // namespace game
