/*
 * Requests the scene "Loading" on start and keeps no handle.
 */
#include "menus/FirstSceneLoader.h"

#include "platform/SceneManager.h"
#include "platform/World.h"

namespace game {

void FirstSceneLoader::Start() { world().scenes().LoadSceneAsync("Loading"); }

}  // namespace game
