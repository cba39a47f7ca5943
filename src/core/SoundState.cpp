/*
 * Resolves cue names here, where the full enum is visible.
 */
#include "core/SoundState.h"

#include "core/SoundStateFwd.h"

namespace game {

std::string_view SoundStateName(SoundState state) { return engine::EnumName(state); }

}  // namespace game
