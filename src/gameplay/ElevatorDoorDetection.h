#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace game {

class BasementManager;

/// The elevator door's trigger in the basement: the first time the player walks in, the
/// basement manager takes him up to the house a few seconds later. It fires once per level.
class ElevatorDoorDetection : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ElevatorDoorDetection>& t);

  /// The detector has fired.
  bool isTrigger = false;
  engine::Ref<BasementManager> basementManager;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Ride();
};

}  // namespace game
