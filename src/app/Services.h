#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "platform/services/audio/AudioBackend.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

/// What the desktop runner brings; empty, the game runs on the headless backends.
struct PlatformBackends {
  std::unique_ptr<engine::AudioBackend> audio;  // null: a recording backend
  /// Puts the desktop's notifications, share sheet and address opener into the world.
  std::function<void(engine::World&)> installDesktop;
};

/// Puts the platform services into the world: audio events over the backends' audio, the house
/// ads, analytics in the data directory, notifications, share sheet, address opener, device facts
/// and the quit request. Without desktop backends the test-safe ones go in: nothing pops up,
/// opens a browser or makes a sound.
void InstallServices(engine::World& world, const Options& options, const std::filesystem::path& dataDir,
                     const std::filesystem::path& contentDir, PlatformBackends backends);

}  // namespace app
