#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class EnemyAI;
class UIManager;

/// The box trigger around the scientist: he hears the player entering it, and it tells when he
/// has reached a finished prank (tagged "LevelCompleted") or a failed one ("LevelFailed").
class EnemySensors : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EnemySensors>& t);

  /// Width and depth of the box for a difficulty setting: difficulty × 10 m within [10, 20].
  static float SensorWidthFor(float difficulty);

  engine::Ref<EnemyAI> enemyController;
  engine::Ref<engine::BoxCollider> sensorCollider;
  engine::Ref<UIManager> uiManager;

 protected:
  /// Sizes the box from the difficulty setting and takes the HUD from the level controller.
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 public:
  /// Once the prank is finished, whether he has reached it (every few steps).
  void FixedUpdate() override;

 private:
  void AdjustDifficulty();
  /// The prank check: reaching a collider tagged "LevelCompleted" or "LevelFailed" ends the level.
  void PrankCheck(const engine::GameObject& touched, bool entering);
  void EndLevel(bool completed);

  // The tagged colliders inside the box at the last check (an entry is one not there before).
  std::vector<engine::Ref<engine::Collider>> inside_;
  int step_ = 0;
};

}  // namespace game
