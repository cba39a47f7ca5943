/*
 * Registers the page's three services with a world, keyed by the types Notifications, UrlOpener
 * and ShareSheet.
 */
#include "web/WebServices.h"

#include <memory>

#include "desktop/services/DesktopShareSheet.h"
#include "platform/World.h"
#include "web/WebNotifications.h"
#include "web/WebUrlOpener.h"

namespace engine {

void InstallWebServices(World& world) {
  world.SetService<Notifications>(std::make_shared<WebNotifications>(world));
  world.SetService<UrlOpener>(std::make_shared<WebUrlOpener>());
  // The desktop share sheet serves here too.
  world.SetService<ShareSheet>(std::make_shared<DesktopShareSheet>(world.mainThread()));
}

}  // namespace engine
