#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// Graphics quality of the settings; the numbers are the stored values.
#define GAME_QUALITY_VALUES(X) X(High, 0) X(Med, 1) X(Low, 2)
ENGINE_ENUM(Quality, int32_t, GAME_QUALITY_VALUES)

}  // namespace game
