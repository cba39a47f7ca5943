#include "core/CoreTypes.h"

#include "audio/AudioTypes.h"
#include "core/CatalogueTypes.h"
#include "core/GameManager.h"
#include "enemy/EnvironmentTypes.h"
#include "enemy/PropTypes.h"
#include "gameplay/InteractionTypes.h"
#include "gameplay/InventoryTypes.h"
#include "gameplay/ObjectTypes.h"
#include "gameplay/PlayerTypes.h"
#include "hud/HudTypes.h"
#include "menus/BootTypes.h"
#include "menus/MenusTypes.h"
#include "platform/TypeRegistry.h"
#include "services/AdsTypes.h"
#include "services/NotificationTypes.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  RegisterCatalogueTypes(registry);
  RegisterAudioTypes(registry);
  RegisterAdsAnalyticsTypes(registry);
  RegisterNotificationTypes(registry);
  RegisterBootTypes(registry);
  RegisterMenusTypes(registry);
  RegisterHudTypes(registry);
  RegisterEnvironmentTypes(registry);
  RegisterPropTypes(registry);
  RegisterPlayerTypes(registry);
  RegisterInteractionTypes(registry);
  RegisterObjectTypes(registry);
  RegisterInventoryTypes(registry);
}

}  // namespace game
