#pragma once
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class World;
class AudioBackend;
}  // namespace engine

namespace app {

/// Puts the platform services into the world: audio events over `audio` (a recording backend when
/// null), the house ads, analytics in the data directory, notifications, share sheet, address
/// opener, device facts and the quit request. Headless runs get the test-safe backends: nothing
/// pops up, opens a browser or makes a sound.
void InstallServices(engine::World& world, const Options& options, const std::filesystem::path& dataDir,
                     const std::filesystem::path& contentDir, std::unique_ptr<engine::AudioBackend> audio);

}  // namespace app
