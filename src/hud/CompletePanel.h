#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The panel of a won level: the level's coins (doubled by a rewarded advertisement), next level,
/// replay or home. The coins are credited when the panel is left.
class CompletePanel : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CompletePanel>& t);

  void NextClicked();
  void RestartClicked();
  void HomeClicked();
  void DoubleClicked();

  engine::Ref<engine::Button> nextBtn, restartBtn, homeBtn, watchAdToDoubleBtn;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::Text> coinsLbl, tLabel;
  int32_t coinsWon = 0;
  bool isDouble = false;

 protected:
  /// Wires the buttons, once, when the panel is first shown (a tap may come in that frame).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnReward();
  void Restart();
};

}  // namespace game
