/*
 * Checks that the player camera turns post-processing on or off according to the device's memory
 * when its object becomes active.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/PlayerCamera.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/graphics/Camera.h"
#include "platform/services/device/FakeDeviceInfo.h"
#include "services/EstimateDevicePerformance.h"

namespace game {
namespace {

TEST(PlayerCameraTest, DevicesWithAtMostThreeGigabytesDrawWithoutPostProcessing) {
  const struct {
    int megabytes;
    // The limit is inclusive: 3072 MB, which is 3 × 1024, stays off and 3073 turns on.
    bool postProcessing;
  } cases[] = {{2048, false}, {3072, false}, {3073, true}, {8192, true}};
  for (const auto& c : cases) {
    // Clears the shared estimate so one case cannot decide the next.
    EstimateDevicePerformance::Reset();
    engine::World world;
    auto device = std::make_shared<engine::FakeDeviceInfo>();
    device->SetSystemMemorySize(c.megabytes);
    world.SetService<engine::DeviceInfo>(device);
    engine::GameObject* object = world.CreateGameObject("Main Camera");
    // Kept inactive until both components are present.
    object->SetActive(false);
    auto* camera = object->AddComponent<engine::Camera>();
    object->AddComponent<PlayerCamera>();

    object->SetActive(true);

    EXPECT_EQ(camera->postProcessing, c.postProcessing) << c.megabytes << " MB";
  }
  EstimateDevicePerformance::Reset();
}

}  // namespace
}  // namespace game
