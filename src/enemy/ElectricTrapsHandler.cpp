/*
 * Flips one flag and passes it on to the trap objects and the fan wing, so they change together.
 */
#include "enemy/ElectricTrapsHandler.h"

#include "enemy/RotateBehaviour.h"
#include "platform/GameObject.h"

namespace game {

void ElectricTrapsHandler::Describe(engine::TypeBuilder<ElectricTrapsHandler>& t) {
  t.Field("electricObjs", &ElectricTrapsHandler::electricObjs).Field("wingObj", &ElectricTrapsHandler::wingObj);
  t.Operation("SwitchElectricState", &ElectricTrapsHandler::SwitchElectricState);
}

void ElectricTrapsHandler::SwitchElectricState() {
  // The flag counts, not the traps' own state: one switched off directly comes back at the next
  // turn to on.
  isTurnedOn = !isTurnedOn;
  for (const auto& trap : electricObjs)
    if (trap) trap->SetActive(isTurnedOn);
  if (wingObj) wingObj->RotationAmount = isTurnedOn ? kWingSpin : engine::Vec3(0);
}

}  // namespace game
