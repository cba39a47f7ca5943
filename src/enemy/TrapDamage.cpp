#include "enemy/TrapDamage.h"

#include "hud/EngeryBarManager.h"
#include "hud/UIManager.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace game::trap {

bool EnergyUnlimited(engine::World&) {
  // The counters canvas that runs the unlimited-energy timer is not in this build; nothing runs one.
  return false;
}

void HurtPlayer(engine::World& world, double energySeconds) {
  // Energy time is a deadline on the wall clock: taking time brings it nearer.
  if (EngeryBarManager* energy = world.FindObjectOfType<EngeryBarManager>(true))
    energy->timeDifference = engine::AddSeconds(energy->timeDifference, -energySeconds);
  if (UIManager* hud = UIManager::Instance.Get(); hud && hud->AlertEffect) hud->AlertEffect->SetActive(true);
}

}  // namespace game::trap
