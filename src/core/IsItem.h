#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// What an item is made of; it picks the sound of grabbing it.
#define GAME_IS_ITEM_VALUES(X) X(Wood, 0) X(Metal, 1) X(Glass, 2) X(Plastic, 3)
ENGINE_ENUM(IsItem, int32_t, GAME_IS_ITEM_VALUES)

}  // namespace game
