#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class EngeryBarManager;

/// The counters of the persistent main canvas, in menus and in play: coins (with the coin store
/// button), energy drinks (with the energy button) or the countdown of an unlimited-energy
/// period in their place, the anger meter and the daily-reward countdown with its claim buttons.
/// The two countdowns run on the wall clock and are rewritten to the preference store every frame
/// while they lie ahead, so the stored moment is always current.
class CanvasMain : public engine::Component {
 public:
  CanvasMain() = default;
  CanvasMain(const CanvasMain&) = default;
  /// A world frees its objects without disabling them: the counter listeners go here as well.
  ~CanvasMain() override;

  static void Describe(engine::TypeBuilder<CanvasMain>& t);

  /// The next daily reward in 23:59:59.
  void SetRewardTimer();
  /// Unlimited energy for the next 15 minutes.
  void SetEnergyTimer();
  /// The anger meter from the levels cleared so far.
  void UpdateAngerMeter();
  void TurnOnAngerMeter(bool isOn);
  /// The energy warning animation of the counters: none is shown, so both do nothing.
  void PlayEnergyWarningAnim() {}
  void PlayEnergyWarningAnimOff() {}

  /// "Reward" while claimable, else "Reward\n" and the hours, minutes and seconds left.
  static std::string RewardText(double secondsLeft);
  /// "mm:ss" of a span.
  static std::string MinutesSeconds(double seconds);

  static inline engine::Ref<CanvasMain> Instance;

  engine::Ref<engine::GameObject> coinsObj, energyObj, angermeterObj;
  engine::Ref<engine::Text> coinsTxtMenu, coinsTxtGameplay;
  engine::Ref<engine::Text> energyLbl;
  engine::Ref<engine::Text> angerMeterLbl;
  engine::Ref<engine::Text> rewardLbl;
  engine::Ref<engine::Text> rewardScreenClaimLbl;
  engine::Ref<engine::Image> energyImg;
  engine::Ref<engine::Image> angerMeterImg, angerMeterIcon;
  engine::Ref<engine::Button> coinsBtn, energyBtn, rewardScreenClaimBtn;
  engine::Ref<engine::GameObject> rewardScreenClaimAdBtnObj, rewardScreenClaim2xBtnObj;
  engine::Ref<EngeryBarManager> timeManager;
  /// Face icons and bar pictures, calm to furious.
  std::vector<std::string> angerMeterImgs;
  std::vector<std::string> angerMeterBarImg;
  engine::Ref<engine::Text> energyUnlimitedLbl;
  /// An unlimited-energy period is running.
  bool isEnergy = false;

  /// Every frame: the two wall-clock countdowns.
  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CoinsClicked();
  void EnergyClicked();
  void OnEnergyChanged();
  void OnCoinsChanged();
  void ShowReward(double secondsLeft);
  void ShowUnlimitedEnergy(double secondsLeft);
};

}  // namespace game
