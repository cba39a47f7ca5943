#pragma once
#include <vector>

#include "gameplay/InteractableObjectPerLevel.h"
#include "gameplay/InteractableObjects.h"
#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// Locks two doors of the current level at random each time it is enabled: each gets a key or a
/// tool drawn at random, and the matching lock model is shown on it.
class DoorLockSystem : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DoorLockSystem>& t);

  /// Indexed by level number.
  std::vector<InteractableObjectPerLevel> interactableObjects;

  /// The child of a locked object that shows its lock: 1 red key, 2 green key, 0 blue key,
  /// 3 the tools; -1 for a lock without a model.
  static int LockModelChild(UnLockedOn lock);

 protected:
  void OnEnable() override;
};

}  // namespace game
