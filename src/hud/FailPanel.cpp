/*
 * Runs the panel of a lost level, from its opening animation to one of four ways out. Enabling it
 * plays the clips, cues the sounds, reports the failure and starts listening for rewarded ads;
 * disabling it stops the listening. The revive and skip buttons set a flag and may open an ad, and
 * OnReward later reads the flags to decide what was earned. Restart and skip meet in Restart,
 * which leaves the GamePlay state and enters it again, so the router unloads and reloads the
 * gameplay scene.
 */
#include "hud/FailPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

// Reads CurrentLevel at the moment of the call, so SkipLevel must send its Level_Skip event before
// it raises the number.
void LevelEvent(engine::World& world, AnalyticsManager::Consts event) {
  AnalyticsManager::Instance(world)->CustomEvent(
      event, {{std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}}});
}

void Log(engine::World& world, const std::string& text) { AdsManager::Instance(world)->EventLogs(text); }

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

}  // namespace

void FailPanel::Describe(engine::TypeBuilder<FailPanel>& t) {
  // HidePanel is registered under the same text that OnReward passes to Invoke; the two must
  // change together.
  t.Field("homeBtn", &FailPanel::homeBtn)
      .Field("restartBtn", &FailPanel::restartBtn)
      .Field("watchAdToSkipBtn", &FailPanel::watchAdToSkipBtn)
      .Field("ReviveBtn", &FailPanel::ReviveBtn)
      .Field("NoOfAds", &FailPanel::NoOfAds)
      .Operation("HidePanel", &FailPanel::HidePanel);
}

// Built from LevelCleared, not CurrentLevel: with LevelCleared 4 the key is AdsWatched4, whichever
// level is being played.
std::string FailPanel::SkipCounterKey() { return "AdsWatched" + std::to_string(UserPrefs::player.LevelCleared); }

void FailPanel::PlayFailPanelAnimation(bool enableReviveBtn) {
  // The clips show or hide the revive button; without them the button is set directly.
  if (ReviveBtn) ReviveBtn->gameObject()->SetActive(enableReviveBtn);
  auto* clips = GetComponent<engine::ClipPlayer>();
  if (!clips) return;
  clips->Play(enableReviveBtn ? "FailPnl" : "FailPnlWithoutRevive");
  clips->PlayQueued("FailPnlRestartBtn");
}

void FailPanel::Awake() {
  if (homeBtn) homeBtn->onClick.Subscribe(this, &FailPanel::HomeClicked);
  if (restartBtn) restartBtn->onClick.Subscribe(this, &FailPanel::RestartClicked);
  if (ReviveBtn) ReviveBtn->onClick.Subscribe(this, &FailPanel::ReviveClicked);
  if (watchAdToSkipBtn) watchAdToSkipBtn->onClick.Subscribe(this, &FailPanel::SkipClicked);
}

void FailPanel::OnEnable() {
  GameplayManager* level = GameplayManager::Live(world());
  EnemyAI* enemy = level && level->enemyCharacter ? level->enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr;
  if (enemy && enemy->enemyState != EnemyState::None) Cue(world(), SoundState::EnergyWarningOff);
  // An objective already completed rules out the revive; with no live level the button is offered.
  PlayFailPanelAnimation(!(level && level->objectiveComplete));
  Cue(world(), SoundState::LevelFailSound);
  Cue(world(), SoundState::FailSnapshot);
  Log(world(), "Level Failed: " + std::to_string(UserPrefs::player.CurrentLevel));
  LevelEvent(world(), AnalyticsManager::Consts::Level_Failed);
  AdsManager::OnRewardedAdShown().Subscribe(this, &FailPanel::OnReward);

  if (!watchAdToSkipBtn) return;
  engine::Transform* skip = watchAdToSkipBtn->transform();
  // With LevelCleared 5, level 3 counts as passed before and the button's children 0 and 3 are
  // hidden, while level 5 keeps them and shows the count. SkipClicked makes the same comparison to
  // choose between an ad and a direct skip, so the two must stay in step.
  const bool passedBefore = UserPrefs::player.CurrentLevel < UserPrefs::player.LevelCleared;
  for (int child : {0, 3})
    if (engine::Transform* c = skip->GetChild(child)) c->gameObject()->SetActive(!passedBefore);
  if (!passedBefore && NoOfAds) {
    engine::PreferenceStore* prefs = UserPrefs::store();
    NoOfAds->text = std::to_string(prefs ? prefs->GetInt(SkipCounterKey(), 0) : 0);
  }
}

// MenuManager pays the level reward from this same event, so a hidden panel must not stay
// subscribed.
void FailPanel::OnDisable() { AdsManager::OnRewardedAdShown().Unsubscribe(this, &FailPanel::OnReward); }

void FailPanel::HomeClicked() {
  GameManager::Instance(world())->ChangeState(GameState::MainMenu, SoundState::ButtonClicked);
  HidePanel();
  Cue(world(), SoundState::ResumeState);
}

void FailPanel::RestartClicked() {
  Restart();
  Log(world(), "Restart in Level: " + std::to_string(UserPrefs::player.CurrentLevel));
  Cue(world(), SoundState::ResumeState);
}

void FailPanel::ReviveClicked() {
  isRevive = true;
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void FailPanel::SkipClicked() {
  isSkip = true;
  if (UserPrefs::player.CurrentLevel >= UserPrefs::player.LevelCleared) {
    AdsManager::Instance(world())->ShowRewardedInitialScreen();
    return;
  }
  SkipLevel(false);
}

void FailPanel::SkipLevel(bool afterAds) {
  UserPrefs::IsLevelUp();
  Log(world(), "Skip Level: " + std::to_string(UserPrefs::player.CurrentLevel));
  LevelEvent(world(), AnalyticsManager::Consts::Level_Skip);
  if (afterAds)
    AnalyticsManager::Instance(world())->CustomEvent(
        AnalyticsManager::Consts::Level_Completed,
        {{std::string(AnalyticsManager::ParameterLevelEnd),
          " Level Completed: " + std::to_string(UserPrefs::player.CurrentLevel)}});
  isSkip = false;
  // The skipped number is kept for the test below, as CurrentLevel moves on before it.
  const int32_t skipped = UserPrefs::player.CurrentLevel;
  UserPrefs::player.CurrentLevel += 1;
  if (skipped >= UserPrefs::kLastLevel) {
    // There is no level after the last one: back to the menu.
    UserPrefs::player.CurrentLevel = UserPrefs::kLastLevel;
    GameManager::Instance(world())->ChangeState(GameState::MainMenu);
    HidePanel();
    return;
  }
  Restart();
}

void FailPanel::Restart() {
  GameManager* manager = GameManager::Instance(world());
  // Passing through None makes GamePlay the previous state, on which MenuManager unloads the
  // gameplay scene; the second change then loads it anew.
  manager->ChangeState(GameState::None, SoundState::ButtonClicked);
  LevelEvent(world(), AnalyticsManager::Consts::Level_Fail_Restart);
  HidePanel();
  manager->ChangeState(GameState::GamePlay);
}

void FailPanel::OnReward() {
  if (isSkip) {
    engine::PreferenceStore* prefs = UserPrefs::store();
    const std::string key = SkipCounterKey();
    // A stored 2 becomes 1 and the panel waits for another ad; a stored 1 becomes 0 and the level
    // is skipped. A missing entry reads as 0, gives -1 and skips at once.
    const int left = (prefs ? prefs->GetInt(key, 0) : 0) - 1;
    if (prefs) {
      prefs->SetInt(key, left);
      prefs->Save();
    }
    if (NoOfAds) NoOfAds->text = std::to_string(left);
    if (left <= 0) SkipLevel(true);
  }
  if (isRevive) {
    Log(world(), "Revive in Level: " + std::to_string(UserPrefs::player.CurrentLevel));
    LevelEvent(world(), AnalyticsManager::Consts::Level_Revive);
    isRevive = false;
    if (GameplayManager* level = GameplayManager::Live(world())) level->Respawn();
    Invoke("HidePanel", 0.1);
  }
}

void FailPanel::HidePanel() { gameObject()->SetActive(false); }

}  // namespace game
