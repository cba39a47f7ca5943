#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// What the player character is doing. The interaction controller writes PickingUp, Carrying,
/// Throwing, Crouching and Idle; the scientist writes Caught.
#define GAME_PLAYER_STATES_VALUES(X) \
  X(Idle, 0) X(Walking, 1) X(Running, 2) X(Jumping, 3) X(PickingUp, 4) X(Carrying, 5) X(Throwing, 6) X(Crouching, 7) X(Caught, 8)
ENGINE_ENUM(PlayerStates, int32_t, GAME_PLAYER_STATES_VALUES)

}  // namespace game
