#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class EngeryBarManager;

/// The counters of the persistent main canvas: the coin and energy groups the screen router shows
/// and hides, the coin store button and the level's energy meter.
class CanvasMain : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CanvasMain>& t);

  /// Recomputes the anger meter from the levels cleared.
  void UpdateAngerMeter();

  static inline engine::Ref<CanvasMain> Instance;

  engine::Ref<engine::GameObject> coinsObj, energyObj, angermeterObj;
  engine::Ref<engine::Button> coinsBtn;
  engine::Ref<EngeryBarManager> timeManager;

 protected:
  void Start() override;
};

}  // namespace game
