#include "hud/MenuManager.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace game {

void MenuManager::Describe(engine::TypeBuilder<MenuManager>& t) {
  t.Field("mainCanvas", &MenuManager::mainCanvas)
      .Field("noteObj", &MenuManager::noteObj)
      .Field("loading", &MenuManager::loading)
      .Field("AdLoad", &MenuManager::AdLoad);
}

void MenuManager::Awake() { world().scenes().DontDestroyOnLoad(gameObject()); }

}  // namespace game
