#pragma once
#include "gameplay/GameplayManager.h"
#include "platform/World.h"

namespace game {

/// Whether the level that the house is loaded for has its content (its level script) yet. The
/// house starts before the objective panel creates the content, so what depends on the level waits
/// for it; with no level controller (a house loaded on its own) there is nothing to wait for.
inline bool LevelContentReady(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  return !level || level->currentLevelObject;
}

}  // namespace game
