#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// Which floors the scientist roams in a level.
#define GAME_ENEMY_ROAM_AREA_VALUES(X) X(Ground, 0) X(First, 1) X(Both, 2)
ENGINE_ENUM(EnemyRoamArea, int32_t, GAME_ENEMY_ROAM_AREA_VALUES)

}  // namespace game
