#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// The screen-level state of the game. The numbers are stable: other code compares them.
#define GAME_STATE_VALUES(X)                                                                 \
  X(None, 0) X(MainMenu, 1) X(SpinWheel, 2) X(Settings, 3) X(LevelSelection, 4) X(Tools, 5) \
  X(DailyReward, 6) X(GetFreeCoins, 7) X(Hint, 8) X(Coins, 9) X(Energy, 10) X(Shop, 11)     \
  X(GamePlay, 12) X(Bundles, 13)
ENGINE_ENUM(GameState, int32_t, GAME_STATE_VALUES)

}  // namespace game
