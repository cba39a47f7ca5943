/*
 * Moves the menu room's camera and swaps its props to follow the current game state. Update reads
 * that state each frame and either blends the camera toward a viewpoint through GlideTo or, on the
 * way into and out of level selection, starts a clip on the rig. Because this repeats every frame,
 * three flags turn it into single events: camReached for the two clips, oncePlayed for the figure
 * animation, isOn for showing the level-selection prop. After a return to the main menu a delayed
 * call hides that prop.
 */
#include "menus/CameraSwitch.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "hud/MenuManager.h"
#include "menus/LevelSelection.h"
#include "menus/Settings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Button.h"

namespace game {

namespace {

// Skips objects that are unset or already in the wanted state, since Props asks for the same
// states again on every frame.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object && object->activeSelf() != on) object->SetActive(on);
}

void PlayFigure(const engine::Ref<engine::GameObject>& figure, const char* state) {
  if (!figure) return;
  if (auto* animator = figure->GetComponentInChildren<engine::Animator>(true)) animator->Play(state);
}

}  // namespace

// The operation name LevelSelectionOff is spelled again in the Invoke and IsInvoking calls in
// Props, so a rename has to change all of them.
void CameraSwitch::Describe(engine::TypeBuilder<CameraSwitch>& t) {
  t.Field("mainCam", &CameraSwitch::mainCam)
      .Field("soundCam", &CameraSwitch::soundCam)
      .Field("controlCam", &CameraSwitch::controlCam)
      .Field("difficultyCam", &CameraSwitch::difficultyCam)
      .Field("mainMenu", &CameraSwitch::mainMenu)
      .Field("storeCam", &CameraSwitch::storeCam)
      .Field("spinCam", &CameraSwitch::spinCam)
      .Field("rewardCam", &CameraSwitch::rewardCam)
      .Field("coinsCam", &CameraSwitch::coinsCam)
      .Field("levelCam", &CameraSwitch::levelCam)
      .Field("elevatorAnim", &CameraSwitch::elevatorAnim)
      .Field("quality", &CameraSwitch::quality)
      .Field("gameSoundRadio", &CameraSwitch::gameSoundRadio)
      .Field("gameMusicPhono", &CameraSwitch::gameMusicPhono)
      .Field("controlsImage", &CameraSwitch::controlsImage)
      .Field("friendlySci", &CameraSwitch::friendlySci)
      .Field("troubleSci", &CameraSwitch::troubleSci)
      .Field("moreTroubleSci", &CameraSwitch::moreTroubleSci)
      .Field("graphicsTv", &CameraSwitch::graphicsTv)
      .Field("graphicLow", &CameraSwitch::graphicLow)
      .Field("graphicMed", &CameraSwitch::graphicMed)
      .Field("graphicHigh", &CameraSwitch::graphicHigh)
      .Field("spinWheel", &CameraSwitch::spinWheel)
      .Field("spinStart", &CameraSwitch::spinStart)
      .Field("levelSelection", &CameraSwitch::levelSelection)
      .Operation("DoorOpen", &CameraSwitch::DoorOpen)
      .Operation("DoorClose", &CameraSwitch::DoorClose)
      .Operation("LevelSelectionOff", &CameraSwitch::LevelSelectionOff)
      .Operation("InteractableOn", &CameraSwitch::InteractableOn);
}

void CameraSwitch::Update() {
  GameManager* manager = GameManager::Registered(world());
  // Without a registered manager there is no state to follow, so camera and props stay as they
  // are.
  if (!manager) return;
  switch (manager->GetCurrentGameState()) {
    case GameState::Settings: SettingsFrame(); break;
    case GameState::MainMenu:
      MainMenuMove();
      oncePlayed = false;
      break;
    // The store, reward and free-coins screens glide without calling Props, so the room keeps what
    // the last set left.
    case GameState::Tools:
    case GameState::Coins:
      GlideTo(storeCam);
      oncePlayed = false;
      break;
    case GameState::SpinWheel:
      GlideTo(spinCam);
      Props(PropSet::Spin);
      oncePlayed = false;
      break;
    case GameState::LevelSelection:
      // Coming out of play with CurrentLevel at 0 skips level selection: no clip or prop set is
      // started here, and the state moves on to the main menu.
      if (manager->GetPreviousGameState() == GameState::GamePlay && UserPrefs::player.CurrentLevel == 0) {
        manager->ChangeState(GameState::MainMenu);
      } else {
        LevelSelectionMove();
        Props(PropSet::LevelSelection);
      }
      oncePlayed = false;
      break;
    case GameState::DailyReward:
      GlideTo(rewardCam);
      oncePlayed = false;
      break;
    case GameState::GetFreeCoins:
      GlideTo(coinsCam);
      oncePlayed = false;
      break;
    case GameState::GamePlay:
      oncePlayed = false;
      // Play counts as the level-selection end of the trip: LevelSelectionMove then returns
      // without replaying its clip, and MainMenuMove can play the way back.
      camReached = true;
      break;
    default: break;
  }
}

void CameraSwitch::SettingsFrame() {
  const Settings* settings = world().FindObjectOfType<Settings>(true);
  // With no Settings object the panel reads as None: the camera holds still, the props stay, and
  // oncePlayed is cleared.
  const Settings::SettingPanel panel = settings ? settings->GetSettingPanel() : Settings::SettingPanel::None;
  switch (panel) {
    case Settings::SettingPanel::Sound:
      GlideTo(soundCam);
      Props(PropSet::Sound);
      break;
    case Settings::SettingPanel::Controls:
      GlideTo(controlCam);
      Props(PropSet::Controls);
      break;
    case Settings::SettingPanel::Scientist:
      GlideTo(difficultyCam);
      Props(PropSet::Difficulty);
      break;
    case Settings::SettingPanel::Graphics:
      // Graphics shares the sound viewpoint; only the props tell the two panels apart.
      GlideTo(soundCam);
      Props(PropSet::Graphics);
      break;
    default: break;
  }
  // Rearms the figure animation, so it plays again the next time the Scientist panel opens.
  if (panel != Settings::SettingPanel::Scientist) oncePlayed = false;
}

void CameraSwitch::GlideTo(const engine::Ref<engine::Transform>& viewpoint) {
  engine::Transform* cam = mainCam.Get();
  if (!cam || !viewpoint) return;
  // The share of the remaining way covered this frame: 0.1 s gives 0.2, so from 10 units away the
  // camera moves 2, and in the next such frame 1.6. The clamp keeps a frame longer than 0.5 s from
  // overshooting.
  const float t = std::clamp(2.0f * static_cast<float>(world().time().deltaTime()), 0.0f, 1.0f);
  cam->SetPosition(glm::mix(cam->position(), viewpoint->position(), t));
  // A normalised linear blend along the shorter way round.
  const engine::Quat from = cam->rotation();
  engine::Quat to = viewpoint->rotation();
  // A quaternion and its negative are the same rotation; a negative dot product means the target's
  // sign must flip for the short way.
  if (glm::dot(from, to) < 0) to = -to;
  cam->SetRotation(glm::normalize(from * (1 - t) + to * t));
}

void CameraSwitch::MainMenuMove() {
  GameManager* manager = GameManager::Registered(world());
  const GameState previous = manager ? manager->GetPreviousGameState() : GameState::None;
  const bool wayBack =
      previous == GameState::GamePlay || previous == GameState::MainMenu || previous == GameState::LevelSelection;
  // The clip back starts once: this branch clears camReached, and from the next frame on the other
  // one glides to mainMenu.
  if (camReached && wayBack) {
    PlayRig("LevelSelectionBack");
    if (manager) manager->ChangeState(SoundState::CameraMoveBack);
    camReached = false;
  } else if (!camReached) {
    GlideTo(mainMenu);
  }
  Props(PropSet::AllOff);
}

void CameraSwitch::LevelSelectionMove() {
  // Update calls this each frame; without the flag the clip and its sound would start over every
  // time.
  if (camReached) return;
  PlayRig("LevelSelection");
  // The back button is locked as the clip starts, and InteractableOn releases it, so the clip has
  // to fire that event.
  BackButtonInteractable(false);
  if (GameManager* manager = GameManager::Registered(world())) manager->ChangeState(SoundState::CameraMoveSound);
  camReached = true;
}

void CameraSwitch::PlayRig(const char* clip) {
  if (auto* player = gameObject()->GetComponent<engine::ClipPlayer>()) player->Play(clip);
}

// Reaches the button through the MenuManager's level-selection screen; a missing link on the way
// leaves the button unchanged.
void CameraSwitch::BackButtonInteractable(bool interactable) {
  MenuManager* router = MenuManager::Registered(world());
  engine::GameObject* screen = router ? router->levelSelectionObj.Get() : nullptr;
  LevelSelection* levels = screen ? screen->GetComponentInChildren<LevelSelection>(true) : nullptr;
  if (levels && levels->backBtn) levels->backBtn->interactable = interactable;
}

void CameraSwitch::Props(PropSet set) {
  // The room's group: each set shows its own props and hides the others'.
  const bool sound = set == PropSet::Sound, controls = set == PropSet::Controls,
             difficulty = set == PropSet::Difficulty, graphics = set == PropSet::Graphics;
  Show(gameSoundRadio, sound);
  Show(gameMusicPhono, sound);
  Show(controlsImage, controls);
  Show(friendlySci, difficulty);
  Show(troubleSci, difficulty);
  Show(moreTroubleSci, difficulty);
  Show(graphicsTv, graphics);
  switch (set) {
    case PropSet::Sound:
    case PropSet::Controls: Show(levelSelection, false); break;
    case PropSet::Difficulty:
      Show(levelSelection, false);
      // Keeps the animation from being started again every frame. The flag is set even when the
      // difficulty is none of 0, 0.5 and 1, in which case no figure is animated.
      if (oncePlayed) break;
      if (UserPrefs::scientistDifficulty == 0) {
        PlayFigure(friendlySci, "RotatingKnob");
        engine::Log::Debug("ui", "friendly");
      } else if (UserPrefs::scientistDifficulty == 0.5f) {
        PlayFigure(troubleSci, "GettingAngry");
      } else if (UserPrefs::scientistDifficulty == 1) {
        PlayFigure(moreTroubleSci, "ENEMY_RUN");
      }
      oncePlayed = true;
      break;
    case PropSet::Graphics:
      Show(levelSelection, false);
      // Quality counts downward: 0 shows graphicHigh, 1 graphicMed and 2 graphicLow; another value
      // hides all three.
      Show(graphicLow, UserPrefs::quality == 2);
      Show(graphicMed, UserPrefs::quality == 1);
      Show(graphicHigh, UserPrefs::quality == 0);
      break;
    case PropSet::Spin:
      Show(levelSelection, false);
      Show(spinWheel, true);
      Show(spinStart, true);
      break;
    case PropSet::LevelSelection:
      // Drops a pending LevelSelectionOff, which would otherwise hide the prop when the player
      // returns here within its 3 seconds.
      CancelInvoke();
      // Shown once, not forced on each frame, so a later LevelSelectionOff can hide it; AllOff
      // clears isOn for the next visit.
      if (!isOn) {
        Show(levelSelection, true);
        isOn = true;
      }
      Show(spinWheel, false);
      Show(spinStart, false);
      break;
    case PropSet::AllOff:
      // Everything but the level-selection prop, which goes 3 seconds later.
      isOn = false;
      Show(spinWheel, false);
      Show(spinStart, false);
      // AllOff repeats each frame, so the timer starts only when none is running, and the
      // activeSelf test stops it from starting again once the prop is hidden.
      if (levelSelection && levelSelection->activeSelf() && !IsInvoking("LevelSelectionOff"))
        Invoke("LevelSelectionOff", 3);
      break;
  }
}

void CameraSwitch::DoorOpen() {
  if (elevatorAnim) elevatorAnim->Play("LevelElevatorDoor");
}

void CameraSwitch::DoorClose() {
  if (elevatorAnim) elevatorAnim->Play("LevelDoorClose");
}

void CameraSwitch::LevelSelectionOff() { Show(levelSelection, false); }

void CameraSwitch::InteractableOn() { BackButtonInteractable(true); }

}  // namespace game
