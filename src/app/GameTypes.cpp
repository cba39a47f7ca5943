/*
 * Passes a single type registry through the per-module registration functions, one after another
 * in a fixed order, so a new module with its own types needs its header and its call added here.
 */
#include "app/GameTypes.h"

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "economy/EconomyTypes.h"
#include "enemy/EnemyTypes.h"
#include "gameplay/GameplayTypes.h"
#include "hud/HudTypes.h"
#include "menus/MenusTypes.h"
#include "missions/MissionsTypes.h"
#include "services/ServicesTypes.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterAudioTypes(registry);
  RegisterServicesTypes(registry);
  RegisterMenusTypes(registry);
  RegisterHudTypes(registry);
  RegisterEnemyTypes(registry);
  RegisterGameplayTypes(registry);
  RegisterEconomyTypes(registry);
  RegisterMissionsTypes(registry);
}

}  // namespace game
