#include "app/LevelLauncher.h"

#include "app/GameReport.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace app {

void LevelLauncher::Update() {
  switch (step_) {
    case Step::WaitMenu: {
      game::GameManager* manager = game_.gameManager();
      if (!manager || manager->GetCurrentGameState() != game::GameState::MainMenu) return;
      manager->ChangeState(game::SoundState::ButtonClicked);
      game::UserPrefs::player.CurrentLevel = level_;
      manager->ChangeState(game::GameState::GamePlay);
      engine::Log::Info("app", "starting level ", level_);
      step_ = Step::WaitLevel;
      return;
    }
    case Step::WaitLevel: {
      game::GameplayManager* level = game::GameplayManager::Live(world_);
      if (!level || !level->currentLevelObject || level->isStarted) return;
      level->StartGame();
      step_ = Step::Started;
      return;
    }
    case Step::Started: return;
  }
}

}  // namespace app
