/*
 * Tags a fixture once, when it starts, by searching its level list for the profile's current
 * level.
 */
#include "gameplay/MissionObjects.h"

#include "platform/Ranges.h"

#include "core/UserPrefs.h"
#include "platform/GameObject.h"

namespace game {

// An empty list never matches, so such an object ends up "Untagged" in whichever level it starts.
void MissionObjects::Start() {
  const bool target = engine::ranges::find(isLevels, UserPrefs::player.CurrentLevel) != isLevels.end();
  gameObject()->SetTag(target ? "MissionObject" : "Untagged");
}

}  // namespace game
