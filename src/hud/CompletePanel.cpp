/*
 * Runs the panel of a won level from its showing to the player's choice. OnEnable works out the
 * coins won, reports the win and fits the buttons to the level; the coins stay in coinsWon, where
 * a rewarded advertisement may double them, until Next, Restart or Home credits them. Each of
 * these ways out hides the panel and sends ResumeState to match the PauseState sent on showing.
 * The advertisement event is listened to only while the panel is enabled.
 */
#include "hud/CompletePanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

// CurrentLevel is read at the moment of the call, so a caller that changes it first reports the
// new level.
void LevelEvent(engine::World& world, AnalyticsManager::Consts event) {
  AnalyticsManager::Instance(world)->CustomEvent(
      event, {{std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}}});
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void CompletePanel::Describe(engine::TypeBuilder<CompletePanel>& t) {
  t.Field("nextBtn", &CompletePanel::nextBtn)
      .Field("restartBtn", &CompletePanel::restartBtn)
      .Field("homeBtn", &CompletePanel::homeBtn)
      .Field("watchAdToDoubleBtn", &CompletePanel::watchAdToDoubleBtn)
      .Field("coinObj", &CompletePanel::coinObj)
      .Field("coinsLbl", &CompletePanel::coinsLbl)
      .Field("tLabel", &CompletePanel::tLabel);
}

void CompletePanel::Awake() {
  if (nextBtn) nextBtn->onClick.Subscribe(this, &CompletePanel::NextClicked);
  if (restartBtn) restartBtn->onClick.Subscribe(this, &CompletePanel::RestartClicked);
  if (homeBtn) homeBtn->onClick.Subscribe(this, &CompletePanel::HomeClicked);
  if (watchAdToDoubleBtn) watchAdToDoubleBtn->onClick.Subscribe(this, &CompletePanel::DoubleClicked);
}

void CompletePanel::OnEnable() {
  if (auto* clips = GetComponent<engine::ClipPlayer>()) clips->PlayQueued("NewLevelCompleNextBtn");
  // OnReward hides this button, so a later showing has to bring it back; the tutorial check below
  // may hide it again.
  SetShown(watchAdToDoubleBtn, true);
  LevelManager* levels = LevelManager::Instance(world());
  const int32_t level = UserPrefs::player.CurrentLevel;
  const LevelBO* info = levels->GetLevel(level);
  // A level without data is worth 0 coins. Assigning here also discards a doubled amount from an
  // earlier showing.
  coinsWon = info ? info->rewardCoins : 0;
  if (coinsLbl) coinsLbl->text = std::to_string(coinsWon);
  AnalyticsManager* analytics = AnalyticsManager::Instance(world());
  analytics->CustomEvent(AnalyticsManager::Consts::Level_Completed,
                         {{std::string(AnalyticsManager::ParameterLevelEnd), " Level Completed: " + std::to_string(level)}});
  if (level == 2) analytics->CustomEvent(AnalyticsManager::Consts::Level_2_Completed);
  UserPrefs::IsLevelUp();
  AdsManager::OnRewardedAdShown().Subscribe(this, &CompletePanel::OnReward);
  GameManager::Instance(world())->ChangeState(SoundState::PauseState);
  // Levels count from 0: with 10 levels, level 9 is the last, 9 + 1 equals the list size and the
  // Next button is hidden.
  SetShown(nextBtn, level + 1 != static_cast<int32_t>(levels->levels.size()));
  // Level 0 is the tutorial: it shows tLabel in place of the coins and offers no doubling.
  const bool tutorial = level == 0;
  SetShown(watchAdToDoubleBtn, !tutorial);
  if (coinObj) coinObj->SetActive(!tutorial);
  if (coinsLbl) coinsLbl->gameObject()->SetActive(!tutorial);
  if (tLabel) tLabel->gameObject()->SetActive(tutorial);
}

// Pairs with the subscription in OnEnable; without it each showing would add another listener and
// one advertisement could double the coins repeatedly.
void CompletePanel::OnDisable() { AdsManager::OnRewardedAdShown().Unsubscribe(this, &CompletePanel::OnReward); }

void CompletePanel::NextClicked() {
  // Raised before Restart, which starts play on whatever CurrentLevel holds and sends its
  // Level_Restart event with that number. The coins are unaffected, as coinsWon was fixed when the
  // panel opened.
  UserPrefs::player.CurrentLevel += 1;
  Restart();
  GameManager::Instance(world())->ChangeState(SoundState::ResumeState);
}

void CompletePanel::RestartClicked() {
  Restart();
  GameManager::Instance(world())->ChangeState(SoundState::ResumeState);
}

// Credits the coins just as Restart does, but goes to the main menu and sends no Level_Restart
// event.
void CompletePanel::HomeClicked() {
  UserPrefs::UpdateCoins(coinsWon, false, false);
  GameManager* manager = GameManager::Instance(world());
  manager->ChangeState(GameState::MainMenu, SoundState::ButtonClicked);
  gameObject()->SetActive(false);
  manager->ChangeState(SoundState::ResumeState);
}

void CompletePanel::DoubleClicked() {
  // Set before the advertisement screen opens, so that the reward finds the request already
  // marked.
  isDouble = true;
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

// Shared by Next and Restart. The coins are credited first, and the panel is hidden before the
// GamePlay state begins.
void CompletePanel::Restart() {
  UserPrefs::UpdateCoins(coinsWon, false, false);
  LevelEvent(world(), AnalyticsManager::Consts::Level_Restart);
  GameManager* manager = GameManager::Instance(world());
  manager->ChangeState(GameState::None, SoundState::ButtonClicked);
  gameObject()->SetActive(false);
  manager->ChangeState(GameState::GamePlay);
}

void CompletePanel::OnReward() {
  // The rewarded-advertisement event is shared, so a reward that was not asked for by this panel's
  // button is ignored. Clearing the flag makes one tap count once.
  if (!isDouble) return;
  isDouble = false;
  SetShown(watchAdToDoubleBtn, false);
  // 50 coins become 100. Only the pending amount and its label change; the balance follows when
  // the panel is left.
  coinsWon *= 2;
  if (coinsLbl) coinsLbl->text = std::to_string(coinsWon);
  LevelEvent(world(), AnalyticsManager::Consts::Double_Reward);
}

}  // namespace game
