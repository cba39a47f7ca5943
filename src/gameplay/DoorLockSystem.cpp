/*
 * Puts locks on the first doors of the current level's list when the component is enabled.
 * OnEnable selects the list by the saved level number, draws a lock for each door, stores it in
 * unLockWith and switches on the child object that LockModelChild names for that lock.
 */
#include "gameplay/DoorLockSystem.h"

#include <array>

#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {
namespace {

constexpr std::array kLocks = {UnLockedOn::MasterKeyRed, UnLockedOn::MasterKeyGreen, UnLockedOn::MasterKeyBlue,
                               UnLockedOn::Hammer,       UnLockedOn::LockPick,       UnLockedOn::Crowbar};
constexpr size_t kLockedPerLevel = 2;

}  // namespace

void DoorLockSystem::Describe(engine::TypeBuilder<DoorLockSystem>& t) {
  t.Field("interactableObjects", &DoorLockSystem::interactableObjects);
}

int DoorLockSystem::LockModelChild(UnLockedOn lock) {
  switch (lock) {
    case UnLockedOn::MasterKeyRed: return 1;
    case UnLockedOn::MasterKeyGreen: return 2;
    case UnLockedOn::MasterKeyBlue: return 0;
    case UnLockedOn::Hammer: case UnLockedOn::LockPick: case UnLockedOn::Crowbar: return 3;
    default: return -1;
  }
}

void DoorLockSystem::OnEnable() {
  const int level = UserPrefs::player.CurrentLevel;
  if (level < 0 || static_cast<size_t>(level) >= interactableObjects.size()) return;
  const auto& doors = interactableObjects[static_cast<size_t>(level)].interactableObjects;
  // A list with fewer than two doors gets no lock, which also keeps the indexes 0 and 1 used below
  // in range.
  if (doors.size() <= 1) return;
  for (size_t i = 0; i < kLockedPerLevel; ++i) {
    InteractableObjects* door = doors[i].Get();
    if (!door) continue;
    // The drawn number is used directly as an index, so six locks need a draw from 0 to 5.
    const UnLockedOn lock = kLocks[static_cast<size_t>(world().random().Range(0, static_cast<int>(kLocks.size())))];
    door->unLockWith = lock;
    const auto& children = door->gameObject()->children();
    const int child = LockModelChild(lock);
    if (child >= 0 && static_cast<size_t>(child) < children.size()) children[static_cast<size_t>(child)]->SetActive(true);
  }
}

}  // namespace game
