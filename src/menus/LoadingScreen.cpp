/*
 * Runs the boot sequence as a chain of coroutines: Awake sets the frame rate, Start launches
 * WaitForSoundData, and that hands over to LoadMainMenu once the sound data has settled. The steps
 * run strictly one after another, so the menu scene is requested only after the sound, advertising
 * and resolution steps are behind it.
 */
#include "menus/LoadingScreen.h"

#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/services/device/DeviceInfo.h"
#include "services/AdsManager.h"
#include "services/DeviceGroup.h"
#include "services/EstimateDevicePerformance.h"
#include "services/SetScreenDPIBasedOnDeviceGroup.h"

namespace game {

void LoadingScreen::Describe(engine::TypeBuilder<LoadingScreen>& t) {
  t.Field("adsManager", &LoadingScreen::adsManager);
}

void LoadingScreen::Awake() {
  const DeviceGroup group = EstimateDevicePerformance::GetDeviceGroup(world());
  if (group != DeviceGroup::VeryHighEnd && group != DeviceGroup::HighEnd) return;
  engine::Log::Debug("boot", "Setting target frame rate to 60fps");
  // The device service is optional here as in WaitForSoundData; without it the setting is skipped
  // and boot goes on.
  if (auto* device = world().GetService<engine::DeviceInfo>()) device->SetTargetFrameRate(60);
}

void LoadingScreen::Start() { StartCoroutine(WaitForSoundData()); }

engine::Routine LoadingScreen::WaitForSoundData() {
  if (auto* device = world().GetService<engine::DeviceInfo>()) {
    device->SetRunInBackground(false);
    device->SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  }
  co_await engine::NextFrame();
  co_await engine::WaitUntil([this] { return engine::AudioEvents::Get(world()).SoundDataSettled(); });
  co_await LoadMainMenu();
}

engine::Routine LoadingScreen::LoadMainMenu() {
  // Gives the loading art a moment on screen before the SDK start-up may stall the frames.
  co_await engine::NextFrame();
  // Together the two waits hold the screen for about one second of real time, whatever the time
  // scale.
  co_await engine::WaitForSecondsRealtime(0.5);
  co_await engine::WaitForSecondsRealtime(0.5);
  if (adsManager) {
    adsManager->InitializeAds.Raise();
    // The reference is tested again on each check: if the manager goes away during the wait, the
    // condition turns true and boot continues instead of hanging.
    co_await engine::WaitUntil([this] { return !adsManager || adsManager->AdsInitializationCompleted(); });
  }
  SetScreenDPIBasedOnDeviceGroup::SetFixedDPIScaleValuesAccordingToQualitySettings(world());
  co_await engine::NextFrame();
  engine::Log::Debug("boot", "Ads initialization completed, loading main menu now...");
  world().scenes().LoadSceneAsync("MainMenu");
}

}  // namespace game
