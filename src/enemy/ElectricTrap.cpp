/*
 * Slows and hurts the player with BearTrap's pace, cost and duration, so tuning those constants
 * changes both traps. OnTriggerEnter saves his pace and sets speed as a lock, and the delayed
 * CurrentSpeed restores the pace and opens the lock.
 */
#include "enemy/ElectricTrap.h"

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "enemy/BearTrap.h"
#include "enemy/TrapDamage.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ElectricTrap::Describe(engine::TypeBuilder<ElectricTrap>& t) {
  t.Field("lessEnergy", &ElectricTrap::lessEnergy)
      .Field("userSpeed", &ElectricTrap::userSpeed)
      .Field("speed", &ElectricTrap::speed);
  t.Operation("CurrentSpeed", &ElectricTrap::CurrentSpeed);
}

void ElectricTrap::Start() { Instance = this; }

void ElectricTrap::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject* touched = other.gameObject();
  if (!touched || !touched->CompareTag("Player")) return;
  // Tested before the pace is saved, so stepping on again during a hold cannot store the slowed
  // value. With unlimited energy he is not slowed either.
  if (speed || trap::EnergyUnlimited(world())) return;
  userSpeed = UserPrefs::currentPlayerSpeed;
  UserPrefs::currentPlayerSpeed = BearTrap::kTrappedSpeed;
  speed = true;
  if (GameManager* manager = GameManager::Registered(world())) manager->ChangeState(SoundState::AriDamage);
  trap::HurtPlayer(world(), BearTrap::kEnergyCost);
  Invoke("CurrentSpeed", BearTrap::kSlowSeconds);
}

void ElectricTrap::CurrentSpeed() {
  // The pace given back is the one read on entry, not a fixed default.
  UserPrefs::currentPlayerSpeed = userSpeed;
  speed = false;
}

}  // namespace game
