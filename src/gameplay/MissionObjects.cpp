/*
 * Tags the object by searching its level list for the current level; an empty list gives
 * "Untagged".
 */
#include "gameplay/MissionObjects.h"

#include <algorithm>

#include "core/UserPrefs.h"
#include "platform/GameObject.h"

namespace game {

void MissionObjects::Start() {
  const bool target = std::ranges::find(isLevels, UserPrefs::player.CurrentLevel) != isLevels.end();
  gameObject()->SetTag(target ? "MissionObject" : "Untagged");
}

}  // namespace game
