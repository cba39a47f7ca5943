#pragma once
#include <string>

namespace engine {

class World;

/// Puts the desktop's own backends into the world: notifications through the desktop's
/// notification service, addresses opened in the browser, the share text on the clipboard.
void InstallDesktopServices(World& world, const std::string& applicationName);

}  // namespace engine
