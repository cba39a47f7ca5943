/*
 * Gets a run into a chosen level across several frames. Update is a small state machine held in
 * step_: a call makes at most one move, and a call whose condition is not met leaves the step for
 * the next frame. Once Started, it does nothing more.
 */
#include "app/LevelLauncher.h"

#include "app/GameReport.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "hud/ObjectivePanel.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/Button.h"

namespace app {

void StartLevel(game::GameManager& manager, int level) {
  manager.ChangeState(game::SoundState::ButtonClicked);
  // The level number is set before the state change, so whatever GamePlay starts finds it in
  // place.
  game::UserPrefs::player.CurrentLevel = level;
  manager.ChangeState(game::GameState::GamePlay);
}

void LevelLauncher::Update() {
  switch (step_) {
    case Step::WaitMenu: {
      game::GameManager* manager = game_.gameManager();
      if (!manager || manager->GetCurrentGameState() != game::GameState::MainMenu) return;
      StartLevel(*manager, level_);
      engine::Log::Info("app", "starting level ", level_);
      step_ = pressPlay_ ? Step::WaitLevel : Step::Started;
      return;
    }
    case Step::WaitLevel: {
      // The objective panel's play button, once the player could press it.
      game::MenuManager* router = game::MenuManager::Registered(world_);
      engine::GameObject* panelObject = router ? router->objectiveObj.Get() : nullptr;
      auto* panel = panelObject ? panelObject->GetComponent<game::ObjectivePanel>() : nullptr;
      engine::Button* play = panel ? panel->playBtn.Get() : nullptr;
      // A non-null play means panelObject is non-null too, so the first test must stay first.
      if (!play || !panelObject->activeInHierarchy() || !play->gameObject()->activeInHierarchy() || !play->IsInteractable())
        return;
      play->Click();
      step_ = Step::Started;
      return;
    }
    case Step::Started: return;
  }
}

}  // namespace app
