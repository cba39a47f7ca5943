#pragma once

#include "platform/Enum.h"

namespace game {

/// The performance tier a device is sorted into; the cheaper tiers draw at a lower resolution.
#define GAME_DEVICE_GROUP_VALUES(X) X(LowEnd, 0) X(MidEnd, 1) X(HighEnd, 2) X(VeryHighEnd, 3)
ENGINE_ENUM(DeviceGroup, int, GAME_DEVICE_GROUP_VALUES)

}  // namespace game
