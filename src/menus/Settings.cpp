/*
 * Runs a tabbed settings screen in which a choice is written to UserPrefs and the controls are
 * then updated to match. Awake only wires buttons and toggles; OnEnable brings the controls in
 * line with the stored values without playing a cue. Tabs go through SetPanel, which tracks the
 * current and previous panel and swaps the looks of the two. Sound and music each have a button
 * and a toggle that end in one shared method, which moves the toggle silently so that no second
 * change event comes back.
 */
#include "menus/Settings.h"

#include <array>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "menus/GraphicsQuality.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/services/app/UrlOpener.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "services/AdsManager.h"

namespace game {

namespace {

// Unset references are skipped, so a layout can leave out parts of the screen.
void Show(engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void ShowLook(std::vector<engine::Ref<engine::GameObject>>& looks, size_t index, bool on) {
  // A tab may list fewer than two looks; an index past the end changes nothing.
  if (index < looks.size()) Show(looks[index], on);
}

// The button's picture from one of two lists, by the button's index in them.
void Picture(engine::Button* button, const std::vector<std::string>& pictures, size_t index) {
  // A list that is too short leaves the current picture in place: with two entries, index 2 is
  // ignored.
  if (!button || index >= pictures.size()) return;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->sprite = pictures[index];
}

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

}  // namespace

void Settings::Describe(engine::TypeBuilder<Settings>& t) {
  t.Field("currentPanel", &Settings::currentPanel)
      .Field("previousPanel", &Settings::previousPanel)
      .Field("controls", &Settings::controls)
      .Field("scientist", &Settings::scientist)
      .Field("graphics", &Settings::graphics)
      .Field("soundMusic", &Settings::soundMusic)
      .Field("others", &Settings::others)
      .Field("controlsBtn", &Settings::controlsBtn)
      .Field("scientistBtn", &Settings::scientistBtn)
      .Field("graphicsBtn", &Settings::graphicsBtn)
      .Field("soundBtn", &Settings::soundBtn)
      .Field("otherBtn", &Settings::otherBtn)
      .Field("closeBtn", &Settings::closeBtn)
      .Field("controlObj", &Settings::controlObj)
      .Field("scientistObj", &Settings::scientistObj)
      .Field("graphicsObj", &Settings::graphicsObj)
      .Field("musicObj", &Settings::musicObj)
      .Field("otherObj", &Settings::otherObj)
      .Field("activeScientist", &Settings::activeScientist)
      .Field("inActiveScientist", &Settings::inActiveScientist)
      .Field("friendlyBtn", &Settings::friendlyBtn)
      .Field("toughBtn", &Settings::toughBtn)
      .Field("troublesomeBtn", &Settings::troublesomeBtn)
      .Field("activeGraphics", &Settings::activeGraphics)
      .Field("inActiveGraphics", &Settings::inActiveGraphics)
      .Field("lowBtn", &Settings::lowBtn)
      .Field("medBtn", &Settings::medBtn)
      .Field("highBtn", &Settings::highBtn)
      .Field("musicBtn", &Settings::musicBtn)
      .Field("musicToggle", &Settings::musicToggle)
      .Field("inGameSoundBtn", &Settings::inGameSoundBtn)
      .Field("inGameSoundToggle", &Settings::inGameSoundToggle)
      .Field("privacyBtn", &Settings::privacyBtn)
      .Operation("SoundPressed", &Settings::SoundPressed)
      .Operation("MusicPressed", &Settings::MusicPressed);
}

void Settings::Awake() {
  auto tab = [this](engine::Ref<engine::Button>& button, SettingPanel panel) {
    // The panel is captured by value because the lambda outlives this call. Passing true makes a
    // click audible, unlike the silent SetPanel in OnEnable.
    if (button) button->onClick.Subscribe([this, panel] { SetPanel(panel, true); });
  };
  tab(controlsBtn, SettingPanel::Controls);
  tab(scientistBtn, SettingPanel::Scientist);
  tab(graphicsBtn, SettingPanel::Graphics);
  tab(soundBtn, SettingPanel::Sound);
  tab(otherBtn, SettingPanel::Others);
  auto difficulty = [this](engine::Ref<engine::Button>& button, float value, SoundState cue) {
    if (button) button->onClick.Subscribe([this, value, cue] {
        // The value is stored and the pictures are updated before the cue; each difficulty has its
        // own cue, while the quality buttons share the plain click.
        SetScientistDifficulty(value);
        Cue(world(), cue);
      });
  };
  difficulty(friendlyBtn, 0, SoundState::DifficultyEasyMode);
  difficulty(toughBtn, 0.5f, SoundState::DifficultyMedMode);
  difficulty(troublesomeBtn, 1, SoundState::DifficultyMode);
  auto quality = [this](engine::Ref<engine::Button>& button, Quality value) {
    if (button) button->onClick.Subscribe([this, value] {
        Cue(world(), SoundState::ButtonClicked);
        SetQuality(value);
      });
  };
  quality(highBtn, Quality::High);
  quality(medBtn, Quality::Med);
  quality(lowBtn, Quality::Low);
  if (inGameSoundBtn) inGameSoundBtn->onClick.Subscribe(this, &Settings::SoundPressed);
  if (musicBtn) musicBtn->onClick.Subscribe(this, &Settings::MusicPressed);
  // The button and the toggle are separate inputs: a button press flips the toggle's state, a
  // toggle change reports its new one.
  if (inGameSoundToggle) inGameSoundToggle->onValueChanged.Subscribe(this, &Settings::OnSoundToggle);
  if (musicToggle) musicToggle->onValueChanged.Subscribe(this, &Settings::OnMusicToggle);
  if (closeBtn) closeBtn->onClick.Subscribe([this] {
      GameManager::Instance(world())->ChangeState(GameState::MainMenu, SoundState::BackClicked);
    });
  if (privacyBtn) privacyBtn->onClick.Subscribe(this, &Settings::PrivacyClicked);
}

void Settings::OnEnable() {
  // Opens on the controls tab at each showing. After a visit that ended on Sound, previousPanel
  // becomes Sound and its content is hidden; if Controls is still current, the call returns at
  // once.
  SetPanel(SettingPanel::Controls, false);
  // Goes through the setter for the sake of the pictures, which also stores back the value just
  // read.
  SetScientistDifficulty(UserPrefs::scientistDifficulty);
  ShowQuality();
  // Set without notifying, since a change event would run OnSoundToggle, play a click and store
  // the setting again.
  if (inGameSoundToggle) inGameSoundToggle->SetIsOnWithoutNotify(UserPrefs::sound != 0);
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(UserPrefs::music != 0);
}

// Gives pointers into this component's own fields, so a Tab is meant for immediate use. None has
// no tab and yields two nulls, which callers detect by testing looks.
Settings::Tab Settings::TabOf(SettingPanel panel) {
  switch (panel) {
    case SettingPanel::Controls: return {&controls, &controlObj};
    case SettingPanel::Scientist: return {&scientist, &scientistObj};
    case SettingPanel::Graphics: return {&graphics, &graphicsObj};
    case SettingPanel::Sound: return {&soundMusic, &musicObj};
    case SettingPanel::Others: return {&others, &otherObj};
    case SettingPanel::None: break;
  }
  return {nullptr, nullptr};
}

void Settings::SetPanel(SettingPanel setPanel, bool playSound) {
  // Pressing the tab already shown plays no cue and, more importantly, keeps previousPanel;
  // without this test both fields would name the same panel and the second block below would hide
  // what the first had shown.
  if (setPanel == currentPanel) return;
  if (playSound) Cue(world(), SoundState::ButtonClicked);
  previousPanel = currentPanel;
  currentPanel = setPanel;
  if (Tab shown = TabOf(currentPanel); shown.looks) {
    // Look 0 is the unselected appearance and look 1 the selected one, so they are always switched
    // as a pair.
    ShowLook(*shown.looks, 0, false);
    ShowLook(*shown.looks, 1, true);
    Show(*shown.content, true);
  }
  // On the first showing the previous panel is None, so there is nothing to hide.
  if (Tab hidden = TabOf(previousPanel); hidden.looks) {
    ShowLook(*hidden.looks, 1, false);
    ShowLook(*hidden.looks, 0, true);
    Show(*hidden.content, false);
  }
}

void Settings::SetScientistDifficulty(float difficulty) {
  UserPrefs::SetScientistDifficulty(difficulty);
  const std::array<std::pair<engine::Button*, float>, 3> buttons{
      {{friendlyBtn.Get(), 0.0f}, {toughBtn.Get(), 0.5f}, {troublesomeBtn.Get(), 1.0f}}};
  bool known = false;
  // Exact comparison works because 0, 0.5 and 1 have exact float representations. Another value,
  // such as 0.3, has been stored above but leaves the pictures as they were.
  for (const auto& [button, value] : buttons) known = known || value == difficulty;
  if (!known) return;
  // The position in the array is also the picture index. For 0.5, button 1 takes
  // activeScientist[1], while buttons 0 and 2 take inActiveScientist[0] and [2].
  for (size_t i = 0; i < buttons.size(); ++i)
    Picture(buttons[i].first, buttons[i].second == difficulty ? activeScientist : inActiveScientist, i);
}

void Settings::SetQuality(Quality quality) {
  // Must come before ShowQuality, which reads the stored value and not the argument.
  UserPrefs::SetQuality(quality);
  ApplyQuality(world(), quality);
  ShowQuality();
}

void Settings::ShowQuality() {
  // Picture lists run low, medium, high; the stored values run high 0, medium 1, low 2.
  const std::array<std::pair<engine::Button*, Quality>, 3> buttons{
      {{lowBtn.Get(), Quality::Low}, {medBtn.Get(), Quality::Med}, {highBtn.Get(), Quality::High}}};
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Button* button = buttons[i].first;
    if (!button) continue;
    // Compares by enum value, while i picks the picture. With 0 stored, only the high button
    // matches, at i = 2, and it gets activeGraphics[2].
    const bool stored = static_cast<int32_t>(buttons[i].second) == UserPrefs::quality;
    Picture(button, stored ? activeGraphics : inActiveGraphics, i);
    // The button's first child serves as its selection marker; a button without children has only
    // its picture changed.
    if (engine::Transform* marker = button->transform()->childCount() > 0 ? button->transform()->GetChild(0) : nullptr)
      marker->gameObject()->SetActive(stored);
  }
}

// A press asks for the opposite of what the toggle shows; a missing toggle counts as off.
void Settings::SoundPressed() { SoundButtonClicked(!(inGameSoundToggle && inGameSoundToggle->isOn()), true); }
void Settings::MusicPressed() { MusicButtonClicked(!(musicToggle && musicToggle->isOn()), true); }
void Settings::OnSoundToggle(bool isOn) { SoundButtonClicked(isOn, true); }
void Settings::OnMusicToggle(bool isOn) { MusicButtonClicked(isOn, true); }

void Settings::SoundButtonClicked(bool isOn, bool playSound) {
  // The flag governs storing as well as the cue: with false, only the toggle on screen moves.
  if (playSound) {
    Cue(world(), SoundState::ButtonClicked);
    UserPrefs::SetSoundOnOff(isOn);
  }
  if (inGameSoundToggle) inGameSoundToggle->SetIsOnWithoutNotify(isOn);
}

void Settings::MusicButtonClicked(bool isOn, bool playSound) {
  if (playSound) {
    Cue(world(), SoundState::ButtonClicked);
    UserPrefs::SetMusicOnOff(isOn);
  }
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(isOn);
  // Reads the stored setting, so it has to follow SetMusicOnOff above.
  EnableMenuMusic();
}

void Settings::EnableMenuMusic() {
  engine::AudioEmitter* music = SoundManager::Instance(world())->Emitter(SoundEmitter::mainMenuMusic);
  if (!music) return;
  const bool on = UserPrefs::music == 1;
  // When the emitter already matches the setting nothing is touched, so a repeated "on" does not
  // start the track again from Play.
  if (on == music->enabled()) return;
  music->SetEnabled(on);
  if (on) music->Play();
}

void Settings::PrivacyClicked() {
  GameManager* manager = GameManager::Instance(world());
  manager->ChangeState(SoundState::ButtonClicked);
  Note* note = manager->CreateDialogue(nullptr, "Info",
                                       "This will redirect you to the Privacy Policy link. Do you want to continue?",
                                       {Note::ButtonType::Yes, Note::ButtonType::No});
  if (!note) return;
  if (note->exit) note->exit->gameObject()->SetActive(false);
  // The answer arrives after this method has returned, so the handler checks a reference to the
  // screen before using it.
  note->YesClickEvent.Subscribe([self = engine::Ref<Settings>(this)] {
    Settings* settings = self.Get();
    if (!settings) return;
    auto* opener = settings->world().GetService<engine::UrlOpener>();
    const std::string& url = AdsManager::Instance(settings->world())->PrivacyPolicy();
    if (opener && !url.empty())
      opener->OpenUrl(url);
    else
      engine::Log::Warning("links", "no address to open for the privacy policy");
  });
}

}  // namespace game
