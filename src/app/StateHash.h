#pragma once
#include "app/RunRecording.h"

namespace engine {
class World;
}

namespace app {

class GameReport;

/// The hash of the state a replay must reproduce: the clocks, the random generator, what the
/// report says of the game (states, profile, the level script's flags, the scientist, the player)
/// and every active object's name, with the place of those that are not interface.
StateDigest HashState(engine::World& world, const GameReport* game);

}  // namespace app
