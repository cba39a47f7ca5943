#pragma once
#include <cstdint>

namespace game {

/// The sound cue channel's enum without its names: enough to pass and keep a cue, so a new sound
/// state recompiles only the code that names one (core/SoundState.h).
enum class SoundState : int32_t;

}  // namespace game
