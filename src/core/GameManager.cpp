/*
 * Keeps the screen state and the last sound cue, and announces changes through events that carry
 * no values, so fields are written before an event is raised. Dialogues are made by copying a
 * template held by MenuManager and handing the texts to the copy's Note. Web pages go through the
 * platform's UrlOpener service.
 */
#include "core/GameManager.h"

#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/services/app/UrlOpener.h"
#include "platform/services/device/DeviceInfo.h"

namespace game {

GameManager::GameManager() : currentSoundState(SoundState::NONE) {}

void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
  t.Field("facebookUrl", &GameManager::facebookUrl)
      .Field("twitterUrl", &GameManager::twitterUrl)
      .Field("youTubeUrl", &GameManager::youTubeUrl)
      .Operation("GoToFacebook", &GameManager::GoToFacebook)
      .Operation("GoToTwitter", &GameManager::GoToTwitter)
      .Operation("GoToYouTube", &GameManager::GoToYouTube)
      .Operation("GoToRateUs", &GameManager::GoToRateUs);
}

void GameManager::Awake() { world().scenes().DontDestroyOnLoad(gameObject()); }

void GameManager::Start() {
  // The device service is optional: without it the two settings are skipped, while the profile is
  // still set up below.
  if (auto* device = world().GetService<engine::DeviceInfo>()) {
    device->SetRunInBackground(false);
    device->SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  }
  UserPrefs::InitDefaultValues(world());
}

// There is no check for an unchanged state. Going from MainMenu to Shop leaves previous at
// MainMenu, but asking for Shop again makes both fields Shop and raises the event once more.
void GameManager::ChangeState(GameState gameState) {
  previousGameState = currentGameState;
  currentGameState = gameState;
  OnGameStateChange.Raise();
}

void GameManager::ChangeState(GameState gameState, SoundState soundState) {
  ChangeState(gameState);
  ChangeState(soundState);
}

void GameManager::ChangeState(SoundState soundState) {
  currentSoundState = soundState;
  OnSoundStateChange.Raise();
}

// Unlike ChangeState, this leaves previousGameState as it was, though listeners are still told.
void GameManager::SetCurrentGameState(GameState gameState) {
  currentGameState = gameState;
  OnGameStateChange.Raise();
}

Note* GameManager::CreateDialogue(engine::Transform* parentObject, std::string_view Title, std::string_view Message,
                                  const std::vector<Note::ButtonType>& Button) {
  MenuManager* router = MenuManager::Instance(world());
  if (!router->noteObj) {
    engine::Log::Warning("ui", "no dialogue template to show \"", Title, "\"");
    return nullptr;
  }
  engine::Transform* parent = parentObject;
  // A parent given by the caller wins; with neither a parent nor a main canvas, Instantiate gets a
  // null parent.
  if (!parent && router->mainCanvas) parent = router->mainCanvas->transform();
  engine::GameObject* copy = world().Instantiate(*router->noteObj, parent);
  if (!copy) return nullptr;
  copy->SetActive(true);
  Note* note = copy->GetComponent<Note>();
  if (!note) {
    engine::Log::Warning("ui", "the dialogue template has no Note");
    // The copy is already in the world and active at this point, so it has to be destroyed or an
    // unfilled dialogue would stay behind.
    world().Destroy(copy);
    return nullptr;
  }
  note->DialogueShow(Title, Message, Button);
  return note;
}

void GameManager::OpenLink(std::string_view url, std::string_view what) {
  auto* opener = world().GetService<engine::UrlOpener>();
  // An empty address and an absent opener end in the same warning, and nothing is opened.
  if (url.empty() || !opener) {
    engine::Log::Warning("links", "no address to open for ", what);
    return;
  }
  opener->OpenUrl(url);
}

void GameManager::GoToFacebook() { OpenLink(facebookUrl, "the Facebook page"); }
void GameManager::GoToTwitter() { OpenLink(twitterUrl, "the Twitter page"); }
void GameManager::GoToYouTube() { OpenLink(youTubeUrl, "the YouTube channel"); }
void GameManager::GoToRateUs() { OpenLink(UserPrefs::appLink, "the store page"); }

}  // namespace game
