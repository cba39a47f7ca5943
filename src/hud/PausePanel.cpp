/*
 * Stops a level while the panel is shown and lets it go again through one of three buttons.
 * OnEnable clears isGamePlaying and writes the objective; Update then presses the time scale to 0
 * on each frame. Each button handler therefore sets the scale to 1 and hides the panel in the same
 * call, or Update would stop time again.
 */
#include "hud/PausePanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "gameplay/GameplayManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

void LevelEvent(engine::World& world, AnalyticsManager::Consts event) {
  AnalyticsManager::Instance(world)->CustomEvent(
      event, {{std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}}});
}

}  // namespace

void PausePanel::Describe(engine::TypeBuilder<PausePanel>& t) {
  t.Field("resumeBtn", &PausePanel::resumeBtn)
      .Field("restartBtn", &PausePanel::restartBtn)
      .Field("homeBtn", &PausePanel::homeBtn)
      .Field("lvlObjText", &PausePanel::lvlObjText);
}

void PausePanel::Awake() {
  if (resumeBtn) resumeBtn->onClick.Subscribe(this, &PausePanel::ResumeClicked);
  if (restartBtn) restartBtn->onClick.Subscribe(this, &PausePanel::RestartClicked);
  if (homeBtn) homeBtn->onClick.Subscribe(this, &PausePanel::HomeClicked);
}

void PausePanel::OnEnable() {
  // ResumeClicked is the one handler here that sets this flag again.
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
  ShowObjective();
}

void PausePanel::ShowObjective() {
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel);
  if (lvlObjText && level) lvlObjText->text = level->levelObjective;
}

// Whatever else sets the time scale while the panel is up, the level stays held.
void PausePanel::Update() { world().time().SetTimeScale(0); }

void PausePanel::ResumeClicked() {
  // Closes the enemy camera inset, so play goes on without it.
  if (UIManager* hud = UIManager::Instance.Get()) hud->CameraResume();
  world().time().SetTimeScale(1);
  gameObject()->SetActive(false);
  GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
  // Without a live level the panel still closes and time runs.
  if (GameplayManager* level = GameplayManager::Live(world())) {
    level->isGamePlaying = true;
    level->ResumeGame();
  }
}

void PausePanel::RestartClicked() {
  world().time().SetTimeScale(1);
  GameManager* manager = GameManager::Instance(world());
  manager->ChangeState(GameState::None, SoundState::ButtonClicked);
  // Sent between the two state changes, before the level is entered again.
  LevelEvent(world(), AnalyticsManager::Consts::Level_Pause_Restart);
  gameObject()->SetActive(false);
  manager->ChangeState(GameState::GamePlay, SoundState::AriIdle);
  manager->ChangeState(SoundState::ResumeState);
}

void PausePanel::HomeClicked() {
  world().time().SetTimeScale(1);
  // Read and sent before the change to MainMenu, so the event carries the level being left.
  LevelEvent(world(), AnalyticsManager::Consts::Level_Pause_Home);
  GameManager* manager = GameManager::Instance(world());
  manager->ChangeState(GameState::MainMenu, SoundState::ButtonClicked);
  gameObject()->SetActive(false);
  manager->ChangeState(SoundState::ResumeState);
}

}  // namespace game
