#include "enemy/PowerUpsPlacement.h"

#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace game {

void PowerUpsPlacement::Start() {
  if (transform()->childCount() < 1) return;
  transform()->GetChild(0)->gameObject()->SetActive(!MenuManager::Instance(world())->isPowerUpSkip);
}

}  // namespace game
