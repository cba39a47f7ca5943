/*
 * Collects a few hardware facts into static flags and caches one group for the whole process. The
 * first GetDeviceGroup call that finds a device service fills both, and Assign fills only the
 * group, which also stops any later hardware read until Reset.
 */
#include "services/EstimateDevicePerformance.h"

#include <string>

#include "platform/World.h"
#include "platform/services/device/DeviceInfo.h"

namespace game {

DeviceGroup EstimateDevicePerformance::GetDeviceGroup(engine::World& world) {
  if (deviceGroupAssigned) return deviceGroup;
  const engine::DeviceInfo* device = world.GetService<engine::DeviceInfo>();
  // The assigned mark stays false here, so the next call tries again.
  if (!device) return deviceGroup;

  isOpenGLTwoDevice_ = device->graphicsDeviceVersion().find("OpenGL 2.0") != std::string::npos;
  const int memory = device->systemMemorySize();
  // Read with the other facts; no rule uses it yet.
  [[maybe_unused]] const int processors = device->processorCount();
  // The limits nest: 2048 sets all three memory flags, 3000 sets two, 4096 sets one and 6000 sets
  // none.
  if (memory <= 3072) {
    isRamLowerThanThreeGB_ = true;
    isRamLowerThanFourGB_ = true;
    if (memory <= 2048) isRamLowerThanTwoGB_ = true;
  } else if (memory <= 4096) {
    isRamLowerThanFourGB_ = true;
  }
  isOreoDevice_ = device->operatingSystem().find("API-27") != std::string::npos;

  // No rule sorts a device into a better group yet.
  deviceGroup = DeviceGroup::LowEnd;
  deviceGroupAssigned = true;
  return deviceGroup;
}

void EstimateDevicePerformance::Assign(DeviceGroup group) {
  deviceGroup = group;
  deviceGroupAssigned = true;
}

void EstimateDevicePerformance::Reset() {
  deviceGroup = DeviceGroup::LowEnd;
  deviceGroupAssigned = false;
  isOpenGLTwoDevice_ = false;
  isRamLowerThanFourGB_ = false;
  isRamLowerThanThreeGB_ = false;
  isRamLowerThanTwoGB_ = false;
  isOreoDevice_ = false;
}

}  // namespace game
