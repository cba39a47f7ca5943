#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class GameManager;

/// The main menu screen over the menu room: play, spin wheel, settings, store, daily reward, free
/// coins, rate, privacy policy and exit. On its first showing it asks for the terms when they were
/// never answered and opens the daily reward when a claim is due.
class MainMenu : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MainMenu>& t);

  void PlayClicked();
  void SpinWheelClicked();
  void SettingsClicked();
  void StoreClicked();
  void DailyRewardClicked();
  void GetFreeCoinsClicked();
  void ExitClicked();
  void PrivacyPolicyClicked();
  void RateUs();
  void DisableNetPanel();

  engine::Ref<engine::Button> playBtn, spinWheelBtn, SettingsBtn, StoreBtn, dailyRewardBtn, getFreeCoinBtn,
      privacyPolicyBtn, exitBtn, rateUsBtn;
  engine::Ref<engine::Transform> buttonsPanel;
  engine::Ref<engine::GameObject> NoInternetPanel, ProcessingReview;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  /// The first-start checks wait one frame: a direct start (--level) has left the menu by then,
  /// and hiding the screen ends the routine, so nothing of it lands over the level.
  engine::Routine FirstShown();
  /// Only the buttons whose screens the router has are shown.
  void ShowReachableButtons();
  GameManager* Manager();
};

}  // namespace game
