/*
 * Flips one shared flag and applies it to each listed trap.
 */
#include "enemy/ElectricTrapsHandler.h"

#include "platform/GameObject.h"

namespace game {

void ElectricTrapsHandler::Describe(engine::TypeBuilder<ElectricTrapsHandler>& t) {
  t.Field("electricObjs", &ElectricTrapsHandler::electricObjs);
  t.Operation("SwitchElectricState", &ElectricTrapsHandler::SwitchElectricState);
}

void ElectricTrapsHandler::SwitchElectricState() {
  isTurnedOn = !isTurnedOn;
  // Traps take the flag's value, so one switched separately falls back in step.
  for (const auto& trap : electricObjs)
    if (trap) trap->SetActive(isTurnedOn);
}

}  // namespace game
