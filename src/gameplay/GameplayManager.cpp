/*
 * Sets a level up, revives it and shuts its parts down. Awake cues the paused sound state and
 * plays the level video; StartGame and Respawn then share InitialiseObjects, which picks the start
 * points, replaces the three characters, and either creates the HUD or reconnects the kept one to
 * them. The HUD's control panel raises reveal requests that RevealItem hands to the level script,
 * so that subscription has to follow the HUD through start, revive and disable. isStarted decides
 * whether losing focus may open the pause screen.
 */
#include "gameplay/GameplayManager.h"

#include <string_view>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "enemy/ElectricTrapsHandler.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnvironmentManager.h"
#include "enemy/VendingMachine.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/DoorLockSystem.h"
#include "gameplay/InventoryController.h"
#include "gameplay/MissionObjects.h"
#include "gameplay/PlayerController.h"
#include "hud/CanvasMain.h"
#include "hud/EngeryBarManager.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "missions/ILevelScript.h"
#include "missions/IRevealItem.h"
#include "platform/GameObject.h"
#include "platform/InWorld.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/services/device/DeviceInfo.h"
#include "platform/walker/CharacterWalker.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

constexpr std::string_view kGamePlayScene = "GamePlayScene";

void Cue(engine::World& world, SoundState cue) { GameManager::Instance(world)->ChangeState(cue); }

/// Into the gameplay scene when it is loaded (a level played outside it keeps its objects where they are).
void MoveToGamePlayScene(engine::World& world, engine::GameObject* object) {
  if (object && world.scenes().GetSceneByName(kGamePlayScene)) world.scenes().MoveGameObjectToScene(object, kGamePlayScene);
}

// An unset screen counts as not showing, so callers need no null check of their own.
bool Active(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); }

}  // namespace

void GameplayManager::Describe(engine::TypeBuilder<GameplayManager>& t) {
  t.Field("config", &GameplayManager::config)
      .Field("isStarted", &GameplayManager::isStarted)
      .Field("LiftBell", &GameplayManager::LiftBell)
      .Field("PianoOB", &GameplayManager::PianoOB)
      .Field("Fan", &GameplayManager::Fan)
      .Field("FanCam", &GameplayManager::FanCam)
      .Field("CarEngineSoundOn", &GameplayManager::CarEngineSoundOn)
      .Field("environmentManager", &GameplayManager::environmentManager)
      .Field("vendingMachine", &GameplayManager::vendingMachine)
      .Field("objectiveComplete", &GameplayManager::objectiveComplete)
      .Field("objectiveTransform", &GameplayManager::objectiveTransform)
      .Field("enemyCharacter", &GameplayManager::enemyCharacter)
      .Field("playerCharacter", &GameplayManager::playerCharacter)
      .Field("dogCharacter", &GameplayManager::dogCharacter)
      .Field("uiManager", &GameplayManager::uiManager)
      .Field("currentLevelObject", &GameplayManager::currentLevelObject)
      .Field("BasementObject", &GameplayManager::BasementObject)
      .Field("isGamePlaying", &GameplayManager::isGamePlaying)
      .Field("electricTrapsHandler", &GameplayManager::electricTrapsHandler)
      .Field("missionObjects", &GameplayManager::missionObjects)
      .Field("labDoor", &GameplayManager::labDoor)
      .Field("controlDoorCard", &GameplayManager::controlDoorCard)
      .Field("controlDoorOn", &GameplayManager::controlDoorOn)
      .Field("randomDoors", &GameplayManager::randomDoors)
      .Field("vectorDoors", &GameplayManager::vectorDoors)
      .Operation("StartGame", &GameplayManager::StartGame)
      .Operation("ResumeGame", &GameplayManager::ResumeGame)
      .Operation("Respawn", &GameplayManager::Respawn)
      .Operation("DisableComponents", &GameplayManager::DisableComponents)
      .Operation("DestroyObjectsOnComplete", &GameplayManager::DestroyObjectsOnComplete)
      .Operation("CarSoundOn", &GameplayManager::CarSoundOn)
      .Operation("CarSoundOff", &GameplayManager::CarSoundOff);
}

GameplayManager* GameplayManager::Live(engine::World& world) {
  return engine::InWorld(instance, world);
}

// Registers this manager as the current one and holds the sound state at pause; InitialiseObjects
// cues ResumeState once the characters are in place.
void GameplayManager::Awake() {
  instance = this;
  isGamePlaying = false;
  MenuManager::Instance(world())->PlayLevelVideo(true);
  Cue(world(), SoundState::PauseState);
}

void GameplayManager::OnEnable() {
  if (randomDoors) randomDoors->SetEnabled(true);
}

// Clearing isStarted also stops OnApplicationFocus from opening the pause screen while the manager
// is disabled.
void GameplayManager::OnDisable() {
  if (uiManager) UnsubscribeReveal();
  isStarted = false;
}

void GameplayManager::OnDestroy() {
  // Clears the registration only if it is still this manager's. When another manager's Awake has
  // already replaced it, the newer one stays registered.
  if (instance == this) instance = nullptr;
}

void GameplayManager::StartGame() {
  InitialiseObjects(false);
  if (auto* device = world().GetService<engine::DeviceInfo>()) {
    device->SetRunInBackground(false);
    device->SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  }
  // Set after the characters and HUD have been set up, so losing focus earlier, during the level
  // video for instance, does not bring up the pause screen.
  isStarted = true;
  AnalyticsManager::Instance(world())->CustomEvent(
      AnalyticsManager::Consts::Level_Start,
      {{std::string(AnalyticsManager::ParameterLevel), static_cast<int64_t>(UserPrefs::player.CurrentLevel)}});
  if (!currentLevelObject) return;
  // The script is matched by its name and the target fetched by field name, which keeps this code
  // independent of the concrete level class. Scripts with other names are passed over, and a
  // target without an indicator is left alone.
  for (ILevelScript* script : currentLevelObject->GetComponents<ILevelScript>()) {
    if (script->LevelScriptName() != "SlipperyTrapLevel") continue;
    if (engine::GameObject* target = script->ObjectField("glovesTarget"))
      if (auto* indicator = target->GetComponent<engine::TargetIndicator>()) indicator->SetEnabled(true);
  }
}

void GameplayManager::ResumeGame() {
  world().time().SetTimeScale(1);
  Cue(world(), SoundState::ResumeState);
}

void GameplayManager::Respawn() { InitialiseObjects(true); }

// Builds the playing state for a fresh start (false) or a revive (true). The order matters:
// positions and worn items are read from the old characters first, then those are destroyed, then
// the new ones are created and the HUD is connected to them.
void GameplayManager::InitialiseObjects(bool isRespawn) {
  engine::World& w = world();

  // The scientist's start: a search point of the floor the level lets him roam first.
  engine::Vec3 enemyStart = transform()->position();
  const LevelBO* level = LevelManager::Instance(w)->GetLevel(UserPrefs::player.CurrentLevel);
  // Only First selects the first-floor points; Both, which also stands in for a level that is not
  // found, uses the ground floor. With an empty list or an unset point, enemyStart stays at this
  // manager's own position.
  const EnemyRoamArea roam = level ? level->enemyRoam : EnemyRoamArea::Both;
  if (environmentManager) {
    const auto& env = environmentManager->environments;
    const auto& points = roam == EnemyRoamArea::First ? env.FirstFloorSearch : env.GroundFloorSearch;
    if (!points.empty()) {
      const auto& point = points[static_cast<size_t>(w.random().Range(0, static_cast<int>(points.size())))];
      if (point) enemyStart = point->position();
    }
  }

  // The player's start: where the scientist stands on a revive, the level's start point otherwise.
  engine::Vec3 playerStart{0, 0, 0};
  // A revive keeps this default rotation; only a fresh start copies the one of the start point.
  engine::Quat playerRotation{1, 0, 0, 0};
  bool glovesOn = false;
  bool glassesOn = false;
  if (isRespawn) {
    if (EnemyAI* enemy = enemyCharacter ? enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr)
      playerStart = enemy->CurrentPosition()->position();
    else if (enemyCharacter)
      playerStart = enemyCharacter->transform()->position();
    // Gloves are read from the old player and glasses from the control panel, and both have to be
    // saved here because the replacement player is given them again below.
    if (PlayerController* old = playerCharacter ? playerCharacter->GetComponentInChildren<PlayerController>(true) : nullptr)
      glovesOn = old->IsGlovesOn();
    if (ControlPanel* panel = controlPanel()) glassesOn = panel->glassesOn;
    w.assets().ReleaseUnused();
  } else {
    engine::Transform* start = currentLevelObject ? currentLevelObject->transform()->Find("PlayerPosition") : nullptr;
    // Leaves before anything is destroyed or created, so a level without its start point keeps
    // whatever objects it had.
    if (!start) {
      engine::Log::Error("gameplay", "the level content has no \"PlayerPosition\": the level cannot start");
      return;
    }
    playerStart = start->position();
    playerRotation = start->rotation();
  }

  DestroyObjectsOnComplete();

  const engine::Quat none{1, 0, 0, 0};
  // Returns null after logging when a template cannot be loaded, so one missing character does not
  // stop the others from being created; the code below checks each result before use.
  auto create = [&](const engine::Prefab& prefab, const engine::Vec3& at, const engine::Quat& rotation) -> engine::GameObject* {
    const engine::GameObject* source = prefab.Load(w);
    if (!source) {
      engine::Log::Error("gameplay", "character template \"", prefab.name, "\" cannot be loaded");
      return nullptr;
    }
    engine::GameObject* copy = w.Instantiate(*source, at, rotation);
    MoveToGamePlayScene(w, copy);
    return copy;
  };
  playerCharacter = create(config.playerCharacter, playerStart, playerRotation);
  enemyCharacter = create(config.enemyCharacter, enemyStart, none);
  // The dog begins at the same point as the scientist.
  dogCharacter = create(config.dogCharacter, enemyStart, none);

  PlayerController* player = playerCharacter ? playerCharacter->GetComponentInChildren<PlayerController>(true) : nullptr;
  // Read before the fresh-start branch creates the HUD, so this pointer is meant for the revive
  // branch, where uiManager is kept.
  UIManager* hud = uiManager ? uiManager->GetComponentInChildren<UIManager>(true) : nullptr;
  EngeryBarManager* energy = w.FindObjectOfType<EngeryBarManager>(true);
  if (isRespawn) {
    // The HUD outlives the characters on a revive, so it can only pick up its references again
    // after the new ones exist.
    if (hud) hud->ReAssignReferences();
    if (player) {
      player->TurnOnGloves(glovesOn);
      player->TurnOnGlasses(glassesOn);
    }
    if (uiManager)
      if (auto* inventory = uiManager->GetComponentInChildren<InventoryController>(true)) inventory->GetAssignedTools();
    if (hud && hud->offScreenIndicator) hud->offScreenIndicator->SetActive(true);
    if (energy) energy->ReviveTime();
    // The kept panel still holds the subscription from the previous start. Removing it first
    // leaves one after the Subscribe below: one held, minus one, plus one.
    UnsubscribeReveal();
    if (player && player->inventoryTransform) {
      engine::Transform* holder = player->inventoryTransform.Get();
      // Runs after the inventory has been given its tools, so any child of the new player's holder
      // that was switched on by then is hidden again; the children are not destroyed.
      for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject()->SetActive(false);
    }
  } else {
    // Only a fresh start creates the HUD and clears objectiveComplete; a revive carries both over,
    // and the energy bar gets ReviveTime instead of a reset.
    uiManager = create(config.uiManager, engine::Vec3{0, 0, 0}, none);
    objectiveComplete = false;
    if (energy) energy->ResetTimer();
  }

  // Has to come after the HUD is created, since controlPanel() searches under uiManager.
  if (ControlPanel* panel = controlPanel()) panel->RevealItems.Subscribe(this, &GameplayManager::RevealItem);

  isGamePlaying = true;
  Cue(w, SoundState::ResumeState);
  if (engine::AudioEmitter* ambience = SoundManager::Instance(w)->Emitter(SoundEmitter::outdoorAmbience)) {
    ambience->SetEnabled(true);
    ambience->Play();
  }
  // The energy warning is ended in two places, its sound here and its counter animation below, so
  // one from before a revive does not carry on.
  Cue(w, SoundState::EnergyWarningOff);
  if (CanvasMain* counters = CanvasMain::Instance.Get()) counters->PlayEnergyWarningAnimOff();
}

// Takes the controls and views away without removing the characters: the player loses its body and
// walker components and its camera is switched off, but the object remains until
// DestroyObjectsOnComplete or the next InitialiseObjects.
void GameplayManager::DisableComponents() {
  PlayerController* player = playerCharacter ? playerCharacter->GetComponentInChildren<PlayerController>(true) : nullptr;
  if (playerCharacter) {
    if (auto* body = playerCharacter->GetComponentInChildren<engine::Rigidbody>(true)) world().Destroy(body);
    if (auto* walker = playerCharacter->GetComponentInChildren<engine::CharacterWalker>(true)) world().Destroy(walker);
  }
  if (player && player->mainCamera) player->mainCamera->gameObject()->SetActive(false);
  if (UIManager* hud = uiManager ? uiManager->GetComponentInChildren<UIManager>(true) : nullptr) {
    if (hud->enemyCameraRender) hud->enemyCameraRender->SetActive(false);
    if (hud->enemyCameraToggle) hud->enemyCameraToggle->SetActive(true);
  }
  if (ControlPanel* panel = controlPanel()) panel->gameObject()->SetActive(false);
  MenuManager* router = MenuManager::Instance(world());
  if (router->inventoryObj) router->inventoryObj->SetActive(false);
}

void GameplayManager::DestroyObjectsOnComplete() {
  // The list holds pointers to the manager's own references, and empty ones are skipped, as on a
  // first start. The HUD is left out on purpose of the revive path, which goes on using it.
  for (engine::Ref<engine::GameObject>* character : {&playerCharacter, &enemyCharacter, &dogCharacter})
    if (*character) world().Destroy(character->Get());
}

// Handler of the panel's RevealItems event. The held object is passed on unchecked, so a null
// reaches the level script as null; without level content or a reveal script the request is
// dropped.
void GameplayManager::RevealItem(engine::GameObject* objectInHand) {
  if (!currentLevelObject) return;
  if (auto* script = currentLevelObject->GetComponent<IRevealItem>()) script->RevealTarget(objectInHand);
}

void GameplayManager::CarSoundOn() {
  if (CarEngineSoundOn) CarEngineSoundOn->SetActive(true);
}

void GameplayManager::CarSoundOff() {
  if (CarEngineSoundOn) CarEngineSoundOn->SetActive(false);
}

// Opens the pause screen when the application loses focus during a started level. If the fail,
// completed, cinematic or store screen is already showing, it stays as it is and no pause screen
// is put over it.
void GameplayManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || !isStarted) return;
  MenuManager* router = MenuManager::Instance(world());
  if (Active(router->failObj) || Active(router->completedObj) || Active(router->cinematicPlayerObj) ||
      Active(router->storeObj))
    return;
  router->PauseScreen();
}

// Looked up on each call rather than cached, so it follows uiManager when that is replaced; null
// when there is no HUD.
ControlPanel* GameplayManager::controlPanel() const {
  return uiManager ? uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

// Does nothing when no panel is found, so disabling the manager before a HUD exists is harmless.
void GameplayManager::UnsubscribeReveal() {
  if (ControlPanel* panel = controlPanel()) panel->RevealItems.Unsubscribe(this, &GameplayManager::RevealItem);
}

}  // namespace game
