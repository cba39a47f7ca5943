/*
 * Waits in a coroutine for the level's content, then sets the first child's visibility from the
 * menu's skip flag.
 */
#include "enemy/PowerUpsPlacement.h"

#include "enemy/LevelContent.h"
#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

void PowerUpsPlacement::Start() { StartCoroutine(Place()); }

engine::Routine PowerUpsPlacement::Place() {
  if (!LevelContentReady(world())) co_await engine::WaitUntil([this] { return LevelContentReady(world()); });
  if (transform()->childCount() < 1) co_return;
  // The flag is read once, after the wait; changing it later does not affect the child.
  transform()->GetChild(0)->gameObject()->SetActive(!MenuManager::Instance(world())->isPowerUpSkip);
}

}  // namespace game
