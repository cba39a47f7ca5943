#include "hud/MenuManager.h"

#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

void MenuManager::Describe(engine::TypeBuilder<MenuManager>& t) {
  t.Field("mainCanvas", &MenuManager::mainCanvas)
      .Field("noteObj", &MenuManager::noteObj)
      .Field("loading", &MenuManager::loading)
      .Field("AdLoad", &MenuManager::AdLoad)
      .Field("mainMenuObj", &MenuManager::mainMenuObj)
      .Field("cinematicPlayerObj", &MenuManager::cinematicPlayerObj)
      .Field("storeObj", &MenuManager::storeObj)
      .Field("pauseObj", &MenuManager::pauseObj)
      .Field("failObj", &MenuManager::failObj)
      .Field("completedObj", &MenuManager::completedObj)
      .Field("objectiveObj", &MenuManager::objectiveObj)
      .Field("inventoryObj", &MenuManager::inventoryObj)
      .Operation("PauseScreen", &MenuManager::PauseScreen)
      .Operation("ObjectiveScreen", &MenuManager::ObjectiveScreen);
}

void MenuManager::Awake() {
  world().scenes().DontDestroyOnLoad(gameObject());
  gameManager = GameManager::Instance(world());
}

void MenuManager::OnEnable() {
  if (gameManager) gameManager->OnGameStateChange.Subscribe(this, &MenuManager::OnGameStateChangeHandler);
}

void MenuManager::OnDisable() {
  if (gameManager) gameManager->OnGameStateChange.Unsubscribe(this, &MenuManager::OnGameStateChangeHandler);
}

void MenuManager::OnGameStateChangeHandler() {
  if (!gameManager) return;
  if (loading) loading->SetActive(true);
  const GameState current = gameManager->GetCurrentGameState();
  const GameState previous = gameManager->GetPreviousGameState();

  switch (current) {
    case GameState::MainMenu:
      if (mainCanvas && !mainCanvas->activeInHierarchy()) mainCanvas->SetActive(true);
      if (mainMenuObj) mainMenuObj->SetActive(true);
      break;
    case GameState::GamePlay:
      temp = world().scenes().LoadSceneAsync(kGamePlayScene, engine::LoadSceneMode::Additive);
      break;
    case GameState::None:
    case GameState::Shop:
      engine::Log::Debug("ui", "Current Game State Not Found : ", engine::EnumName(current));
      break;
    default:
      break;  // the menu screens come with their own objects
  }
  switch (previous) {
    case GameState::MainMenu:
      if (mainMenuObj) mainMenuObj->SetActive(false);
      break;
    case GameState::GamePlay:
      temp = world().scenes().UnloadSceneAsync(kGamePlayScene);
      break;
    case GameState::None:
    case GameState::Shop:
      engine::Log::Debug("ui", "Previous Game State Not Found : ", engine::EnumName(previous));
      break;
    default:
      break;
  }
}

void MenuManager::Update() {
  if (!temp) {
    if (loading && loading->activeSelf()) loading->SetActive(false);
    return;
  }
  if (!temp->isDone()) return;
  if (loading) loading->SetActive(false);
  world().assets().ReleaseUnused();
  temp.reset();
}

void MenuManager::PlayLevelVideo(bool isIntro) {
  LevelManager* levels = LevelManager::Instance(world());
  const LevelBO* level = levels->GetLevel(UserPrefs::player.CurrentLevel);
  engine::PreferenceStore* prefs = UserPrefs::store();
  const std::string number = std::to_string(UserPrefs::player.CurrentLevel);
  std::string file;
  if (isIntro) {
    UserPrefs::isGameStarted = false;
    if (level) file = level->levelIntro;
    const std::string key = "level_intro_" + number;
    const int seen = prefs ? prefs->GetInt(key, 0) : 0;
    if (gameManager) gameManager->ChangeState(SoundState::MainMusicOff);
    isPowerUpSkip = seen != 0;
    if (!seen && prefs) prefs->SetInt(key, 1);
  } else {
    if (level) file = level->levelOutro;
    const std::string key = "level_Outro_" + number;
    const int seen = prefs ? prefs->GetInt(key, 0) : 0;
    isRewardSkip = seen != 0;
    if (!seen && prefs) prefs->SetInt(key, 1);
  }
  if (prefs) prefs->Save();
  // The level videos are not part of the content yet: every level continues as one without a video.
  if (!file.empty()) engine::Log::Debug("ui", "level video ", file, " is not played by this build");
  if (cinematicPlayerObj) cinematicPlayerObj->SetActive(false);
  UserPrefs::isHintTriggerTime = false;
  AfterVideo();
}

void MenuManager::AfterVideo() {
  if (UserPrefs::player.isFirstLaunch) {
    UserPrefs::player.isFirstLaunch = false;
    UserPrefs::SavePlayerData();
    if (gameManager) gameManager->ChangeState(GameState::GamePlay);
    return;
  }
  if (UserPrefs::isGameStarted) return;  // the complete screen comes with the level-end panels
  UserPrefs::isGameStarted = true;
  ObjectiveScreen();
  engine::Log::Debug("ui", "==============================");
}

void MenuManager::ObjectiveScreen() {
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel);
  GameplayManager* controller = GameplayManager::Live(world());
  if (!level || !controller) return;
  engine::GameObject* content = level->levelPrefab.Instantiate(world());
  if (!content) {
    engine::Log::Warning("ui", "level ", UserPrefs::player.CurrentLevel, " has no content (", level->levelPrefab.name, ")");
    return;
  }
  world().scenes().MoveGameObjectToScene(content, kGamePlayScene);
  controller->currentLevelObject = content;
}

}  // namespace game

namespace game {

void MenuManager::FailScreen(bool enemyCatch) {
  isEnemyCatch = enemyCatch;
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
  if (failObj) failObj->SetActive(true);
}

void MenuManager::PauseScreen() {
  if (!pauseObj) {
    engine::Log::Debug("ui", "no pause panel; the level goes on");
    return;
  }
  pauseObj->SetActive(true);
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = false;
  world().time().SetTimeScale(0);
  if (inventoryObj) inventoryObj->SetActive(false);
  if (gameManager) {
    gameManager->ChangeState(SoundState::NotIdle);
    gameManager->ChangeState(SoundState::PauseState);
  }
}

}  // namespace game
