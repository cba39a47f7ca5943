#pragma once
// The whole game booted to the main menu (tests/hud/GameRun.h), with what the menu tests read:
// the sound cues requested since the boot and the menu room's parts.
#include <algorithm>
#include <vector>

#include "../hud/GameRun.h"
#include "core/Note.h"
#include "core/SoundStateFwd.h"
#include "core/UserPrefs.h"
#include "menus/CameraSwitch.h"
#include "menus/LevelSelection.h"
#include "menus/MainMenu.h"
#include "menus/Settings.h"
#include "platform/DateTime.h"

namespace game::menus_testing {

class MenuRun : public hud_testing::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    if (HasFatalFailure()) return;
    // A returning player's menu: the daily reward, which the first showing opens when it is due,
    // is not due until a test makes it so.
    UserPrefs::dailyRewardTimeDifference = engine::AddSeconds(world().clock().LocalNow(), 3600);
    UserPrefs::DailyRewardTimer();
    // The event is the manager's own: while it is raised, the manager is there (also while the
    // world is torn down, when the application is no longer reachable).
    GameManager* manager = Manager();
    manager->OnSoundStateChange.Subscribe([this, manager] { cues.push_back(manager->GetCurrentSoundState()); });
  }

  /// A tap on a button that may be off the list's visible part: it is selected and clicked, with
  /// no frame run.
  void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name() << " is hidden";
    ASSERT_TRUE(button->IsInteractable()) << button->gameObject()->name() << " cannot be pressed";
    engine::EventSystem::Get(world()).SetSelectedGameObject(button->gameObject());
    button->Click();
  }
  size_t CuesOf(SoundState cue) const { return static_cast<size_t>(std::count(cues.begin(), cues.end(), cue)); }

  MainMenu* Menu() { return Router()->mainMenuObj->GetComponent<MainMenu>(); }
  LevelSelection* Levels() { return Router()->levelSelectionObj->GetComponent<LevelSelection>(); }
  Settings* SettingsScreen() { return Router()->settingsObj->GetComponent<Settings>(); }
  CameraSwitch* Rig() { return world().FindObjectOfType<CameraSwitch>(true); }
  /// The notes on the main canvas now.
  std::vector<Note*> Notes() {
    std::vector<Note*> open;
    for (Note* note : world().FindObjectsOfType<Note>())
      if (note->gameObject() != Router()->noteObj.Get()) open.push_back(note);
    return open;
  }

  std::vector<SoundState> cues;
};

}  // namespace game::menus_testing
