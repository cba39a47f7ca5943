/*
 * Runs a prize wheel whose result is drawn before the wheel moves. A free spin or a completed
 * rewarded ad leads to TurnWheel, which picks the sector and sets the target angle; Update then
 * eases the wheel there and calls GiveAwardByAngle to show the prize. Nothing is credited until
 * the next tap, when Turn sees the claim object active and calls ClaimButtonClicked. chosenSector_
 * carries the prize through these steps, and _isStarted marks a spin in progress.
 */
#include "economy/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

// It must stay a multiple of 360, so that reducing the final angle gives the sector's own angle
// again.
constexpr float kFullTurns = 1800;  // five turns before the chosen sector

// These helpers skip an unset reference, so a layout may leave parts out.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

void PlayClip(const engine::Ref<engine::GameObject>& object, bool play) {
  auto* clip = object ? object->GetComponent<engine::ClipPlayer>() : nullptr;
  if (!clip) return;
  if (play)
    clip->Play();
  else
    clip->Stop();
}

/// The eased share of the turn after `x` of its time: fast at first, slowing to rest.
float Ease(double x) {
  // The curve gives 0 at 0, 0.5 at 0.5 and 1 at 1, and is flat at both ends.
  const double s = x * x * x * (x * (6 * x - 15) + 10);
  return static_cast<float>(std::clamp(s, 0.0, 1.0));
}

}  // namespace

// Copies the references and pictures but not the state of a spin: members left out here, such as
// _isStarted and chosenSector_, take their own initial values. A new reference member has to be
// added to this list to survive a copy.
SpinWheel::SpinWheel(const SpinWheel& other)
    : Component(other),
      _sectorsAngles(other._sectorsAngles),
      TurnButton(other.TurnButton),
      ClaimButtonPopup(other.ClaimButtonPopup),
      backBtn(other.backBtn),
      coinsBtn(other.coinsBtn),
      Circle(other.Circle),
      watchVideImgObj(other.watchVideImgObj),
      rewardedBtnImg1(other.rewardedBtnImg1),
      rewardedBtnImg2(other.rewardedBtnImg2),
      spinAgainBtnObject(other.spinAgainBtnObject),
      spinNowObj(other.spinNowObj),
      spinClaimObj(other.spinClaimObj),
      circleCollider(other.circleCollider),
      InitialTextLbl(other.InitialTextLbl),
      btnText(other.btnText),
      rewardedLbl1(other.rewardedLbl1),
      rewardedLbl2(other.rewardedLbl2),
      rewardedLbl3(other.rewardedLbl3),
      rewardedImg(other.rewardedImg),
      Hint(other.Hint),
      Coin(other.Coin),
      Screwdriver(other.Screwdriver),
      Energy(other.Energy),
      PipeRanch(other.PipeRanch),
      Hammer(other.Hammer),
      FireCracker(other.FireCracker) {}

// Operations are registered by name besides the fields. Start binds no button to StartWheel, so
// this entry is what makes it reachable by name.
void SpinWheel::Describe(engine::TypeBuilder<SpinWheel>& t) {
  t.Field("TurnButton", &SpinWheel::TurnButton)
      .Field("ClaimButtonPopup", &SpinWheel::ClaimButtonPopup)
      .Field("backBtn", &SpinWheel::backBtn)
      .Field("coinsBtn", &SpinWheel::coinsBtn)
      .Field("Circle", &SpinWheel::Circle)
      .Field("watchVideImgObj", &SpinWheel::watchVideImgObj)
      .Field("rewardedBtnImg1", &SpinWheel::rewardedBtnImg1)
      .Field("rewardedBtnImg2", &SpinWheel::rewardedBtnImg2)
      .Field("spinAgainBtnObject", &SpinWheel::spinAgainBtnObject)
      .Field("spinNowObj", &SpinWheel::spinNowObj)
      .Field("spinClaimObj", &SpinWheel::spinClaimObj)
      .Field("circleCollider", &SpinWheel::circleCollider)
      .Field("InitialTextLbl", &SpinWheel::InitialTextLbl)
      .Field("btnText", &SpinWheel::btnText)
      .Field("rewardedLbl1", &SpinWheel::rewardedLbl1)
      .Field("rewardedLbl2", &SpinWheel::rewardedLbl2)
      .Field("rewardedLbl3", &SpinWheel::rewardedLbl3)
      .Field("rewardedImg", &SpinWheel::rewardedImg)
      .Field("Hint", &SpinWheel::Hint)
      .Field("Coin", &SpinWheel::Coin)
      .Field("Screwdriver", &SpinWheel::Screwdriver)
      .Field("Energy", &SpinWheel::Energy)
      .Field("PipeRanch", &SpinWheel::PipeRanch)
      .Field("Hammer", &SpinWheel::Hammer)
      .Field("FireCracker", &SpinWheel::FireCracker)
      .Operation("TurnButtonClicked", &SpinWheel::TurnButtonClicked)
      .Operation("StartWheel", &SpinWheel::StartWheel)
      .Operation("TurnWheel", &SpinWheel::TurnWheel);
}

void SpinWheel::Start() {
  if (TurnButton) TurnButton->onClick.Subscribe(this, &SpinWheel::TurnButtonClicked);
  // Both buttons share one handler, because Turn decides from the current state whether a tap
  // claims, asks for an ad or spins.
  if (ClaimButtonPopup) ClaimButtonPopup->onClick.Subscribe(this, &SpinWheel::TurnButtonClicked);
  if (backBtn) backBtn->onClick.Subscribe(this, &SpinWheel::BackClicked);
}

void SpinWheel::OnEnable() {
  UpdateRewardedLabel(false);
  const auto angle = static_cast<float>(world().random().Range(0, 360));
  SetWheelAngle(angle);
  // The next spin eases from _startAngle, so it must equal the angle just shown or the wheel would
  // jump on its first frame.
  _startAngle = angle;
  AdsManager::OnRewardedAdShown().Subscribe(this, &SpinWheel::OnRewardedAdShown);
}

// An ad completed while this screen is disabled therefore does not turn the wheel.
void SpinWheel::OnDisable() { AdsManager::OnRewardedAdShown().Unsubscribe(this, &SpinWheel::OnRewardedAdShown); }

// True lays out the prize view, false the view that waits for a spin. The free-spin test comes
// last because it overrides the claim and spin-again objects set above it.
void SpinWheel::UpdateRewardedLabel(bool isImg) {
  if (rewardedImg) rewardedImg->gameObject()->SetActive(isImg);
  SetActive(watchVideImgObj, false);
  SetActive(rewardedBtnImg1, !isImg);
  SetActive(rewardedBtnImg2, isImg);
  SetActive(spinAgainBtnObject, !isImg);
  SetActive(spinClaimObj, isImg);
  SetActive(spinNowObj, false);
  if (UserPrefs::player.isFreeSpin) {
    SetActive(spinClaimObj, false);
    SetActive(spinAgainBtnObject, false);
    SetActive(spinNowObj, true);
    if (InitialTextLbl) InitialTextLbl->text = "SPIN THE WHEEL TO GET REWARD!";
  } else {
    SetActive(watchVideImgObj, true);
    if (InitialTextLbl) InitialTextLbl->text = "WATCH REWARDED AD AND GET FREE SPIN!";
  }
}

void SpinWheel::TurnButtonClicked() { Turn(false); }
void SpinWheel::StartWheel() { Turn(true); }

void SpinWheel::Turn(bool fromWheel) {
  GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
  // The claim comes before the free-spin test: after a free spin isFreeSpin is already false, and
  // the tap would otherwise ask for an ad instead of crediting the prize.
  if (spinClaimObj && spinClaimObj->activeSelf()) {
    ClaimButtonClicked();
    return;
  }
  if (!UserPrefs::player.isFreeSpin) {
    // No spin starts here; OnRewardedAdShown starts it once the ad has been watched.
    AdsManager::Instance(world())->ShowRewardedInitialScreen();
    return;
  }
  // The free spin is used up and saved before the wheel moves, so leaving during the turn does not
  // bring it back.
  UserPrefs::player.isFreeSpin = false;
  UserPrefs::SavePlayerData();
  SetSpinButtons(false);
  Attention(false);
  if (fromWheel && circleCollider) {
    PlayClip(circleCollider, true);
    // The tap area stops taking taps once it has started the free spin.
    if (auto* area = circleCollider->GetComponent<engine::Button>()) area->interactable = false;
  }
  TurnWheel();
}

// Starts the spin earned by an ad. It leaves isFreeSpin alone, since that flag only covers the
// free spin.
void SpinWheel::OnRewardedAdShown() {
  UpdateRewardedLabel(false);
  SetSpinButtons(false);
  Attention(false);
  AdsManager::Instance(world())->EventLogs("Spin Wheel through Ad");
  AnalyticsManager::Instance(world())->CustomEvent(AnalyticsManager::Consts::Spin_Wheel_Ad,
                                                   {{std::string(AnalyticsManager::ParameterAdImpression), std::string(" ")}});
  TurnWheel();
}

// Locked for the length of a spin: another tap on the turn button could otherwise draw a new
// sector in mid-turn. GiveAwardByAngle unlocks them again.
void SpinWheel::SetSpinButtons(bool interactable) {
  SetInteractable(TurnButton, interactable);
  SetInteractable(backBtn, interactable);
  SetInteractable(coinsBtn, interactable);
}

void SpinWheel::Attention(bool play) {
  PlayClip(spinNowObj, play);
  PlayClip(spinAgainBtnObject, play);
}

void SpinWheel::TurnWheel() {
  _currentLerpRotationTime = 0;
  _sectorsAngles = {0, 45, 90, 135, 180, 225, 270, 315};
  chosenSector_ = world().random().Range(0, kSectors);
  // Sector 3 gives 135 + 1800 = 1935 degrees, which is five turns and a rest at 135.
  _finalAngle = _sectorsAngles[static_cast<size_t>(chosenSector_)] + kFullTurns;
  _isStarted = true;
  GameManager::Instance(world())->ChangeState(SoundState::SpinWheelActive);
}

void SpinWheel::Update() {
  if (!_isStarted) return;
  _currentLerpRotationTime += world().time().deltaTime();
  if (_currentLerpRotationTime >= kSpinSeconds) {
    // A long frame can overshoot the time, so the last step uses the exact final angle instead of
    // the curve.
    _currentLerpRotationTime = kSpinSeconds;
    // The resting angle becomes the start of the next spin, so 1935 is kept as 135.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    // Cleared before the award, so that the prize is given once and BackClicked answers again.
    _isStarted = false;
    SetWheelAngle(_finalAngle);
    GiveAwardByAngle();
    return;
  }
  const float s = Ease(_currentLerpRotationTime / kSpinSeconds);
  // From 90 to 1935, half the time gives 90 + 1845 * 0.5 = 1012.5, which SetWheelAngle reduces to
  // 292.5.
  SetWheelAngle(_startAngle + (_finalAngle - _startAngle) * s);
}

void SpinWheel::SetWheelAngle(float degrees) {
  if (Circle) Circle->transform()->SetLocalEulerAngles({0, 0, std::fmod(degrees, 360.0f)});
}

float SpinWheel::WheelAngle() const { return Circle ? Circle->transform()->localEulerAngles().z : 0; }

// The order of this table, of SectorPicture and of the cases in ClaimButtonClicked must agree:
// sector 1 reads "2 HINTS", shows Hint and credits 2 hints. A sector out of range, such as -1,
// gives an empty text.
std::string SpinWheel::SectorText(int sector) const {
  static const char* kTexts[kSectors] = {"25 COINS",         "2 HINTS",        "1 PIPE RANCH",  "1 HAMMER",
                                         "50 COINS",         "1 SLEEPING PILLS", "1 ENERGY DRINK", "1 SCREWDRIVER"};
  return sector >= 0 && sector < kSectors ? kTexts[sector] : std::string();
}

const std::string& SpinWheel::SectorPicture(int sector) const {
  // This table points at the object's own members, so unlike the texts it cannot be static. kNone
  // is static because a reference to it is returned.
  const std::string* pictures[kSectors] = {&Coin, &Hint, &PipeRanch, &Hammer, &Coin, &FireCracker, &Energy, &Screwdriver};
  static const std::string kNone;
  return sector >= 0 && sector < kSectors ? *pictures[sector] : kNone;
}

// The prize is the sector the spin was sent to, not one read back from the wheel: a read-back
// angle rounds to 360 near the top and would match no sector.
void SpinWheel::GiveAwardByAngle() {
  SetActive(rewardedBtnImg1, false);
  SetActive(rewardedBtnImg2, true);
  if (rewardedLbl1) rewardedLbl1->text = "Congratulations";
  if (rewardedLbl2) rewardedLbl2->text = "You Win";
  // The turn button has to work again here, since the tap that claims the prize goes through it.
  if (TurnButton) {
    TurnButton->interactable = true;
    TurnButton->gameObject()->SetActive(true);
  }
  Attention(true);
  SetInteractable(backBtn, true);
  SetInteractable(coinsBtn, true);
  if (chosenSector_ >= 0) {
    if (rewardedImg) rewardedImg->sprite = SectorPicture(chosenSector_);
    if (rewardedLbl3) rewardedLbl3->text = SectorText(chosenSector_);
  }
  // Called after the picture and text are set, so the prize view appears already filled. Without a
  // free spin left it also activates spinClaimObj, which turns the next tap into a claim.
  UpdateRewardedLabel(true);
}

void SpinWheel::ClaimButtonClicked() {
  switch (chosenSector_) {
    // The first flag is false for coins won here, while the store's BuyWithCoins passes true for
    // coins spent.
    case 0: UserPrefs::UpdateCoins(25, false, false); break;
    case 1: UserPrefs::UpdateHint(2, false, false); break;
    case 2: UserPrefs::UpdateData("PipeRanch", 1, false); break;
    case 3: UserPrefs::UpdateData("Hammer", 1, false); break;
    case 4: UserPrefs::UpdateCoins(50, false, false); break;
    case 5: UserPrefs::UpdateData("SleepingPills", 1, false); break;
    case 6: UserPrefs::UpdateEnergy(1, false, false); break;
    case 7: UserPrefs::UpdateData("ScrewdriverPlus", 1, false); break;
    default: break;
  }
  // One claim per spin: the prize is gone once taken.
  chosenSector_ = -1;
  // Hides the claim object, so the next tap goes on to the free-spin test instead of claiming
  // again.
  UpdateRewardedLabel(false);
}

void SpinWheel::BackClicked() {
  // Leaving is refused during a spin even if this is reached in some way other than the locked
  // button.
  if (_isStarted) return;
  GameManager::Instance(world())->ChangeState(GameState::MainMenu, SoundState::BackClicked);
}

}  // namespace game
