#pragma once
#include <array>
#include <string>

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

/// The prize wheel: eight sectors; a new profile's first spin is free, every other one is paid
/// by a rewarded ad. A spin turns five times and more for six seconds, easing out onto a sector
/// chosen at random; the turn button then claims the prize shown.
class SpinWheel : public engine::Component {
 public:
  static constexpr double kSpinSeconds = 6;
  static constexpr int kSectors = 8;

  static void Describe(engine::TypeBuilder<SpinWheel>& t);

  SpinWheel() = default;
  /// A copy (of a template) keeps the content and starts at rest.
  SpinWheel(const SpinWheel& other);

  /// The turn button: claims a prize that waits, else spins (free once, then by ad).
  void TurnButtonClicked();
  /// The wheel's own tap area: the same, and it plays its clip and stops taking taps.
  void StartWheel();
  /// Starts a spin onto a sector chosen at random.
  void TurnWheel();
  void ClaimButtonClicked();
  void BackClicked();
  /// The button and pop-up look: with `isImg` a prize waits to be claimed.
  void UpdateRewardedLabel(bool isImg);

  /// The sector the current spin lands on (0 to 7) until its prize is claimed; -1 otherwise.
  int chosenSector() const { return chosenSector_; }
  /// The wheel's z angle now, in degrees.
  float WheelAngle() const;

  bool _isStarted = false;
  std::array<float, kSectors> _sectorsAngles{0, 45, 90, 135, 180, 225, 270, 315};
  float _finalAngle = 0;
  float _startAngle = 0;
  double _currentLerpRotationTime = 0;

  engine::Ref<engine::Button> TurnButton, ClaimButtonPopup, backBtn, coinsBtn;
  engine::Ref<engine::GameObject> Circle;
  engine::Ref<engine::GameObject> watchVideImgObj, rewardedBtnImg1, rewardedBtnImg2, spinAgainBtnObject, spinNowObj,
      spinClaimObj;
  engine::Ref<engine::GameObject> circleCollider;
  engine::Ref<engine::Text> InitialTextLbl, btnText, rewardedLbl1, rewardedLbl2, rewardedLbl3;
  engine::Ref<engine::Image> rewardedImg;
  std::string Hint, Coin, Screwdriver, Energy, PipeRanch, Hammer, FireCracker;

  void Update() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Turn(bool fromWheel);
  void OnRewardedAdShown();
  void SetSpinButtons(bool interactable);
  void Attention(bool play);
  void SetWheelAngle(float degrees);
  void GiveAwardByAngle();
  /// The pop-up text and picture of a sector.
  std::string SectorText(int sector) const;
  const std::string& SectorPicture(int sector) const;

  int chosenSector_ = -1;
};

}  // namespace game
