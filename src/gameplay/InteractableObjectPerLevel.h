#pragma once
#include <vector>

#include "platform/Describe.h"
#include "platform/Object.h"

namespace game {

class InteractableObjects;

/// The lockable doors of one level (an entry of DoorLockSystem's per-level list).
struct InteractableObjectPerLevel {
  static void Describe(engine::TypeBuilder<InteractableObjectPerLevel>& t) {
    t.Field("interactableObjects", &InteractableObjectPerLevel::interactableObjects);
  }

  std::vector<engine::Ref<InteractableObjects>> interactableObjects;
};

}  // namespace game
