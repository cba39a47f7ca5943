/*
 * Keeps the counters of the main canvas in step with the player's data. Coin and energy labels
 * follow UserPrefs events, while the daily-reward and unlimited-energy countdowns are worked out
 * afresh in every Update from the wall clock and two target moments held in UserPrefs. Starting a
 * countdown moves its target moment and redraws at once; a negative remainder marks it as over.
 * The isEnergy flag set along the way is read through the static Instance by the energy meter,
 * which takes no steps while it is true.
 */
#include "hud/CanvasMain.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "hud/EngeryBarManager.h"
#include "hud/MenuManager.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// 86399 seconds, one short of a day. ClockOf wraps the hours at 24, so this shows as 23:59:59,
// while a full 86400 would show as 00:00:00.
constexpr double kRewardPeriodSeconds = 23 * 3600 + 59 * 60 + 59;
constexpr double kUnlimitedEnergySeconds = 15 * 60;

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

bool InPlay(engine::World& world) { return GameManager::Instance(world)->GetCurrentGameState() == GameState::GamePlay; }

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

/// The whole-second components of a span, as a clock shows them.
struct Clock {
  long long hours, minutes, seconds;
};
// Drops the fraction, so 59.9 seconds reads as 59, then splits the rest: 3725 seconds gives 1
// hour, 2 minutes and 5 seconds. The two countdowns sort out negative spans before they format
// one.
Clock ClockOf(double span) {
  const long long total = static_cast<long long>(std::trunc(span));
  return {(total / 3600) % 24, (total / 60) % 60, total % 60};
}

}  // namespace

void CanvasMain::Describe(engine::TypeBuilder<CanvasMain>& t) {
  t.Field("coinsObj", &CanvasMain::coinsObj)
      .Field("energyObj", &CanvasMain::energyObj)
      .Field("angermeterObj", &CanvasMain::angermeterObj)
      .Field("coinsTxtMenu", &CanvasMain::coinsTxtMenu)
      .Field("coinsTxtGameplay", &CanvasMain::coinsTxtGameplay)
      .Field("energyLbl", &CanvasMain::energyLbl)
      .Field("angerMeterLbl", &CanvasMain::angerMeterLbl)
      .Field("rewardLbl", &CanvasMain::rewardLbl)
      .Field("rewardScreenClaimLbl", &CanvasMain::rewardScreenClaimLbl)
      .Field("energyImg", &CanvasMain::energyImg)
      .Field("angerMeterImg", &CanvasMain::angerMeterImg)
      .Field("angerMeterIcon", &CanvasMain::angerMeterIcon)
      .Field("coinsBtn", &CanvasMain::coinsBtn)
      .Field("energyBtn", &CanvasMain::energyBtn)
      .Field("rewardScreenClaimBtn", &CanvasMain::rewardScreenClaimBtn)
      .Field("rewardScreenClaimAdBtnObj", &CanvasMain::rewardScreenClaimAdBtnObj)
      .Field("rewardScreenClaim2xBtnObj", &CanvasMain::rewardScreenClaim2xBtnObj)
      .Field("timeManager", &CanvasMain::timeManager)
      .Field("angerMeterImgs", &CanvasMain::angerMeterImgs)
      .Field("angerMeterBarImg", &CanvasMain::angerMeterBarImg)
      .Field("energyUnlimitedLbl", &CanvasMain::energyUnlimitedLbl)
      .Operation("SetRewardTimer", &CanvasMain::SetRewardTimer)
      .Operation("SetEnergyTimer", &CanvasMain::SetEnergyTimer)
      .Operation("UpdateAngerMeter", &CanvasMain::UpdateAngerMeter)
      .Operation("PlayEnergyWarningAnim", &CanvasMain::PlayEnergyWarningAnim)
      .Operation("PlayEnergyWarningAnimOff", &CanvasMain::PlayEnergyWarningAnimOff);
}

// The events are static and outlive this object, so a listener left behind would be called on a
// freed canvas.
CanvasMain::~CanvasMain() {
  UserPrefs::OnCoinStateChange.UnsubscribeAll(this);
  UserPrefs::OnEnergyStateChange.UnsubscribeAll(this);
}

void CanvasMain::OnEnable() {
  UserPrefs::OnEnergyStateChange.Subscribe(this, &CanvasMain::OnEnergyChanged);
  UserPrefs::OnCoinStateChange.Subscribe(this, &CanvasMain::OnCoinsChanged);
}

// Must name the same event and method pairs as OnEnable, or a canvas switched off and on again
// would be notified twice.
void CanvasMain::OnDisable() {
  UserPrefs::OnEnergyStateChange.Unsubscribe(this, &CanvasMain::OnEnergyChanged);
  UserPrefs::OnCoinStateChange.Unsubscribe(this, &CanvasMain::OnCoinsChanged);
}

void CanvasMain::OnDestroy() {
  // Cleared only while it still points here, so that the end of one canvas does not wipe out
  // another that has since registered itself in Start.
  if (Instance.Get() == this) Instance = nullptr;
}

void CanvasMain::Start() {
  Instance = this;
  if (coinsBtn) coinsBtn->onClick.Subscribe(this, &CanvasMain::CoinsClicked);
  if (energyBtn) energyBtn->onClick.Subscribe(this, &CanvasMain::EnergyClicked);
  // The events report changes only, so the labels take their first values straight from the player
  // data.
  if (energyLbl) energyLbl->text = std::to_string(UserPrefs::player.Energy);
  for (engine::Text* label : {coinsTxtMenu.Get(), coinsTxtGameplay.Get()})
    if (label) label->text = std::to_string(UserPrefs::player.Coins);
}

void CanvasMain::CoinsClicked() {
  Cue(world(), SoundState::ButtonClicked);
  if (InPlay(world())) {
    MenuManager::Instance(world())->CoinScreen();
    // With isGamePlaying off, the energy meter holds its remaining time while the store is open
    // over the level.
    if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
    Cue(world(), SoundState::PauseState);
  } else {
    GameManager::Instance(world())->ChangeState(GameState::Coins);
  }
}

// The meter decides whether the tap means a drink, a tutorial step or the store. It also cues the
// click sound, so none is cued here.
void CanvasMain::EnergyClicked() {
  if (EngeryBarManager* meter = timeManager.Get()) meter->UseEnergyDrink();
}

void CanvasMain::OnEnergyChanged() {
  if (energyLbl) energyLbl->text = std::to_string(UserPrefs::player.Energy);
  if (InPlay(world())) Cue(world(), SoundState::EnergyWarningOff);
}

void CanvasMain::OnCoinsChanged() {
  for (engine::Text* label : {coinsTxtMenu.Get(), coinsTxtGameplay.Get()})
    if (label) label->text = std::to_string(UserPrefs::player.Coins);
  // The event carries no amount, so during play this cue follows a gain of coins as well as a
  // purchase.
  if (InPlay(world())) Cue(world(), SoundState::CoinUsed);
}

void CanvasMain::Update() {
  const engine::LocalDateTime now = world().clock().LocalNow();
  if (engine::PreferenceStore* store = UserPrefs::store();
      store && !store->HasKey(UserPrefs::kDailyRewardTimeKey)) {
    // Without a stored reward time the target becomes the present moment, so a new player's first
    // reward does not have to be waited for.
    UserPrefs::dailyRewardTimeDifference = now;
    UserPrefs::DailyRewardTimer();
    store->Save();
  }
  // Positive while the reward lies ahead, negative once its moment has passed. Exactly zero still
  // counts as ahead: when the target was just set to now, this frame shows 00:00:00 and the reward
  // turns claimable once the clock has moved on.
  const double reward = engine::SecondsBetween(now, UserPrefs::dailyRewardTimeDifference);
  if (reward >= 0) UserPrefs::DailyRewardTimer();
  ShowReward(reward);

  const double unlimited = engine::SecondsBetween(now, UserPrefs::energyUnlimitedTimeDiffernce);
  if (unlimited >= 0) UserPrefs::EnergyUnilimitedTimer();
  ShowUnlimitedEnergy(unlimited);
}

// For 3725.8 seconds the text is "Reward", a line break and 01:02:05. The last fraction of a
// second shows 00:00:00 before the clock part disappears.
std::string CanvasMain::RewardText(double secondsLeft) {
  if (secondsLeft < 0) return "Reward";
  const Clock c = ClockOf(secondsLeft);
  char text[48];
  std::snprintf(text, sizeof text, "Reward\n%02lld:%02lld:%02lld", c.hours, c.minutes, c.seconds);
  return text;
}

// Hours are dropped: 900 seconds gives 15:00, but 3600 would give 00:00, so this suits spans under
// an hour.
std::string CanvasMain::MinutesSeconds(double seconds) {
  const Clock c = ClockOf(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", c.minutes, c.seconds);
  return text;
}

// The advertisement button shows during the wait and the 2x button once the reward is claimable,
// so exactly one of them is active after each call.
void CanvasMain::ShowReward(double secondsLeft) {
  const bool claimable = secondsLeft < 0;
  if (rewardLbl) rewardLbl->text = RewardText(secondsLeft);
  SetActive(rewardScreenClaimAdBtnObj.Get(), !claimable);
  SetActive(rewardScreenClaim2xBtnObj.Get(), claimable);
  if (rewardScreenClaimBtn) rewardScreenClaimBtn->interactable = claimable;
}

void CanvasMain::ShowUnlimitedEnergy(double secondsLeft) {
  if (secondsLeft < 0) {
    // Lowering the flag lets the energy meter step again from its next Update; the drink count
    // takes back the place of the countdown.
    isEnergy = false;
    if (energyLbl) SetActive(energyLbl->gameObject(), true);
    if (energyUnlimitedLbl) SetActive(energyUnlimitedLbl->gameObject(), false);
    return;
  }
  if (energyUnlimitedLbl) energyUnlimitedLbl->text = MinutesSeconds(secondsLeft);
  isEnergy = true;
  if (energyLbl) SetActive(energyLbl->gameObject(), false);
  if (energyUnlimitedLbl) SetActive(energyUnlimitedLbl->gameObject(), true);
}

// The target is only moved in memory here; the next Update finds it ahead and has it stored.
// Redrawing now disables the claim button in the same frame, without waiting for that Update.
void CanvasMain::SetRewardTimer() {
  const engine::LocalDateTime now = world().clock().LocalNow();
  UserPrefs::dailyRewardTimeDifference = engine::AddSeconds(now, kRewardPeriodSeconds);
  ShowReward(kRewardPeriodSeconds);
}

// The redraw raises isEnergy at once, so a meter reset that follows in the same frame already sees
// unlimited energy.
void CanvasMain::SetEnergyTimer() {
  const engine::LocalDateTime now = world().clock().LocalNow();
  UserPrefs::energyUnlimitedTimeDiffernce = engine::AddSeconds(now, kUnlimitedEnergySeconds);
  ShowUnlimitedEnergy(kUnlimitedEnergySeconds);
}

// The argument has no effect: the meter is redrawn for true and false alike.
void CanvasMain::TurnOnAngerMeter(bool /*isOn*/) { UpdateAngerMeter(); }

void CanvasMain::UpdateAngerMeter() {
  const LevelManager* levels = LevelManager::Instance(world());
  float sum = 0;
  // Bounded by both the cleared count and the level list, so a count beyond the list adds nothing
  // more.
  for (int i = 0; i < UserPrefs::player.LevelCleared && i < static_cast<int>(levels->levels.size()); ++i)
    sum += levels->levels[static_cast<size_t>(i)].angerMeter;
  // The levels' shares are percentages: cleared levels worth 20 and 30 give a sum of 50 and a fill
  // of 0.5, which selects picture 1.
  const float fill = sum / 100;
  if (angerMeterImg) angerMeterImg->SetFillAmount(fill);
  int picture = -1;
  if (fill >= 0 && fill < 0.45f)
    picture = 0;
  else if (fill >= 0.45f && fill < 0.75f)
    picture = 1;
  else if (fill >= 0.75f && fill <= 1)
    picture = 2;
  // A sum above 100 or below 0 falls in no band and leaves both pictures as they were, while the
  // label still prints the sum. Each list is checked on its own, so a short one leaves just its
  // own picture unchanged.
  if (picture >= 0) {
    const auto index = static_cast<size_t>(picture);
    if (angerMeterImg && index < angerMeterBarImg.size()) angerMeterImg->sprite = angerMeterBarImg[index];
    if (angerMeterIcon && index < angerMeterImgs.size()) angerMeterIcon->sprite = angerMeterImgs[index];
  }
  std::ostringstream label;
  // A stream prints 50 as "50" and 12.5 as "12.5", where std::to_string would add trailing zeros.
  label << sum << "%";
  if (angerMeterLbl) angerMeterLbl->text = label.str();
}

}  // namespace game
