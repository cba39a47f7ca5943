/*
 * Checks how device facts become memory, graphics and system flags, and how the device group sets
 * the resolution scale. The estimate is static state shared by the whole process: the first
 * GetDeviceGroup call with device facts fills it, and later calls return what is stored until
 * Reset(). Tests therefore reset before each new set of facts, and call GetDeviceGroup before
 * reading a flag. SetScreenDPIBasedOnDeviceGroup then turns the group and the memory flags into a
 * scaling factor on the device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/device/FakeDeviceInfo.h"
#include "services/DeviceGroup.h"
#include "services/EstimateDevicePerformance.h"
#include "services/SetScreenDPIBasedOnDeviceGroup.h"

namespace game {
namespace {

// Counts every read of the hardware facts.
class CountingDeviceInfo : public engine::FakeDeviceInfo {
 public:
  int systemMemorySize() const override {
    ++reads;
    return FakeDeviceInfo::systemMemorySize();
  }
  int processorCount() const override {
    ++reads;
    return FakeDeviceInfo::processorCount();
  }
  std::string operatingSystem() const override {
    ++reads;
    return FakeDeviceInfo::operatingSystem();
  }
  // Mutable because the getters that count are const.
  mutable int reads = 0;
};

// Resets the static estimate on both sides of a test, so nothing leaks in from an earlier test or
// out to a later one.
class DevicePerformanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps log lines off the error stream; a Capture still sees them.
    engine::Log::SetStderr(false);
    EstimateDevicePerformance::Reset();
    world.SetService<engine::DeviceInfo>(device);
  }
  void TearDown() override { EstimateDevicePerformance::Reset(); }

  engine::World world;
  std::shared_ptr<CountingDeviceInfo> device = std::make_shared<CountingDeviceInfo>();
};

// The limits are inclusive: 2048 MB still counts as lower than two GB, while 2049 MB clears that
// flag and leaves the other two set.
TEST_F(DevicePerformanceTest, MemoryFlagsCountAtMostTheLimit) {
  const struct {
    int megabytes;
    bool two, three, four;
  } cases[] = {
      {1024, true, true, true},   {2048, true, true, true},    {2049, false, true, true},
      {3072, false, true, true},  {3073, false, false, true},  {4096, false, false, true},
      {4097, false, false, false}, {6144, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.megabytes);
    // Without this, each row after the first would read the flags stored for 1024 MB.
    EstimateDevicePerformance::Reset();
    device->SetSystemMemorySize(c.megabytes);

    // This call also computes the flags, so it has to come before the three checks below.
    EXPECT_EQ(EstimateDevicePerformance::GetDeviceGroup(world), DeviceGroup::LowEnd);
    EXPECT_EQ(EstimateDevicePerformance::isRamLowerThanTwoGB(), c.two);
    EXPECT_EQ(EstimateDevicePerformance::isRamLowerThanThreeGB(), c.three);
    EXPECT_EQ(EstimateDevicePerformance::isRamLowerThanFourGB(), c.four);
  }
}

// In the second row "OpenGL 2.0" and "API-27" each set their flag; "OpenGL ES 3.0" and "API-28"
// set none, nor do texts of another form.
TEST_F(DevicePerformanceTest, GraphicsAndSystemTextsSetTheirFlags) {
  const struct {
    const char* graphics;
    const char* system;
    bool openGlTwo, oreo;
  } cases[] = {
      {"OpenGL ES 3.0", "Android OS 9 / API-28", false, false},
      {"OpenGL 2.0 Mesa", "Android OS 8.1.0 / API-27 (OPM1)", true, true},
      {"headless", "Linux 6.1", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.graphics);
    EstimateDevicePerformance::Reset();
    device->SetGraphicsDeviceVersion(c.graphics);
    device->SetOperatingSystem(c.system);

    EstimateDevicePerformance::GetDeviceGroup(world);
    EXPECT_EQ(EstimateDevicePerformance::isOpenGLTwoDevice(), c.openGlTwo);
    EXPECT_EQ(EstimateDevicePerformance::isOreoDevice(), c.oreo);
  }
}

TEST_F(DevicePerformanceTest, ASecondCallReadsNothing) {
  device->SetSystemMemorySize(16384);
  EXPECT_EQ(EstimateDevicePerformance::GetDeviceGroup(world), DeviceGroup::LowEnd);  // whatever the device
  // Makes sure the counter really lies on the path, or the equal counts further down would prove
  // nothing.
  ASSERT_GT(device->reads, 0);
  const int reads = device->reads;

  // Each of these values would set a flag if it were read; all the flags checked below stay false
  // from the first pass.
  device->SetSystemMemorySize(1024);
  device->SetGraphicsDeviceVersion("OpenGL 2.0");
  device->SetOperatingSystem("API-27");
  EXPECT_EQ(EstimateDevicePerformance::GetDeviceGroup(world), DeviceGroup::LowEnd);

  EXPECT_EQ(device->reads, reads);
  EXPECT_FALSE(EstimateDevicePerformance::isRamLowerThanFourGB());
  EXPECT_FALSE(EstimateDevicePerformance::isOpenGLTwoDevice());
  EXPECT_FALSE(EstimateDevicePerformance::isOreoDevice());
}

// A world with no DeviceInfo still gets LowEnd as its answer, but the estimate is not marked as
// done, so the next call with a device computes it.
TEST_F(DevicePerformanceTest, WithoutDeviceFactsNothingIsStored) {
  engine::World bare;
  EXPECT_EQ(EstimateDevicePerformance::GetDeviceGroup(bare), DeviceGroup::LowEnd);

  device->SetSystemMemorySize(2048);
  EstimateDevicePerformance::GetDeviceGroup(world);  // computed now, from the device
  EXPECT_TRUE(EstimateDevicePerformance::isRamLowerThanTwoGB());
}

// Assign counts as a finished estimate, so the device is not asked. Reset() drops the assigned
// group as well, and the next call computes LowEnd again.
TEST_F(DevicePerformanceTest, AnAssignedGroupIsKeptWithoutReadingTheDevice) {
  EstimateDevicePerformance::Assign(DeviceGroup::HighEnd);
  EXPECT_EQ(EstimateDevicePerformance::GetDeviceGroup(world), DeviceGroup::HighEnd);
  EXPECT_EQ(device->reads, 0);

  EstimateDevicePerformance::Reset();
  EXPECT_EQ(EstimateDevicePerformance::GetDeviceGroup(world), DeviceGroup::LowEnd);
}

// MidEnd is the one group here whose factor depends on memory: 3072 MB sets the three GB flag and
// gives 0.55, 3073 MB does not and gives 0.6.
TEST_F(DevicePerformanceTest, ResolutionScaleFollowsTheGroup) {
  const struct {
    DeviceGroup group;
    int megabytes;
    float factor;
    const char* logged;
  } cases[] = {
      {DeviceGroup::LowEnd, 8192, 0.5f, "Updated resolution scaling factor to 0.5"},
      {DeviceGroup::MidEnd, 3072, 0.55f, "Updated resolution scaling factor to 0.55"},
      {DeviceGroup::MidEnd, 3073, 0.6f, "Updated resolution scaling factor to 0.6"},
      {DeviceGroup::HighEnd, 8192, 0.65f, "Updated resolution scaling factor to 0.65"},
      {DeviceGroup::VeryHighEnd, 8192, 1.0f, "Updated resolution scaling factor to 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.group));
    EstimateDevicePerformance::Reset();
    // A start value that no row expects, so a match shows the factor was really written.
    device->SetResolutionScalingFactor(0.3f);
    device->SetSystemMemorySize(c.megabytes);
    // Must run before Assign: once a group is assigned, GetDeviceGroup no longer reads the device
    // and the memory flags would stay unset. The estimate itself gives LowEnd, so that row needs
    // no Assign.
    EstimateDevicePerformance::GetDeviceGroup(world);  // the memory flags
    if (c.group != DeviceGroup::LowEnd) EstimateDevicePerformance::Assign(c.group);
    engine::Log::Capture log;

    SetScreenDPIBasedOnDeviceGroup::SetFixedDPIScaleValuesAccordingToQualitySettings(world);

    EXPECT_FLOAT_EQ(device->resolutionScalingFactor(), c.factor);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

// The render scale is factor times target density over screen density, capped at 1. With 0.5 and a
// target of 326, the scaled density is 163: a 96 dpi screen would get about 1.7 and is held at 1,
// while 460 dpi gets about 0.35.
TEST_F(DevicePerformanceTest, TheFactorScalesATargetDensitySoADesktopDrawsAtFullResolution) {
  EstimateDevicePerformance::Reset();
  SetScreenDPIBasedOnDeviceGroup::SetFixedDPIScaleValuesAccordingToQualitySettings(world);  // LowEnd: 0.5
  const struct {
    float dpi;
    float scale;
  } cases[] = {
      {96, 1.0f},                                                  // a desktop monitor
      {163, 1.0f},                                                 // exactly the scaled density
      {326, 0.5f},                                                 // a phone at the target density
      {460, 0.5f * engine::DeviceInfo::kTargetDpi / 460},          // a denser phone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    // Only the density changes between rows; the factor set once above stays, so the scale must
    // follow the current screen.
    device->SetScreenDpi(c.dpi);
    EXPECT_FLOAT_EQ(device->renderScale(), c.scale);
  }
}

}  // namespace
}  // namespace game
