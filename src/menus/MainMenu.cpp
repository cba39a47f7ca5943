/*
 * Turns main menu clicks into state changes, dialogues and opened pages. Awake wires the buttons
 * once, OnEnable refreshes music and button visibility on each showing, and Start runs the
 * first-showing checks a frame later. Buttons that lead to another screen call ChangeState with a
 * game state and a sound cue, while exit and privacy policy first ask through a Yes/No dialogue.
 * Button visibility and the daily reward check both depend on the screens that MenuManager holds.
 */
#include "menus/MainMenu.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "hud/MenuManager.h"
#include "menus/GraphicsQuality.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/DateTime.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/app/QuitRequest.h"
#include "platform/services/app/UrlOpener.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"

namespace game {

namespace {

void OpenPage(engine::World& world, const std::string& url, const char* what) {
  auto* opener = world.GetService<engine::UrlOpener>();
  // Both a missing address and a missing opener service end in a warning; the last argument serves
  // only to complete that message.
  if (url.empty() || !opener) {
    engine::Log::Warning("links", "no address to open for ", what);
    return;
  }
  opener->OpenUrl(url);
}

}  // namespace

void MainMenu::Describe(engine::TypeBuilder<MainMenu>& t) {
  t.Field("playBtn", &MainMenu::playBtn)
      .Field("spinWheelBtn", &MainMenu::spinWheelBtn)
      .Field("SettingsBtn", &MainMenu::SettingsBtn)
      .Field("StoreBtn", &MainMenu::StoreBtn)
      .Field("dailyRewardBtn", &MainMenu::dailyRewardBtn)
      .Field("getFreeCoinBtn", &MainMenu::getFreeCoinBtn)
      .Field("privacyPolicyBtn", &MainMenu::privacyPolicyBtn)
      .Field("exitBtn", &MainMenu::exitBtn)
      .Field("rateUsBtn", &MainMenu::rateUsBtn)
      .Field("buttonsPanel", &MainMenu::buttonsPanel)
      .Field("NoInternetPanel", &MainMenu::NoInternetPanel)
      .Field("ProcessingReview", &MainMenu::ProcessingReview)
      .Operation("RateUs", &MainMenu::RateUs)
      .Operation("DisableNetPanel", &MainMenu::DisableNetPanel);
}

GameManager* MainMenu::Manager() { return GameManager::Instance(world()); }

void MainMenu::Awake() {
  // Buttons are wired when the screen is first shown: a tap can come in that same frame.
  auto wire = [this](engine::Ref<engine::Button>& button, void (MainMenu::*handler)()) {
    // A layout may leave any of these buttons unset; that one is skipped and the rest still work.
    if (button) button->onClick.Subscribe(this, handler);
  };
  wire(playBtn, &MainMenu::PlayClicked);
  wire(spinWheelBtn, &MainMenu::SpinWheelClicked);
  wire(SettingsBtn, &MainMenu::SettingsClicked);
  wire(StoreBtn, &MainMenu::StoreClicked);
  wire(dailyRewardBtn, &MainMenu::DailyRewardClicked);
  wire(getFreeCoinBtn, &MainMenu::GetFreeCoinsClicked);
  wire(exitBtn, &MainMenu::ExitClicked);
  wire(rateUsBtn, &MainMenu::RateUs);
  wire(privacyPolicyBtn, &MainMenu::PrivacyPolicyClicked);
  // The renderer starts at the stored quality (the settings screen changes it later).
  ApplyQuality(world(), static_cast<Quality>(UserPrefs::quality));
}

void MainMenu::ShowReachableButtons() {
  // A button whose screen the canvas does not have would leave the player on an empty screen.
  MenuManager* router = MenuManager::Instance(world());
  // Pairs each button with the router field for its target screen, by pointer so that the
  // references are not copied. Rate, privacy policy and exit are not in the table because they
  // open no menu screen, so their visibility is left as it is.
  const std::pair<engine::Ref<engine::Button>*, engine::Ref<engine::GameObject>*> screens[] = {
      {&playBtn, &router->levelSelectionObj},   {&spinWheelBtn, &router->spinWheelObj},
      {&SettingsBtn, &router->settingsObj},     {&StoreBtn, &router->storeObj},
      {&dailyRewardBtn, &router->dailyRewardObj}, {&getFreeCoinBtn, &router->getFreeCoinsObj}};
  for (const auto& [button, screen] : screens)
    if (*button) (*button)->gameObject()->SetActive(static_cast<bool>(*screen));
}

void MainMenu::OnEnable() {
  SoundManager* sound = SoundManager::Instance(world());
  // Starts the music only when its emitter is off and the stored setting is 1. An emitter that is
  // already enabled is left alone, so coming back to the menu does not restart the track.
  if (engine::AudioEmitter* music = sound->Emitter(SoundEmitter::mainMenuMusic); music && !music->enabled() &&
                                                                                  UserPrefs::music == 1) {
    music->SetEnabled(true);
    music->Play();
  }
  Manager()->ChangeState(SoundState::EnergyWarningOff);
  // Runs on each showing, so a screen reference that has changed since the last one is taken into
  // account.
  ShowReachableButtons();
}

void MainMenu::Start() { StartCoroutine(FirstShown()); }

engine::Routine MainMenu::FirstShown() {
  co_await engine::NextFrame();
  auto* prefs = UserPrefs::store();
  // Without a preference store there is no recorded answer, which counts the same as a stored 0:
  // the dialogue is shown. The routine does not stop here, so the daily reward check below runs in
  // the same showing.
  if (!prefs || prefs->GetInt(AdsManager::kConsentKey, 0) == 0) AdsManager::Instance(world())->ShowConsetDialoug();
  // A difference of exactly 0 seconds already counts as due; 1 second does not.
  if (engine::SecondsBetween(world().clock().LocalNow(), UserPrefs::dailyRewardTimeDifference) <= 0) {
    // Without a daily reward screen the state would leave the player on an empty screen.
    if (MenuManager::Instance(world())->dailyRewardObj)
      Manager()->ChangeState(GameState::DailyReward, SoundState::ButtonClicked);
    else
      engine::Log::Debug("ui", "the daily reward is due but there is no daily reward screen");
  }
}

// These six handlers differ only in the state and cue they pass. A new one also needs its button
// wired in Awake and its screen listed in ShowReachableButtons.
void MainMenu::PlayClicked() { Manager()->ChangeState(GameState::LevelSelection, SoundState::PlayClicked); }
void MainMenu::SpinWheelClicked() { Manager()->ChangeState(GameState::SpinWheel, SoundState::SpinWheelTab); }
void MainMenu::SettingsClicked() { Manager()->ChangeState(GameState::Settings, SoundState::SettingTab); }
void MainMenu::StoreClicked() { Manager()->ChangeState(GameState::Bundles, SoundState::StoreTab); }
void MainMenu::DailyRewardClicked() { Manager()->ChangeState(GameState::DailyReward, SoundState::RewardButton); }
void MainMenu::GetFreeCoinsClicked() { Manager()->ChangeState(GameState::GetFreeCoins, SoundState::RewardButton); }

void MainMenu::ExitClicked() {
  GameManager* manager = Manager();
  // The overload with only a SoundState plays the cue and leaves the menu as the current screen
  // under the dialogue.
  manager->ChangeState(SoundState::ButtonClicked);
  Note* note = manager->CreateDialogue(nullptr, "Exit", "Are You Sure, You Want To Exit?",
                                       {Note::ButtonType::Yes, Note::ButtonType::No});
  if (!note) return;
  if (note->exit) note->exit->gameObject()->SetActive(true);
  // The click comes later, when the menu may be gone, so the handler holds a reference and checks
  // it rather than capturing this. Only Yes gets a handler here; No has no action of the menu's
  // own.
  note->YesClickEvent.Subscribe([self = engine::Ref<MainMenu>(this)] {
    MainMenu* menu = self.Get();
    if (!menu) return;
    if (auto* quit = menu->world().GetService<engine::QuitRequest>())
      quit->Quit();
    else
      engine::Log::Warning("app", "nothing to quit the application with");
  });
}

void MainMenu::PrivacyPolicyClicked() {
  GameManager* manager = Manager();
  manager->ChangeState(SoundState::ButtonClicked);
  Note* note = manager->CreateDialogue(nullptr, "Info",
                                       "This will redirect you to the Privacy Policy link. Do you want to continue?",
                                       {Note::ButtonType::Yes, Note::ButtonType::No});
  if (!note) return;
  // Hides the dialogue's exit button, where the exit question shows it, so the choice is left to
  // Yes and No.
  if (note->exit) note->exit->gameObject()->SetActive(false);
  note->YesClickEvent.Subscribe([self = engine::Ref<MainMenu>(this)] {
    if (MainMenu* menu = self.Get())
      OpenPage(menu->world(), AdsManager::Instance(menu->world())->PrivacyPolicy(), "the privacy policy");
  });
}

// Opens the page directly, with no dialogue and no sound cue; an empty link ends in OpenPage's
// warning.
void MainMenu::RateUs() { OpenPage(world(), UserPrefs::appLink, "the store page"); }

void MainMenu::DisableNetPanel() {
  // Either panel may be unset, and each is hidden independently of the other.
  if (NoInternetPanel) NoInternetPanel->SetActive(false);
  if (ProcessingReview) ProcessingReview->SetActive(false);
}

}  // namespace game
