/*
 * Checks two sources of device facts: one that reads the running system and one whose values a
 * test sets. The memory parser is fed plain text, so its cases do not depend on the machine, while
 * the live values are compared with what sysconf and uname report. Both sources share the
 * forced-offline switch, which overrides their reachability.
 */
#include "platform/services/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/services/device/FakeDeviceInfo.h"
#include "platform/services/device/SystemDeviceInfo.h"

namespace engine {
namespace {

TEST(SystemDeviceInfoTest, ReadsTheMemoryTotalFromMeminfo) {
  struct Case {
    const char* text;
    std::optional<int> megabytes;
  };
  // Kilobytes are divided by 1024 and the fraction is dropped: 24680644 / 1024 is about 24102.2,
  // so 24102. The line may stand anywhere and needs no final newline. A missing line, a bad or
  // negative number or a unit other than kB gives nullopt.
  const Case cases[] = {
      {"MemTotal:       24680644 kB\nMemFree:        23722520 kB\n", 24102},
      {"MemFree: 1 kB\nMemTotal: 3145728 kB\n", 3072},
      {"MemTotal:\t2097152 kB", 2048},
      {"MemFree: 1 kB\n", std::nullopt},
      {"MemTotal: lots kB\n", std::nullopt},
      {"MemTotal: 3145728 MB\n", std::nullopt},
      {"MemTotal: -5 kB\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SystemDeviceInfo::ParseMemTotalMegabytes(c.text), c.megabytes);
  }
}

TEST(SystemDeviceInfoTest, DescribesThisMachineAndNeverProbesTheNetwork) {
  SystemDeviceInfo device;
  EXPECT_GT(device.systemMemorySize(), 0);
  EXPECT_EQ(device.processorCount(), static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  // rfind from position 0 is a prefix test; more text may follow the system name.
  EXPECT_EQ(device.operatingSystem().rfind(u.sysname, 0), 0u);
  EXPECT_EQ(device.graphicsDeviceVersion(), "headless");
  EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaLocalArea);
  device.SetForcedOffline(true);
  EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
  device.SetForcedOffline(false);
  EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaLocalArea);
}

TEST(FakeDeviceInfoTest, EveryFactAndSettingCanBeSet) {
  FakeDeviceInfo device;
  device.SetSystemMemorySize(3072);
  device.SetProcessorCount(2);
  device.SetOperatingSystem("Android OS 8.1.0 / API-27");
  device.SetReachability(NetworkReachability::ReachableViaCarrier);
  device.SetGraphicsDeviceVersion("OpenGL ES 2.0");
  EXPECT_EQ(device.systemMemorySize(), 3072);
  EXPECT_EQ(device.processorCount(), 2);
  EXPECT_EQ(device.operatingSystem(), "Android OS 8.1.0 / API-27");
  EXPECT_EQ(device.graphicsDeviceVersion(), "OpenGL ES 2.0");
  EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaCarrier);
  device.SetForcedOffline(true);
  // Forced offline wins over the carrier value set above.
  EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);

  EXPECT_EQ(device.targetFrameRate(), -1);
  device.SetTargetFrameRate(60);
  EXPECT_EQ(device.targetFrameRate(), 60);
  // Zero is not kept as a rate: it falls back to -1, the value before any rate was set.
  device.SetTargetFrameRate(0);
  EXPECT_EQ(device.targetFrameRate(), -1);
  device.SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(device.sleepTimeout(), SleepTimeout::NeverSleep);
  device.SetRunInBackground(false);
  EXPECT_FALSE(device.runInBackground());
}

}  // namespace
}  // namespace engine
