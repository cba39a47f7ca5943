#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// The scientist's state: roaming (None), chasing, caught the player, reached the finished prank,
/// reached a failed prank, asleep from the sleep power-up.
#define GAME_ENEMY_STATE_VALUES(X) X(None, 0) X(Chase, 1) X(Attacking, 2) X(Completed, 3) X(Failed, 4) X(SleepFreeze, 5)
ENGINE_ENUM(EnemyState, int32_t, GAME_ENEMY_STATE_VALUES)

}  // namespace game
