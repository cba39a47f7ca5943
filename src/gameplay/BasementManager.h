#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace game {

class ControlPanel;
class PlayerController;
class UIManager;

/// Moves the player between the basement and the house through the elevator, behind the
/// interaction controller's loading overlay.
class BasementManager : public engine::Component {
 public:
  /// The ground-floor elevator exit and the basement landing (world positions).
  static constexpr engine::Vec3 kHousePosition{-98.089645f, 3.6524067f, -240.02779f};
  static constexpr engine::Vec3 kBasementPosition{-93.590004f, -19.800913f, -239.9411f};

  static void Describe(engine::TypeBuilder<BasementManager>& t);

  /// Basement to house; at the tutorial's last step it also finishes the tutorial.
  void PlayerPositionChangeHouse();
  /// House to basement.
  void PlayerPositionBasement();

  engine::Ref<PlayerController> playerCharacter;
  engine::Ref<UIManager> uIManager;

 private:
  engine::Routine Transition(engine::Vec3 target, double moveAfter, bool hidePointerHand);
  PlayerController* Player();
  ControlPanel* Controls();
  void ShowOverlay(bool show);
};

}  // namespace game
