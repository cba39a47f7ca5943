#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The house's vending machine: its button asks for a rewarded video, and a watched video makes
/// it hand out one random item, named after its kind, at `objectSpawn`.
class VendingMachine : public engine::Component {
 public:
  VendingMachine() = default;
  VendingMachine(const VendingMachine&) = default;
  /// Leaves the process-wide reward event also when freed without being destroyed in play.
  ~VendingMachine() override;

  static void Describe(engine::TypeBuilder<VendingMachine>& t);

  /// The button was pressed: wait for the reward of a rewarded video.
  void ChecKItem();

  /// Where the dispensed item is placed.
  engine::Ref<engine::Transform> objectSpawn;
  /// The display objects, each named after an item kind.
  std::vector<engine::Ref<engine::GameObject>> Items;
  /// From the button press until the item is dispensed.
  bool isVending = false;

  static constexpr double kDispenseDelay = 3;

 private:
  void HandleRewardedAdShown();
  engine::Routine Dispense();
  void SelectItem();
};

}  // namespace game
