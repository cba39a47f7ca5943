/*
 * Routes the game between its screens, and inside a level between videos and panels. A game state
 * change shows the new screen, hides the old one and may start a scene load or unload, which
 * Update then watches to take the loading indicator down. In a level, PlayLevelVideo starts a
 * video or goes straight on, and AfterVideo picks the next step from the shared flags
 * isFirstLaunch and isGameStarted. Completing a level may lead to a reward screen, whose claim
 * waits for the rewarded ad event. Awake must run before OnEnable, which subscribes to what Awake
 * found.
 */
#include "hud/MenuManager.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "economy/InventoryStore.h"
#include "economy/Store.h"
#include "gameplay/GameplayManager.h"
#include "hud/CanvasMain.h"
#include "hud/FailPanel.h"
#include "core/Note.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/video/StreamingAssets.h"
#include "platform/services/video/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace game {

namespace {

// These five states share the one store screen. The list must match the store cases in
// OnGameStateChangeHandler, or moving between two panels would hide the store.
bool IsStoreState(GameState state) {
  return state == GameState::Tools || state == GameState::Hint || state == GameState::Coins ||
         state == GameState::Energy || state == GameState::Bundles;
}

// Accepts an unset reference, so callers need not check for screens that are not wired.
void Hide(engine::Ref<engine::GameObject>& screen) {
  if (screen) screen->SetActive(false);
}

}  // namespace

void MenuManager::Describe(engine::TypeBuilder<MenuManager>& t) {
  // EnableCloseButton is registered under the text that LevelRewardScreen gives to Invoke; keep
  // both the same.
  t.Field("mainCanvas", &MenuManager::mainCanvas)
      .Field("mainMenuObj", &MenuManager::mainMenuObj)
      .Field("levelSelectionObj", &MenuManager::levelSelectionObj)
      .Field("spinWheelObj", &MenuManager::spinWheelObj)
      .Field("settingsObj", &MenuManager::settingsObj)
      .Field("storeObj", &MenuManager::storeObj)
      .Field("dailyRewardObj", &MenuManager::dailyRewardObj)
      .Field("getFreeCoinsObj", &MenuManager::getFreeCoinsObj)
      .Field("noteObj", &MenuManager::noteObj)
      .Field("pauseObj", &MenuManager::pauseObj)
      .Field("failObj", &MenuManager::failObj)
      .Field("completedObj", &MenuManager::completedObj)
      .Field("objectiveObj", &MenuManager::objectiveObj)
      .Field("inventoryObj", &MenuManager::inventoryObj)
      .Field("cinematicPlayerObj", &MenuManager::cinematicPlayerObj)
      .Field("loading", &MenuManager::loading)
      .Field("AdLoad", &MenuManager::AdLoad)
      .Field("level5RewardObj", &MenuManager::level5RewardObj)
      .Field("closeBtn", &MenuManager::closeBtn)
      .Field("claimBtn", &MenuManager::claimBtn)
      .Field("rewardsImages", &MenuManager::rewardsImages)
      .Field("rewardObjImage", &MenuManager::rewardObjImage)
      .Field("itemQuantity", &MenuManager::itemQuantity)
      .Operation("PauseScreen", &MenuManager::PauseScreen)
      .Operation("ObjectiveScreen", &MenuManager::ObjectiveScreen)
      .Operation("CompleteScreen", &MenuManager::CompleteScreen)
      .Operation("LevelRewardScreen", &MenuManager::LevelRewardScreen)
      .Operation("CoinScreen", &MenuManager::CoinScreen)
      .Operation("HintScreen", &MenuManager::HintScreen)
      .Operation("EnergyScreen", &MenuManager::EnergyScreen)
      .Operation("SkipVideo", &MenuManager::SkipVideo)
      .Operation("IsFirstLaunch", &MenuManager::IsFirstLaunch)
      .Operation("ActiveDailyRewardPanel", &MenuManager::ActiveDailyRewardPanel)
      .Operation("ActiveFreeCoinsPanel", &MenuManager::ActiveFreeCoinsPanel)
      .Operation("AdLoadMethod", &MenuManager::AdLoadMethod)
      .Operation("AdLoadMethodOff", &MenuManager::AdLoadMethodOff)
      .Operation("CloseBtn", &MenuManager::CloseBtn)
      .Operation("EnableCloseButton", &MenuManager::EnableCloseButton);
}

void MenuManager::Awake() {
  world().scenes().DontDestroyOnLoad(gameObject());
  gameManager = GameManager::Instance(world());
  // The counters are a child of the main canvas.
  if (mainCanvas) canvasMain = mainCanvas->GetComponentInChildren<CanvasMain>(true);
  // Copied from the canvas just found, so the order matters; without a canvas the meter stays
  // unset.
  if (canvasMain) timeManager = canvasMain->timeManager;
  if (cinematicPlayerObj) {
    videoPlayer = cinematicPlayerObj->GetComponentInChildren<engine::VideoPlayer>(true);
    // The button is looked up by its object name under the overlay. Renaming that object leaves
    // the video without a skip button.
    if (engine::Transform* skip = cinematicPlayerObj->transform()->Find("SkipButton")) videSkipButton = skip->gameObject();
  }
  // The overlay's skip button ends the video; it lives and dies with the router's canvas.
  if (videSkipButton)
    if (auto* skip = videSkipButton->GetComponent<engine::Button>()) skip->onClick.Subscribe(this, &MenuManager::SkipVideo);
}

void MenuManager::OnEnable() {
  if (gameManager) gameManager->OnGameStateChange.Subscribe(this, &MenuManager::OnGameStateChangeHandler);
  if (videoPlayer) {
    videoPlayer->loopPointReached.Subscribe(this, &MenuManager::OnVideoEnded);
    videoPlayer->prepareCompleted.Subscribe(this, &MenuManager::OnVideoPrepared);
  }
}

void MenuManager::OnDisable() {
  if (gameManager) gameManager->OnGameStateChange.Unsubscribe(this, &MenuManager::OnGameStateChangeHandler);
  if (videoPlayer) {
    videoPlayer->loopPointReached.Unsubscribe(this, &MenuManager::OnVideoEnded);
    videoPlayer->prepareCompleted.Unsubscribe(this, &MenuManager::OnVideoPrepared);
  }
  // ClaimBtn makes this subscription, not OnEnable. Clearing the flag together with it lets a
  // later claim subscribe again.
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &MenuManager::OnRewardClaimed);
  isClaimButtonReward = false;
}

// Adds a history entry on every call, even for a screen that is already visible.
void MenuManager::ShowScreen(engine::Ref<engine::GameObject>& screen) {
  if (!screen) return;
  screen->SetActive(true);
  screensShown_.push_back(screen->name());
}

void MenuManager::ShowStore(Store::StorePanel panel) {
  if (!storeObj) return;
  // Changing panels in an open store must not add another entry to the screen history.
  if (!storeObj->activeInHierarchy()) ShowScreen(storeObj);
  if (auto* store = storeObj->GetComponent<Store>()) store->SetPanel(panel, true);
}

// Works in two passes: the first switch shows what the current state needs, the second hides what
// the previous state left. From MainMenu to GamePlay, the first starts loading the gameplay scene
// and the second hides the menu.
void MenuManager::OnGameStateChangeHandler() {
  if (!gameManager) return;
  // Raised for every change, even one without scene work; Update lowers it again when no operation
  // is pending.
  if (loading) loading->SetActive(true);
  if (canvasMain && canvasMain->coinsBtn) canvasMain->coinsBtn->interactable = true;
  const GameState current = gameManager->GetCurrentGameState();
  const GameState previous = gameManager->GetPreviousGameState();

  switch (current) {
    case GameState::MainMenu:
      if (mainCanvas && !mainCanvas->activeInHierarchy()) mainCanvas->SetActive(true);
      ShowScreen(mainMenuObj);
      TurnCoinsActive(true);
      if (canvasMain) canvasMain->UpdateAngerMeter();
      TurnEnergyActive(false);
      break;
    case GameState::SpinWheel: ShowScreen(spinWheelObj); break;
    case GameState::Settings: ShowScreen(settingsObj); break;
    case GameState::LevelSelection: ShowScreen(levelSelectionObj); break;
    case GameState::DailyReward: ShowScreen(dailyRewardObj); break;
    case GameState::GetFreeCoins: ShowScreen(getFreeCoinsObj); break;
    // The main menu's store button (Bundles) opens on the tools.
    case GameState::Tools:
    case GameState::Bundles: ShowStore(Store::StorePanel::Tools); break;
    case GameState::Hint: ShowStore(Store::StorePanel::Hint); break;
    case GameState::Coins: ShowStore(Store::StorePanel::Coins); break;
    case GameState::Energy: ShowStore(Store::StorePanel::Energy); break;
    case GameState::GamePlay:
      // Additive loading keeps the menu scene beside the gameplay scene. The operation goes into
      // temp, where Update waits for it.
      temp = world().scenes().LoadSceneAsync(kGamePlayScene, engine::LoadSceneMode::Additive);
      break;
    case GameState::None:
    case GameState::Shop:
      engine::Log::Debug("ui", "Current Game State Not Found : ", engine::EnumName(current));
      break;
  }
  switch (previous) {
    case GameState::MainMenu: Hide(mainMenuObj); break;
    case GameState::SpinWheel: Hide(spinWheelObj); break;
    case GameState::Settings: Hide(settingsObj); break;
    case GameState::LevelSelection: Hide(levelSelectionObj); break;
    case GameState::DailyReward: Hide(dailyRewardObj); break;
    case GameState::GetFreeCoins: Hide(getFreeCoinsObj); break;
    case GameState::Tools:
    case GameState::Hint:
    case GameState::Coins:
    case GameState::Energy:
    case GameState::Bundles:
      // Moving between the store's panels keeps the store open.
      if (!IsStoreState(current) && current != previous) Hide(storeObj);
      break;
    // In a restart the load that follows replaces this operation in temp, so Update then follows
    // the load.
    case GameState::GamePlay: temp = world().scenes().UnloadSceneAsync(kGamePlayScene); break;
    case GameState::None:
    case GameState::Shop:
      engine::Log::Debug("ui", "Previous Game State Not Found : ", engine::EnumName(previous));
      break;
  }
}

void MenuManager::Update() {
  if (!temp) {
    // No scene work is pending, so an indicator raised by a plain screen change comes down here.
    if (loading && loading->activeSelf()) loading->SetActive(false);
    return;
  }
  if (!temp->isDone()) return;
  if (loading) loading->SetActive(false);
  // Runs once per finished operation, when an unloaded scene no longer holds its assets; resetting
  // temp prevents a repeat on the next frame.
  world().assets().ReleaseUnused();
  temp.reset();
}

// --- Level videos ---------------------------------------------------------------------------

void MenuManager::PlayLevelVideo(bool isIntro) {
  // A level missing from the catalogue leaves the file name empty, which takes the path without a
  // video further down.
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel);
  engine::PreferenceStore* prefs = UserPrefs::store();
  const std::string number = std::to_string(UserPrefs::player.CurrentLevel);
  std::string file;
  if (isIntro) {
    // This marks the video as an intro: AfterVideo opens the objective when the flag is false and
    // the complete screen when it is true.
    UserPrefs::isGameStarted = false;
    if (level) file = level->levelIntro;
    const std::string key = "level_intro_" + number;
    // Read before the entry is written, so the flag tells of earlier runs. On level 3 the first
    // call finds no level_intro_3, leaves isPowerUpSkip false and stores 1; the next call sets it
    // to true.
    const int seen = prefs ? prefs->GetInt(key, 0) : 0;
    if (gameManager) gameManager->ChangeState(SoundState::MainMusicOff);
    isPowerUpSkip = seen != 0;
    if (!seen && prefs) prefs->SetInt(key, 1);
  } else {
    if (level) file = level->levelOutro;
    const std::string key = "level_Outro_" + number;
    const int seen = prefs ? prefs->GetInt(key, 0) : 0;
    // CompleteScreen reads this flag to decide on the reward. The key's spelling, capital O
    // included, must stay, or levels already completed would count as new and offer their reward
    // again.
    isRewardSkip = seen != 0;
    if (!seen && prefs) prefs->SetInt(key, 1);
  }
  if (prefs) prefs->Save();
  // PlayVideo uses the player without checking it, so the test belongs here.
  if (!file.empty() && videoPlayer) {
    PlayVideo(file);
    if (videSkipButton) videSkipButton->SetActive(true);
    return;
  }
  // Without a video the same three outcomes follow at once: first launch, complete screen or
  // objective.
  Hide(cinematicPlayerObj);
  if (UserPrefs::player.isFirstLaunch) {
    AfterVideo();
    return;
  }
  if (UserPrefs::isGameStarted) {
    CompleteScreen();
    return;
  }
  UserPrefs::isGameStarted = true;
  UserPrefs::isHintTriggerTime = false;
  ObjectiveScreen();
  engine::Log::Debug("ui", "==============================");
}

// Only prepares the video; playback starts in OnVideoPrepared. The caller must make sure that
// videoPlayer is set.
void MenuManager::PlayVideo(const std::string& file) {
  engine::Log::Debug("ui", file);
  ShowScreen(cinematicPlayerObj);
  videosPlayed_.push_back(file);
  videoPlayer->url = (engine::StreamingAssets::Path() / kVideoFolder / file).string();
  // Undoes the division by ten that ended the previous video; otherwise the next one would run at
  // 0.1 speed, then 0.01.
  videoPlayer->playbackSpeed = 1;
  videoPlayer->Prepare();
  // Paints the texture opaque black, so the last picture of an earlier video does not show while
  // this one prepares.
  videoPlayer->texture().Clear(engine::Color{0, 0, 0, 1});
  videoPlayer->SetTime(0);
}

void MenuManager::OnVideoPrepared(engine::VideoPlayer& player) {
  engine::Log::Debug("ui", "Prepared");
  player.texture().Release();
  player.Play();
}

// Reached when the video runs to its end; SkipVideo is the other way to AfterVideo.
void MenuManager::OnVideoEnded(engine::VideoPlayer& player) {
  player.playbackSpeed /= 10;
  AfterVideo();
}

void MenuManager::SkipVideo() {
  if (engine::PreferenceStore* prefs = UserPrefs::store()) prefs->GetInt("PlayVideoOnce", 0);
  if (videoPlayer) {
    videoPlayer->playbackSpeed /= 10;
    // Unlike a video that has ended, a skipped one is still running and has to be stopped before
    // the overlay goes.
    videoPlayer->Stop();
  }
  AfterVideo();
}

// Chooses the step after a video. First launch is tested first and goes to the GamePlay state;
// otherwise isGameStarted tells an outro, which leads to the complete screen, from an intro, which
// leads to the objective.
void MenuManager::AfterVideo() {
  Hide(cinematicPlayerObj);
  if (UserPrefs::player.isFirstLaunch) {
    // Cleared and saved before the state change, so the next video is handled as part of a level
    // rather than as a first launch.
    UserPrefs::player.isFirstLaunch = false;
    UserPrefs::SavePlayerData();
    if (gameManager) gameManager->ChangeState(GameState::GamePlay);
    return;
  }
  if (UserPrefs::isGameStarted) {
    CompleteScreen();
    return;
  }
  // Set before the level opens, so that the next outro leads to the complete screen.
  UserPrefs::isGameStarted = true;
  ObjectiveScreen();
  engine::Log::Debug("ui", "==============================");
}

// Goes to the main menu in both cases. The flag only decides whether the overlay is hidden and
// PlayVideoOnce is stored on the way.
void MenuManager::IsFirstLaunch() {
  if (!UserPrefs::player.isFirstLaunch) {
    Hide(cinematicPlayerObj);
    if (engine::PreferenceStore* prefs = UserPrefs::store()) prefs->SetInt("PlayVideoOnce", 1);
  }
  if (gameManager) gameManager->ChangeState(GameState::MainMenu);
}

// --- In-level screens -----------------------------------------------------------------------

void MenuManager::ObjectiveScreen() {
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel);
  GameplayManager* controller = GameplayManager::Live(world());
  // Both are needed before anything is created: the catalogue entry gives the content and the live
  // controller keeps it.
  if (!level || !controller) return;
  engine::GameObject* content = level->levelPrefab.Instantiate(world());
  if (!content) {
    engine::Log::Warning("ui", "level ", UserPrefs::player.CurrentLevel, " has no content (", level->levelPrefab.name, ")");
    return;
  }
  // Content placed in the gameplay scene goes away with it when the GamePlay state is left.
  world().scenes().MoveGameObjectToScene(content, kGamePlayScene);
  controller->currentLevelObject = content;
  if (canvasMain) canvasMain->UpdateAngerMeter();
  TurnEnergyActive(true);
  ShowScreen(objectiveObj);
  lastPanel_ = objectiveObj;
}

void MenuManager::CompleteScreen() {
  if (canvasMain) canvasMain->UpdateAngerMeter();
  TurnEnergyActive(false);
  ShowScreen(completedObj);
  lastPanel_ = completedObj;
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
  // A first completion goes to the reward screen instead, and the level sounds then stop when
  // CloseBtn runs. Level 0 has no reward.
  if (!isRewardSkip && UserPrefs::player.CurrentLevel > 0) {
    LevelRewardScreen();
    return;
  }
  StopLevelSounds();
  AdLog("LevelCompleted : " + std::to_string(UserPrefs::player.CurrentLevel));
}

// Shared by CompleteScreen, when there is no reward, and by CloseBtn after one.
void MenuManager::StopLevelSounds() {
  if (gameManager) {
    gameManager->ChangeState(SoundState::LevelCompleted);
    gameManager->ChangeState(SoundState::NotIdle);
  }
  if (engine::AudioEmitter* ambience = SoundManager::Instance(world())->Emitter(SoundEmitter::outdoorAmbience))
    ambience->Stop();
}

void MenuManager::AdLog(const std::string& text) { AdsManager::Instance(world())->EventLogs(text); }

void MenuManager::LevelRewardScreen() {
  // The screen can open many times in a run, so the buttons are wired on the first opening; wiring
  // them again could make one click act twice.
  if (!rewardButtonsWired_) {
    rewardButtonsWired_ = true;
    if (closeBtn) closeBtn->onClick.Subscribe(this, &MenuManager::CloseBtn);
    if (claimBtn) claimBtn->onClick.Subscribe(this, &MenuManager::ClaimBtn);
  }
  // Closing stays blocked until the delayed EnableCloseButton call.
  if (closeBtn) closeBtn->interactable = false;
  Invoke("EnableCloseButton", 4);
  const int level = UserPrefs::player.CurrentLevel;
  // Level 1 takes picture 0. With 19 pictures, level 20 is out of range and the image keeps the
  // sprite it had.
  if (rewardObjImage && level >= 1 && level <= static_cast<int>(rewardsImages.size()))
    rewardObjImage->sprite = rewardsImages[static_cast<size_t>(level - 1)];
  // Levels 7 and 8 are the ones for which OnRewardClaimed grants two items; change both places
  // together.
  if (itemQuantity) itemQuantity->text = level == 7 || level == 8 ? "2X" : "1X";
  ShowScreen(level5RewardObj);
  lastPanel_ = level5RewardObj;
  if (gameManager) gameManager->ChangeState(SoundState::TreasureOpen);
}

void MenuManager::EnableCloseButton() {
  if (closeBtn) closeBtn->interactable = true;
}

void MenuManager::ClaimBtn() {
  if (gameManager) gameManager->ChangeState(SoundState::ButtonClicked);
  // Pressing the button again before the reward arrives opens the ad screen again but adds no
  // second subscription.
  if (!isClaimButtonReward) {
    isClaimButtonReward = true;
    AdsManager::OnRewardedAdShown().Subscribe(this, &MenuManager::OnRewardClaimed);
  }
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void MenuManager::OnRewardClaimed() {
  // The ad event also serves the fail panel, so a reward counts here only after a claim. Clearing
  // the flag before paying keeps a repeated event from paying twice.
  if (!isClaimButtonReward) return;
  isClaimButtonReward = false;
  // Levels 1 to 19 each have one gift: level 3 gives one Hammer, level 7 two hints, level 8 two
  // units of energy.
  switch (UserPrefs::player.CurrentLevel) {
    case 1: case 14: case 17: UserPrefs::UpdateHint(1, false, false); break;
    case 2: case 6: case 11: case 13: case 16: UserPrefs::UpdateEnergy(1, false, false); break;
    case 3: case 9: case 18: UserPrefs::UpdateData("Hammer", 1, false); break;
    case 4: case 10: case 15: UserPrefs::UpdateData("Crowbar", 1, false); break;
    case 5: case 12: case 19: UserPrefs::UpdateData("LockPick", 1, false); break;
    case 7: UserPrefs::UpdateHint(2, false, false); break;
    case 8: UserPrefs::UpdateEnergy(2, false, false); break;
    default: break;
  }
  if (!gameManager) return;
  congratulationsPopup = gameManager->CreateDialogue(nullptr, "Congratulations", "You have successfully claimed the reward.",
                                                     {Note::ButtonType::Ok});
  if (congratulationsPopup)
    congratulationsPopup->ClickEventOf(Note::ButtonType::Ok).Subscribe(this, &MenuManager::OnCongratulationsOk);
}

void MenuManager::OnCongratulationsOk() {
  if (congratulationsPopup)
    congratulationsPopup->ClickEventOf(Note::ButtonType::Ok).Unsubscribe(this, &MenuManager::OnCongratulationsOk);
  // Confirming the message closes the reward screen as well, by the same path as the close button.
  CloseBtn();
}

void MenuManager::CloseBtn() {
  isClaimButtonReward = false;
  // Closing without a claim, or before the ad pays out, must also end the wait for a reward.
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &MenuManager::OnRewardClaimed);
  if (gameManager) gameManager->ChangeState(SoundState::BackClicked);
  Hide(level5RewardObj);
  // The complete panel was opened before the reward screen and is still there underneath.
  lastPanel_ = completedObj;
  StopLevelSounds();
}

void MenuManager::FailScreen(bool isEnemyCatch) {
  // Runs before the panel is shown. FailPanel calls the same method from OnEnable with the
  // objective's state, so the later call settles the revive button.
  if (failObj)
    if (FailPanel* panel = failObj->GetComponent<FailPanel>()) panel->PlayFailPanelAnimation(isEnemyCatch);
  ShowScreen(failObj);
  lastPanel_ = failObj;
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
  if (gameManager) gameManager->ChangeState(SoundState::NotIdle);
  if (engine::AudioEmitter* ambience = SoundManager::Instance(world())->Emitter(SoundEmitter::outdoorAmbience))
    ambience->Stop();
  AdLog("LevelFailed : " + std::to_string(UserPrefs::player.CurrentLevel));
}

void MenuManager::PauseScreen() {
  // Leaves before time is stopped; a frozen level without a pause panel would give the player
  // nothing to resume it with.
  if (!pauseObj) {
    engine::Log::Debug("ui", "no pause panel; the level goes on");
    return;
  }
  ShowScreen(pauseObj);
  lastPanel_ = pauseObj;
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
  world().time().SetTimeScale(0);
  // Takes the in-game inventory off the screen while the pause panel is up.
  Hide(inventoryObj);
  if (gameManager) {
    gameManager->ChangeState(SoundState::NotIdle);
    gameManager->ChangeState(SoundState::PauseState);
  }
}

// --- Small operations -----------------------------------------------------------------------

void MenuManager::CoinScreen() { ShowStore(Store::StorePanel::Coins); }
// Opens the store over the current screen without changing the game state, so the state handler
// does not hide it afterwards.
void MenuManager::HintScreen() { ShowStore(Store::StorePanel::Hint); }
void MenuManager::EnergyScreen() { ShowStore(Store::StorePanel::Energy); }

void MenuManager::InGameInventoryScreen(const std::vector<std::string>& list) {
  if (!inventoryObj) return;
  // The tools are marked before the screen appears, so it opens with the right ones in use.
  if (auto* store = inventoryObj->GetComponentInChildren<InventoryStore>(true)) store->SetInUseState(list);
  ShowScreen(inventoryObj);
}

void MenuManager::TurnCoinsActive(bool isActive) {
  if (canvasMain && canvasMain->coinsObj) canvasMain->coinsObj->SetActive(isActive);
}

void MenuManager::TurnEnergyActive(bool isActive) {
  if (canvasMain && canvasMain->energyObj) canvasMain->energyObj->SetActive(isActive);
}

void MenuManager::TurnAngerMeterActive(bool) {
  if (canvasMain) canvasMain->UpdateAngerMeter();
}

// Shows the panel without a state change; the DailyReward state leads to the same object through
// the handler.
void MenuManager::ActiveDailyRewardPanel() { ShowScreen(dailyRewardObj); }
void MenuManager::ActiveFreeCoinsPanel() { ShowScreen(getFreeCoinsObj); }

void MenuManager::AdLoadMethod() {
  if (AdLoad) AdLoad->SetActive(true);
  // Time stops even when no overlay object is wired, so each call needs a matching
  // AdLoadMethodOff.
  world().time().SetTimeScale(0);
}

void MenuManager::AdLoadMethodOff() {
  Hide(AdLoad);
  // Sets the scale to 1 whatever it was before the overlay.
  world().time().SetTimeScale(1);
}

}  // namespace game
