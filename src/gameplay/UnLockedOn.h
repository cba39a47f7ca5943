#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// What opens a locked object. The names are compared with the name of the item held.
#define GAME_UN_LOCKED_ON_VALUES(X) \
  X(None, 0) X(BlueCard, 1) X(RedCard, 2) X(MasterKeyRed, 3) X(MasterKeyGreen, 4) \
  X(MasterKeyBlue, 5) X(Hammer, 6) X(LockPick, 7) X(Crowbar, 8) X(Permanent, 9)

ENGINE_ENUM(UnLockedOn, int32_t, GAME_UN_LOCKED_ON_VALUES)

}  // namespace game
