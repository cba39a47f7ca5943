#pragma once
#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

#include "platform/Enum.h"

namespace engine {

#define NETWORK_REACHABILITY_VALUES(X) X(NotReachable, 0) X(ReachableViaCarrier, 1) X(ReachableViaLocalArea, 2)
ENGINE_ENUM(NetworkReachability, int, NETWORK_REACHABILITY_VALUES)

#define SLEEP_TIMEOUT_VALUES(X) X(NeverSleep, -1) X(SystemSetting, -2)
ENGINE_ENUM(SleepTimeout, int, SLEEP_TIMEOUT_VALUES)

/// Facts about the device and the application's settings for it. The facts come from the
/// device (or a fake); the settings are kept here for the frontends to apply. Reachability and
/// the offline flag may be read from any thread; the rest is main-thread state.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  /// Megabytes of system memory.
  virtual int systemMemorySize() const = 0;
  virtual int processorCount() const = 0;
  /// The operating system's name and version.
  virtual std::string operatingSystem() const = 0;

  /// Not reachable while forced offline; otherwise what the device reports.
  NetworkReachability internetReachability() const {
    return forcedOffline() ? NetworkReachability::NotReachable : DeviceReachability();
  }
  /// The --offline flag: the game behaves as if there were no connection.
  void SetForcedOffline(bool offline) { forcedOffline_.store(offline, std::memory_order_relaxed); }
  bool forcedOffline() const { return forcedOffline_.load(std::memory_order_relaxed); }

  /// Set by the renderer once it knows its device; "headless" until then.
  const std::string& graphicsDeviceVersion() const { return graphicsDeviceVersion_; }
  void SetGraphicsDeviceVersion(std::string version) { graphicsDeviceVersion_ = std::move(version); }

  /// Frames per second the loop aims for; -1 is the platform's default.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }
  SleepTimeout sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }
  /// The fixed-DPI resolution scaling factor (the device tier sets it): the share of the target
  /// density the 3D image is drawn at.
  float resolutionScalingFactor() const { return resolutionScalingFactor_; }
  void SetResolutionScalingFactor(float factor) { resolutionScalingFactor_ = factor > 0 && factor <= 1 ? factor : 1; }
  /// The screen's pixel density (dots per inch); the frontend sets it when it knows the display.
  float screenDpi() const { return screenDpi_; }
  void SetScreenDpi(float dpi) { screenDpi_ = dpi > 0 ? dpi : kDesktopDpi; }
  /// The share of the screen's resolution the 3D image is drawn at: the factor scales the target
  /// density, and a screen already below the scaled density (a desktop monitor) draws at full
  /// resolution.
  float renderScale() const { return std::min(1.0f, resolutionScalingFactor_ * kTargetDpi / screenDpi_); }
  static constexpr float kTargetDpi = 326;
  static constexpr float kDesktopDpi = 96;
  /// Whether the game keeps running while its window is in the background.
  bool runInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }

 protected:
  virtual NetworkReachability DeviceReachability() const = 0;

 private:
  std::atomic<bool> forcedOffline_{false};
  std::string graphicsDeviceVersion_ = "headless";
  int targetFrameRate_ = -1;
  float resolutionScalingFactor_ = 1;
  float screenDpi_ = kDesktopDpi;
  SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
  bool runInBackground_ = true;
};

}  // namespace engine
