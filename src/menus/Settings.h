#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "audio/ISettingsPanel.h"
#include "core/Quality.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace engine

namespace game {

/// The settings screen: five tabbed panels (controls, scientist difficulty, graphics quality,
/// sound and music, others). Every choice is stored at once in the profile's settings record; the
/// menu room's camera follows the panel shown.
class Settings : public engine::Component, public ISettingsPanel {
 public:
#define GAME_SETTING_PANEL_VALUES(X) X(None, 0) X(Controls, 1) X(Scientist, 2) X(Graphics, 3) X(Sound, 4) X(Others, 5)
  ENGINE_NESTED_ENUM(SettingPanel, int32_t, GAME_SETTING_PANEL_VALUES)

  static void Describe(engine::TypeBuilder<Settings>& t);

  void SetPanel(SettingPanel setPanel, bool playSound);
  SettingPanel GetSettingPanel() const { return currentPanel; }
  SettingPanel GetSettingPanelState() const { return currentPanel; }
  std::string_view CurrentPanelName() const override { return engine::EnumName(currentPanel); }

  /// Stores the difficulty; 0, 0.5 and 1 also show their button active.
  void SetScientistDifficulty(float difficulty);
  void SetQuality(Quality quality);
  void SoundPressed();
  void MusicPressed();
  void SoundButtonClicked(bool isOn, bool playSound);
  void MusicButtonClicked(bool isOn, bool playSound);
  void PrivacyClicked();

  SettingPanel currentPanel = SettingPanel::None;
  SettingPanel previousPanel = SettingPanel::None;
  std::vector<engine::Ref<engine::GameObject>> controls, scientist, graphics, soundMusic, others;
  engine::Ref<engine::Button> controlsBtn, scientistBtn, graphicsBtn, soundBtn, otherBtn, closeBtn;
  engine::Ref<engine::GameObject> controlObj, scientistObj, graphicsObj, musicObj, otherObj;
  std::vector<std::string> activeScientist, inActiveScientist;  // pictures: friendly, tough, troublesome
  engine::Ref<engine::Button> friendlyBtn, toughBtn, troublesomeBtn;
  std::vector<std::string> activeGraphics, inActiveGraphics;  // pictures: low, medium, high
  engine::Ref<engine::Button> lowBtn, medBtn, highBtn;
  engine::Ref<engine::Button> musicBtn;
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Button> inGameSoundBtn;
  engine::Ref<engine::Toggle> inGameSoundToggle;
  engine::Ref<engine::Button> privacyBtn;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Tab {
    std::vector<engine::Ref<engine::GameObject>>* looks;
    engine::Ref<engine::GameObject>* content;
  };
  Tab TabOf(SettingPanel panel);
  void ShowQuality();
  void OnSoundToggle(bool isOn);
  void OnMusicToggle(bool isOn);
  void EnableMenuMusic();
};

}  // namespace game
