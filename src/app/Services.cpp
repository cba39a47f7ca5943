#include "app/Services.h"

#include <system_error>


#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/ads/HouseAdsSdk.h"
#include "platform/services/analytics/JsonLinesAnalytics.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/app/RecordingUrlOpener.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/audio/RecordingAudio.h"
#include "platform/services/device/SystemDeviceInfo.h"
#include "platform/services/notifications/MemoryNotifications.h"
#include "platform/services/share/HeadlessShareSheet.h"
#include "platform/services/video/StreamingAssets.h"

namespace app {

// Takes the backends by value because the audio backend is moved out of them. Audio and desktop
// services are chosen separately, so a caller may bring one without the other.
void InstallServices(engine::World& world, const Options& options, const std::filesystem::path& dataDir,
                     const std::filesystem::path& contentDir, PlatformBackends backends) {
  using namespace engine;
  StreamingAssets::SetPath(contentDir / "StreamingAssets");

  AudioEvents& events = AudioEvents::Install(world, backends.audio ? std::move(backends.audio) : std::make_unique<RecordingAudio>());
  const std::filesystem::path banks = contentDir / "audio" / "Banks.json";
  std::error_code ec;
  // The error code overload does not throw. A file that is simply absent leaves the code clear, so
  // the warning has a reason in brackets only when the check itself failed.
  if (!std::filesystem::exists(banks, ec)) {
    Log::Warning("audio", "no sound banks at ", banks.string(), ec ? " (" + ec.message() + ")" : "",
                 "; the game plays silent");
    events.PlaySilent();
  } else if (!events.LoadBanks(banks)) {
    Log::Warning("audio", "the sound banks at ", banks.string(), " could not be read; the game plays silent");
    events.PlaySilent();
  }

  // One object serves both analytics interfaces, so both write through the same instance. Its time
  // comes from the world's clock, and the lambda holds the world by reference, so it must not be
  // called after the world is gone.
  auto analytics = std::make_shared<JsonLinesAnalytics>(JsonLinesAnalytics::FileIn(dataDir),
                                                        [&world] { return world.clock().UtcNow(); });
  world.SetService<AnalyticsService>(analytics);
  world.SetService<EngineAnalytics>(analytics);

  world.SetService<AdsSdk>(std::make_shared<HouseAdsSdk>(world));
  auto device = std::make_shared<SystemDeviceInfo>();
  // Set before the device facts are registered, so whoever fetches the service already sees the
  // forced state.
  device->SetForcedOffline(options.offline);
  world.SetService<DeviceInfo>(device);
  world.SetService<QuitRequest>(std::make_shared<QuitRequest>());
  if (backends.installDesktop) {
    backends.installDesktop(world);
  } else {
    world.SetService<ShareSheet>(std::make_shared<HeadlessShareSheet>(world.mainThread()));
    world.SetService<Notifications>(std::make_shared<MemoryNotifications>(world));
    world.SetService<UrlOpener>(std::make_shared<RecordingUrlOpener>());
  }
}

}  // namespace app
