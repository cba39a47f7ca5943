#pragma once
#include <cstdint>
#include <string_view>

namespace game {

/// The sound cue channel's enum without its names: enough to pass and keep a cue, so a new sound
/// state recompiles only the code that names one (core/SoundState.h).
enum class SoundState : int32_t;

/// The cue's exact name; empty for a value the enum does not name. For code that reports cues
/// without naming any.
std::string_view SoundStateName(SoundState state);

}  // namespace game
