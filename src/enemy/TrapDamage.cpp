/*
 * Reads the energy flag and applies a trap's hit through the HUD objects, skipping a step when the
 * object it needs is absent.
 */
#include "enemy/TrapDamage.h"

#include "hud/CanvasMain.h"
#include "hud/EngeryBarManager.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace game::trap {

bool EnergyUnlimited(engine::World&) {
  const CanvasMain* counters = CanvasMain::Instance.Get();
  return counters && counters->isEnergy;
}

void HurtPlayer(engine::World& world, double energySeconds) {
  if (MenuManager* router = MenuManager::Registered(world); router && router->timeManager)
    router->timeManager->DeductTime(static_cast<float>(energySeconds));
  // The alert does not depend on the deduction above having found a time manager.
  if (UIManager* hud = UIManager::Instance.Get(); hud && hud->AlertEffect) hud->AlertEffect->SetActive(true);
}

}  // namespace game::trap
