/*
 * Registers each desktop backend under its interface type, so the rest of the program asks the
 * world for Notifications, UrlOpener or ShareSheet and need not know which class answers.
 */
#include "desktop/services/DesktopServices.h"

#include <memory>

#include "desktop/services/DesktopShareSheet.h"
#include "desktop/services/LibnotifyNotifications.h"
#include "desktop/services/XdgUrlOpener.h"
#include "platform/World.h"

namespace engine {

void InstallDesktopServices(World& world, const std::string& applicationName) {
  world.SetService<Notifications>(std::make_shared<LibnotifyNotifications>(world, applicationName));
  world.SetService<UrlOpener>(std::make_shared<XdgUrlOpener>());
  world.SetService<ShareSheet>(std::make_shared<DesktopShareSheet>(world.mainThread()));
}

}  // namespace engine
