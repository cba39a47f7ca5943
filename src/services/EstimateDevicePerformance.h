#pragma once

#include "services/DeviceGroup.h"

namespace engine {
class World;
}

namespace game {

/// Sorts the device into a performance group once per run and keeps a few hardware facts that
/// other parts scale their cost by (the cameras drop post-processing on low-memory devices).
/// Main thread only.
class EstimateDevicePerformance {
 public:
  EstimateDevicePerformance() = delete;

  /// The group; the first call reads the world's device facts and sets the flags, later calls
  /// read nothing. Without a DeviceInfo service nothing is read or stored and LowEnd is returned.
  static DeviceGroup GetDeviceGroup(engine::World& world);
  /// Fixes the group without reading the hardware (a frontend's override of the tier, tests).
  static void Assign(DeviceGroup group);
  /// Back to "not computed", every flag false.
  static void Reset();

  /// The graphics device version contains "OpenGL 2.0".
  static bool isOpenGLTwoDevice() { return isOpenGLTwoDevice_; }
  /// System memory is at most 4096 MB.
  static bool isRamLowerThanFourGB() { return isRamLowerThanFourGB_; }
  /// System memory is at most 3072 MB.
  static bool isRamLowerThanThreeGB() { return isRamLowerThanThreeGB_; }
  /// System memory is at most 2048 MB.
  static bool isRamLowerThanTwoGB() { return isRamLowerThanTwoGB_; }
  /// The operating-system text contains "API-27".
  static bool isOreoDevice() { return isOreoDevice_; }

 private:
  static inline DeviceGroup deviceGroup = DeviceGroup::LowEnd;
  static inline bool deviceGroupAssigned = false;
  static inline bool isOpenGLTwoDevice_ = false;
  static inline bool isRamLowerThanFourGB_ = false;
  static inline bool isRamLowerThanThreeGB_ = false;
  static inline bool isRamLowerThanTwoGB_ = false;
  static inline bool isOreoDevice_ = false;
};

}  // namespace game
