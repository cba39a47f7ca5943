/*
 * Sends the object named "Player" up to the house once: entering the trigger starts a coroutine
 * that waits rideSeconds and then calls the basement manager, if one is set.
 */
#include "gameplay/ElevatorDoorDetection.h"

#include "gameplay/BasementManager.h"
#include "gameplay/GameplayTunables.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ElevatorDoorDetection::Describe(engine::TypeBuilder<ElevatorDoorDetection>& t) {
  t.Field("isTrigger", &ElevatorDoorDetection::isTrigger)
      .Field("basementManager", &ElevatorDoorDetection::basementManager);
}

void ElevatorDoorDetection::OnTriggerEnter(engine::Collider& other) {
  if (isTrigger || other.gameObject()->name() != "Player") return;
  // Set before the wait, so walking in again during the ride cannot start a second one.
  isTrigger = true;
  StartCoroutine(Ride());
}

engine::Routine ElevatorDoorDetection::Ride() {
  co_await engine::WaitForSeconds(GameplayTunables::Get().elevator.rideSeconds);
  if (BasementManager* manager = basementManager.Get()) manager->PlayerPositionChangeHouse();
}

}  // namespace game
