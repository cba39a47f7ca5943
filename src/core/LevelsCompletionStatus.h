#pragma once
#include <cstdint>

#include "platform/Enum.h"

namespace game {

/// Which levels have been completed: level n is bit 2^n, so the tutorial (level 0) is `Level01`.
/// Level 19 uses bit 2^19, which has no name; the value is stored and compared as a plain integer.
#define GAME_LEVELS_COMPLETION_STATUS_VALUES(X) \
  X(Level00, 0) \
  X(Level01, 1) \
  X(Level02, 2) \
  X(Level03, 4) \
  X(Level04, 8) \
  X(Level05, 16) \
  X(Level06, 32) \
  X(Level07, 64) \
  X(Level08, 128) \
  X(Level09, 256) \
  X(Level10, 512) \
  X(Level11, 1024) \
  X(Level12, 2048) \
  X(Level13, 4096) \
  X(Level14, 8192) \
  X(Level15, 16384) \
  X(Level16, 32768) \
  X(Level17, 65536) \
  X(Level18, 131072) \
  X(Level19, 262144)
ENGINE_ENUM(LevelsCompletionStatus, int32_t, GAME_LEVELS_COMPLETION_STATUS_VALUES)

/// Whether level `level` (0 to 30) is marked; false for any other number.
constexpr bool IsLevelCompleted(LevelsCompletionStatus status, int level) {
  if (level < 0 || level > 30) return false;
  return (static_cast<int32_t>(status) & (int32_t{1} << level)) != 0;
}

/// The status with level `level` (0 to 30) marked; unchanged for any other number.
constexpr LevelsCompletionStatus WithLevelCompleted(LevelsCompletionStatus status, int level) {
  if (level < 0 || level > 30) return status;
  return static_cast<LevelsCompletionStatus>(static_cast<int32_t>(status) | (int32_t{1} << level));
}

}  // namespace game
