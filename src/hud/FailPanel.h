#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The panel of a lost level: revive on the spot or skip the level by rewarded advertisements,
/// restart, or go home.
class FailPanel : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FailPanel>& t);

  /// The opening clip with or without the revive button, then the restart button's clip.
  void PlayFailPanelAnimation(bool enableReviveBtn);

  void HomeClicked();
  void RestartClicked();
  void ReviveClicked();
  void SkipClicked();

  /// The preference key of the advertisements still needed to skip the newest level.
  static std::string SkipCounterKey();

  engine::Ref<engine::Button> homeBtn, restartBtn, watchAdToSkipBtn, ReviveBtn;
  engine::Ref<engine::Text> NoOfAds;
  bool isSkip = false;
  bool isRevive = false;

 protected:
  /// Wires the buttons, once, when the panel is first shown (a tap may come in that frame).
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnReward();
  void Restart();
  /// Records the skipped level as passed and moves on to the next one.
  void SkipLevel(bool afterAds);
  void HidePanel();
};

}  // namespace game
