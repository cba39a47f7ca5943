#include "gameplay/PlayerCamera.h"

#include "platform/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "services/EstimateDevicePerformance.h"

namespace game {

void PlayerCamera::Awake() {
  auto* camera = GetComponent<engine::Camera>();
  // The player's chosen field of view, when he chose one.
  if (const float fov = engine::RenderSettings::Get(world()).playFieldOfView; camera && fov > 0) camera->fieldOfView = fov;
  EstimateDevicePerformance::GetDeviceGroup(world());
  if (!EstimateDevicePerformance::isRamLowerThanThreeGB()) return;
  if (camera) camera->postProcessing = false;
}

}  // namespace game
