#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/device/DeviceInfo.h"

namespace engine {

/// This machine: memory from /proc/meminfo (or sysconf), processors online, uname. The network
/// is never probed: the device counts as on a local network unless forced offline.
class SystemDeviceInfo : public DeviceInfo {
 public:
  SystemDeviceInfo();

  int systemMemorySize() const override { return memoryMegabytes_; }
  int processorCount() const override { return processors_; }
  std::string operatingSystem() const override { return operatingSystem_; }

  /// The MemTotal line of /proc/meminfo in megabytes; nullopt when it is missing or odd.
  static std::optional<int> ParseMemTotalMegabytes(std::string_view meminfo);

 protected:
  NetworkReachability DeviceReachability() const override { return NetworkReachability::ReachableViaLocalArea; }

 private:
  int memoryMegabytes_ = 0;
  int processors_ = 1;
  std::string operatingSystem_;
};

}  // namespace engine
