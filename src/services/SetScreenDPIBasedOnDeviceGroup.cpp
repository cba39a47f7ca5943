/*
 * Maps the device group to a resolution factor and hands it to the device service, doing nothing
 * when that service is absent.
 */
#include "services/SetScreenDPIBasedOnDeviceGroup.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/device/DeviceInfo.h"
#include "services/DeviceGroup.h"
#include "services/EstimateDevicePerformance.h"

namespace game {

void SetScreenDPIBasedOnDeviceGroup::SetFixedDPIScaleValuesAccordingToQualitySettings(engine::World& world) {
  engine::DeviceInfo* device = world.GetService<engine::DeviceInfo>();
  if (!device) return;
  float factor = 1;
  switch (EstimateDevicePerformance::GetDeviceGroup(world)) {
    case DeviceGroup::LowEnd: factor = 0.5f; break;
    // The flag is filled by the GetDeviceGroup call above. If Assign fixed the group before any
    // hardware read, it is still false and 0.6 applies.
    case DeviceGroup::MidEnd: factor = EstimateDevicePerformance::isRamLowerThanThreeGB() ? 0.55f : 0.6f; break;
    case DeviceGroup::HighEnd: factor = 0.65f; break;
    case DeviceGroup::VeryHighEnd: factor = 1; break;
  }
  device->SetResolutionScalingFactor(factor);
  engine::Log::Info("device", "Updated resolution scaling factor to ", device->resolutionScalingFactor());
}

}  // namespace game
