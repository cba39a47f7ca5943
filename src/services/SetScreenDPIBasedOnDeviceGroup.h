#pragma once

namespace engine {
class World;
}

namespace game {

/// Draws the 3D image at a share of the screen's resolution that suits the device group.
class SetScreenDPIBasedOnDeviceGroup {
 public:
  SetScreenDPIBasedOnDeviceGroup() = delete;

  /// Sets the world's DeviceInfo resolution scaling factor for the group (LowEnd 0.5, MidEnd 0.55
  /// on little memory else 0.6, HighEnd 0.65, VeryHighEnd 1) and logs the factor in force.
  /// Nothing happens without a DeviceInfo service.
  static void SetFixedDPIScaleValuesAccordingToQualitySettings(engine::World& world);
};

}  // namespace game
