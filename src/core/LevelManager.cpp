/*
 * Looks up catalogue entries by level number and registers the list for field description; the
 * writable lookup goes through the const one.
 */
#include "core/LevelManager.h"

#include "platform/Log.h"

namespace game {

void LevelManager::Describe(engine::TypeBuilder<LevelManager>& t) { t.Field("levels", &LevelManager::levels); }

const LevelBO* LevelManager::GetLevel(int levelNumber) const {
  if (levelNumber < 0 || static_cast<size_t>(levelNumber) >= levels.size()) {
    // With 20 entries, 0 to 19 pass; -1 and 20 log and give null.
    engine::Log::Warning("catalogue", "no level ", levelNumber, " in the level catalogue (", levels.size(),
                         " levels)");
    return nullptr;
  }
  return &levels[static_cast<size_t>(levelNumber)];
}

LevelBO* LevelManager::GetLevel(int levelNumber) {
  return const_cast<LevelBO*>(static_cast<const LevelManager&>(*this).GetLevel(levelNumber));
}

}  // namespace game
