// Opens the desktop game on a level and puts one of the level's panels up the way the game does
// (the router's screens), so a screenshot shows it as the player sees it:
//   build/panel_shots objective|pause|fail|complete|reward LEVEL [prankhouse options]
// e.g. xvfb-run -a -s "-screen 0 1920x1080x24" build/panel_shots fail 3 --windowed 1920x1080 \
//        --frames 400 --screenshot /tmp/fail.png --data-dir "$(mktemp -d)"
// The objective panel comes up by itself; the other panels once the level is being played.
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "desktop/audio/SdlMixerAudio.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: panel_shots objective|pause|fail|complete|reward LEVEL [prankhouse options]\n";
    return 2;
  }
  const std::string panel = argv[1];
  std::vector<std::string> args = {"--level", argv[2]};
  for (int i = 3; i < argc; ++i) args.emplace_back(argv[i]);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  if (panel == "objective") parsed.options.level.reset();
  app::Application application(parsed.options);
  app::PlatformBackends backends;
  backends.audio = std::make_unique<engine::SdlMixerAudio>();
  if (!application.Start(std::move(backends))) return 1;
  engine::World& world = application.world();
  if (panel == "objective") {
    // Level selection's start, without pressing play.
    world.frameEnded.Subscribe([&world, level = std::stoi(argv[2]), done = false]() mutable {
      auto* manager = world.FindObjectOfType<game::GameManager>();
      if (done || !manager || manager->GetCurrentGameState() != game::GameState::MainMenu) return;
      done = true;
      game::UserPrefs::player.CurrentLevel = level;
      manager->ChangeState(game::GameState::GamePlay);
    });
  } else {
    world.frameEnded.Subscribe([&world, panel, done = false]() mutable {
      game::GameplayManager* level = game::GameplayManager::Live(world);
      if (done || !level || !level->isGamePlaying) return;
      done = true;
      game::MenuManager* router = game::MenuManager::Instance(world);
      if (panel == "pause") router->PauseScreen();
      if (panel == "fail") router->FailScreen(true);
      if (panel == "complete" || panel == "reward") {
        // A level completed before: no reward screen over the complete panel.
        if (panel == "complete")
          if (engine::PreferenceStore* prefs = game::UserPrefs::store())
            prefs->SetInt("level_Outro_" + std::to_string(game::UserPrefs::player.CurrentLevel), 1);
        if (game::UIManager* hud = game::UIManager::Instance.Get()) hud->IsLevelCompleted(true);
      }
    });
  }
  app::DesktopRunner desktop(application);
  return desktop.Run();
}
