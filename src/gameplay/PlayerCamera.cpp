/*
 * Turns off post-processing on the camera beside this component when memory is low; the device
 * group is obtained before the memory test.
 */
#include "gameplay/PlayerCamera.h"

#include "platform/GameObject.h"
#include "platform/graphics/Camera.h"
#include "services/EstimateDevicePerformance.h"

namespace game {

void PlayerCamera::Awake() {
  EstimateDevicePerformance::GetDeviceGroup(world());
  if (!EstimateDevicePerformance::isRamLowerThanThreeGB()) return;
  if (auto* camera = GetComponent<engine::Camera>()) camera->postProcessing = false;
}

}  // namespace game
