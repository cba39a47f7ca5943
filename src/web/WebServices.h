#pragma once

namespace engine {

class World;

/// The page's services: in-page reminders, addresses opened in a new tab, shared text on the
/// clipboard.
void InstallWebServices(World& world);

}  // namespace engine
