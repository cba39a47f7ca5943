/*
 * Turns sound-state requests into audio actions. A request arrives as an event without data, so
 * the handler reads the current state, looks up its cue and lets Apply choose between a one-shot,
 * a list of emitter steps and a coded behaviour. Game-state changes take a second path: a delayed
 * call that sets music, ambience and voice for the state found when it runs. Awake has to come
 * first, since it caches the manager and the buses and makes the subscriptions that OnDestroy
 * removes. The energy and threat behaviours share flags with their counterparts, so repeated
 * requests do nothing.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "audio/IScientistState.h"
#include "audio/SoundCueTable.h"
#include "audio/ISettingsPanel.h"
#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/services/audio/AudioBus.h"
#include "platform/services/audio/AudioEvents.h"

namespace game {

namespace {

using EmitterField = engine::Ref<engine::AudioEmitter> SoundManager::*;

// In SoundEmitter order, so a field and its enumerator share one name.
constexpr std::array<EmitterField, kSoundEmitterCount> kEmitterFields = {
    &SoundManager::outdoorAmbience,
    &SoundManager::playerFootsteps,
    &SoundManager::gameplayMusic,
    &SoundManager::mainMenuMusic,
    &SoundManager::DiffGrabSound,
    &SoundManager::PauseSateEvent,
    &SoundManager::FailStateEvent,
    &SoundManager::DifficultyMode,
    &SoundManager::EnergyWarning,
    &SoundManager::EnergyWarningDimSound,
    &SoundManager::Basement,
    &SoundManager::ThreatAlertSound,
    &SoundManager::GraphicSettingsSound,
    &SoundManager::TutorialLevel,
    &SoundManager::ItemDetection,
    &SoundManager::LevelwiseSound,
    &SoundManager::EnemySounds,
    &SoundManager::ChaseState,
    &SoundManager::PowerSpeed,
};

constexpr double kDelayStateSeconds = 2.8;
// Stands for "no such object" in both lookups below. BasementOff compares against it, so it has to
// stay the same text the lookups return.
constexpr std::string_view kNone = "None";

// A setting as a bus volume: negative or non-numeric values mute.
float VolumeOf(float setting) { return std::max(0.0f, setting); }

// These four helpers ignore a null emitter, so an unbound or destroyed one turns its part of a cue
// into a no-op while the rest still runs.
void Enable(engine::AudioEmitter* emitter, bool enabled) {
  if (emitter) emitter->SetEnabled(enabled);
}
void Play(engine::AudioEmitter* emitter) {
  if (emitter) emitter->Play();
}
void Stop(engine::AudioEmitter* emitter) {
  if (emitter) emitter->Stop();
}
void SetParameter(engine::AudioEmitter* emitter, std::string_view name, float value) {
  if (emitter) emitter->SetParameter(name, value);
}

}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& t) {
  // The enumerator's number indexes the field table, so an entry out of order would bind an
  // emitter under another one's name. There is no range check here, unlike in Emitter().
  for (const auto& entry : engine::EnumValues<SoundEmitter>())
    t.Field(std::string(entry.name), kEmitterFields[static_cast<size_t>(entry.value)]);
  // HandleOnGameStateChange passes this same "DelayState" string to Invoke, so the two have to
  // change together.
  t.Operation("DelayState", &SoundManager::DelayState)
      .Operation("Sound", &SoundManager::Sound)
      .Operation("Music", &SoundManager::Music)
      .Operation("OutdoorAmbienceOffSound", &SoundManager::OutdoorAmbienceOffSound)
      .Operation("GrabMetalSound", &SoundManager::GrabMetalSound)
      .Operation("GrabGlassSound", &SoundManager::GrabGlassSound)
      .Operation("GrabWoodSound", &SoundManager::GrabWoodSound)
      .Operation("GrabPlasticSound", &SoundManager::GrabPlasticSound)
      .Operation("EnemyFootStepsSound", &SoundManager::EnemyFootStepsSound)
      .Operation("TutorialDialoguesDisable", &SoundManager::TutorialDialoguesDisable)
      .Operation("PauseAllEvents", &SoundManager::PauseAllEvents);
}

void SoundManager::Awake() {
  // Two dispatchers would answer every request twice.
  if (!SingletonCreation()) return;
  GameManager* manager = GameManager::Instance(world());
  gameManager = manager;
  engine::AudioEvents& audio = engine::AudioEvents::Get(world());
  // The buses are looked up once and cached. Code that uses them checks for null first, so a
  // missing bus means no volume change rather than a crash.
  SFX = audio.GetBus("bus:/SFX");
  BGM = audio.GetBus("bus:/BGM");
  AriVO = audio.GetBus("bus:/VO");
  manager->OnSoundStateChange.Subscribe(this, &SoundManager::HandleOnSoundStateChange);
  manager->OnGameStateChange.Subscribe(this, &SoundManager::HandleOnGameStateChange);
  // Applies whatever UserPrefs holds at this moment. HandleOnGameStateChange repeats both calls
  // once.
  Sound();
  Music();
}

void SoundManager::OnDestroy() {
  // A duplicate that left Awake early never stored a manager there, so it has nothing to
  // unsubscribe. The Ref also gives null when the manager was destroyed first.
  if (GameManager* manager = gameManager.Get()) {
    manager->OnSoundStateChange.UnsubscribeAll(this);
    manager->OnGameStateChange.UnsubscribeAll(this);
  }
}

engine::AudioEmitter* SoundManager::Emitter(SoundEmitter which) const {
  const auto index = static_cast<size_t>(which);
  // An out-of-range value gives null, which the helpers above already tolerate.
  if (index >= kEmitterFields.size()) return nullptr;
  return (this->*kEmitterFields[index]).Get();
}

// Searches the world on each call instead of caching, so a scientist that appears later is found
// too, even while inactive.
std::string_view SoundManager::ScientistState() const {
  const auto* scientist = world().FindObjectOfType<IScientistState>(/*includeInactive=*/true);
  return scientist ? scientist->EnemyStateName() : kNone;
}

std::string_view SoundManager::SettingsPanel() const {
  const auto* settings = world().FindObjectOfType<ISettingsPanel>(/*includeInactive=*/true);
  return settings ? settings->CurrentPanelName() : kNone;
}

void SoundManager::HandleOnSoundStateChange() {
  GameManager* manager = gameManager.Get();
  if (!manager) return;
  const SoundState state = manager->GetCurrentSoundState();
  // With the sound setting at 0 a footstep request stops here, while a Sound request still goes
  // through and sets the bus volume to 0.
  if (UserPrefs::sound <= 0 && state != SoundState::Sound) return;
  // Null means the table has no entry for the state, which is logged. A Silent cue is an entry
  // too, and Apply passes over it without a message.
  const SoundCue* cue = SoundCueTable::Find(state);
  if (!cue) {
    engine::Log::Debug("audio", "no sound for the sound state ", static_cast<int32_t>(state));
    return;
  }
  Apply(*cue);
}

void SoundManager::HandleOnGameStateChange() {
  // The profile loads just before the first game-state change; its settings set the buses.
  if (!settingsApplied_) {
    settingsApplied_ = true;
    Sound();
    Music();
  }
  // DelayState reads the state when it runs, not the one that scheduled it. If the state changes
  // at 0 s and again at 1 s, the call due at 2.8 s already acts on the second state.
  Invoke("DelayState", kDelayStateSeconds);
}

void SoundManager::DelayState() {
  GameManager* manager = gameManager.Get();
  if (!manager) return;
  if (manager->GetCurrentGameState() == GameState::GamePlay) {
    Enable(LevelwiseSound.Get(), true);
    Enable(mainMenuMusic.Get(), false);
    return;
  }
  // Disabling an emitter lets its current sound play out, so each one is stopped as well as
  // switched off.
  Stop(gameplayMusic.Get());
  Stop(outdoorAmbience.Get());
  Enable(gameplayMusic.Get(), false);
  Enable(outdoorAmbience.Get(), false);
  Enable(LevelwiseSound.Get(), false);
  Stop(LevelwiseSound.Get());
}

// The kind decides which fields of the cue are read: eventPath for a one-shot, steps for emitters,
// value for footsteps and voice lines, behaviour for the coded cases.
void SoundManager::Apply(const SoundCue& cue) {
  switch (cue.kind) {
    case SoundCueKind::Silent:
      return;
    case SoundCueKind::OneShot:
      PlayOneShot(cue.eventPath);
      return;
    case SoundCueKind::Emitter:
      ApplySteps(cue);
      return;
    case SoundCueKind::Footstep:
      FootStepsSound(static_cast<int>(cue.value));
      return;
    case SoundCueKind::VoiceLine:
      // Only the parameter changes here and nothing is started. DelayState enables this emitter
      // once the game is in GamePlay.
      SetParameter(LevelwiseSound.Get(), "Levels", cue.value);
      return;
    case SoundCueKind::Behaviour:
      ApplyBehaviour(cue.behaviour);
      return;
  }
}

void SoundManager::ApplySteps(const SoundCue& cue) {
  // Steps run in table order, so a cue that has to enable an emitter before playing it must list
  // On before Play.
  for (const SoundCueStep& step : cue.steps) {
    engine::AudioEmitter* emitter = Emitter(step.emitter);
    switch (step.kind) {
      case SoundStepKind::On:
        Enable(emitter, true);
        break;
      case SoundStepKind::Off:
        Enable(emitter, false);
        break;
      case SoundStepKind::Play:
        Play(emitter);
        break;
      case SoundStepKind::Stop:
        Stop(emitter);
        break;
      case SoundStepKind::Set:
        SetParameter(emitter, step.parameter, step.value);
        break;
    }
  }
}

// Covers cues that need code rather than a step list, such as those that read a setting, a flag or
// the game state.
void SoundManager::ApplyBehaviour(CueBehaviour behaviour) {
  switch (behaviour) {
    case CueBehaviour::None:
      return;
    case CueBehaviour::LevelFailed:
      LevelFailed();
      return;
    case CueBehaviour::SoundVolume:
      Sound();
      return;
    case CueBehaviour::MusicVolume:
      Music();
      return;
    case CueBehaviour::EnergyWarningOn:
      EnergyWarningOn();
      return;
    case CueBehaviour::EnergyWarningOff:
      EnergyWarningOff();
      return;
    case CueBehaviour::ThreatLow:
      ThreatLow();
      return;
    case CueBehaviour::ThreatHigh:
      ThreatHigh();
      return;
    case CueBehaviour::ThreatOff:
      ThreatOff();
      return;
    case CueBehaviour::BasementOn:
      BasementOn();
      return;
    case CueBehaviour::BasementOff:
      BasementOff();
      return;
    case CueBehaviour::SettingsStop:
      SettingsStop();
      return;
  }
}

void SoundManager::Sound() {
  // A setting of 0.5 gives volume 0.5 and -1 gives 0. Values above 1 are passed on unclamped.
  if (SFX) SFX->SetVolume(VolumeOf(UserPrefs::sound));
}

void SoundManager::Music() {
  if (BGM) BGM->SetVolume(VolumeOf(UserPrefs::music));
}

void SoundManager::LevelFailed() {
  // The test is for exactly 1, so with any other music setting the music emitter is left as it
  // was.
  if (UserPrefs::music != 1) return;
  engine::AudioEmitter* music = gameplayMusic.Get();
  Enable(music, true);
  SetParameter(music, "State", 2);
  Play(music);
}

void SoundManager::EnergyWarningOn() {
  // The flag keeps a repeated request from restarting both sounds while the warning is already on.
  if (once) return;
  for (engine::AudioEmitter* emitter : {EnergyWarning.Get(), EnergyWarningDimSound.Get()}) {
    Enable(emitter, true);
    Play(emitter);
  }
  once = true;
}

void SoundManager::EnergyWarningOff() {
  if (!once) return;
  const std::pair<SoundEmitter, engine::AudioEmitter*> emitters[] = {
      {SoundEmitter::EnergyWarning, EnergyWarning.Get()},
      {SoundEmitter::EnergyWarningDimSound, EnergyWarningDimSound.Get()},
  };
  // Each emitter is paired with its enumerator so the log can name the missing one. A missing
  // emitter does not end the loop: the other is still silenced and the flag cleared, so the next
  // warning can start.
  for (const auto& [which, emitter] : emitters) {
    if (!emitter) {
      engine::Log::Warning("audio", "Missing Reference Exception : the ", engine::EnumName(which),
                           " emitter no longer exists");
      continue;
    }
    emitter->SetEnabled(false);
    emitter->Stop();
  }
  once = false;
}

void SoundManager::ThreatLow() {
  if (isThreat) return;
  if (engine::AudioEmitter* alert = ThreatAlertSound.Get()) {
    alert->SetEnabled(true);
    // Coming down from the high alert, the sound may still be running. The check lets it continue
    // instead of starting over.
    if (!alert->IsPlaying()) alert->Play();
  }
  engine::Log::Debug("audio", "Threaat sound");
  isThreat = true;
  isThreatHigh = false;
}

// Swaps the two flags, so at most one is set and a later ThreatLow gets past its own guard.
void SoundManager::ThreatHigh() {
  if (isThreatHigh) return;
  Enable(ThreatAlertSound.Get(), true);
  engine::Log::Debug("audio", "Threaat sound");
  isThreat = false;
  isThreatHigh = true;
}

void SoundManager::ThreatOff() {
  // With both flags clear there is no alert to end, so the emitter is not touched.
  if (!isThreat && !isThreatHigh) return;
  Enable(ThreatAlertSound.Get(), false);
  Stop(ThreatAlertSound.Get());
  isThreat = false;
  isThreatHigh = false;
}

void SoundManager::BasementOn() {
  Enable(Basement.Get(), true);
  Play(Basement.Get());
  FootStepsSound(6);
  SetParameter(gameplayMusic.Get(), "State", 4);
}

void SoundManager::BasementOff() {
  Enable(Basement.Get(), false);
  Stop(Basement.Get());
  // With a scientist in any other state the music keeps its current State, so leaving the basement
  // does not override the music that goes with him.
  if (ScientistState() == kNone) SetParameter(gameplayMusic.Get(), "State", 0);
}

void SoundManager::SettingsStop() {
  const GameManager* manager = gameManager.Get();
  const bool inMainMenu = manager && manager->GetCurrentGameState() == GameState::MainMenu;
  // The emitter stays on in one case only: the Graphics panel is current and the game is not in
  // the main menu. Without a settings screen the name is "None", so it goes off.
  if (SettingsPanel() != "Graphics" || inMainMenu) Enable(GraphicSettingsSound.Get(), false);
}

void SoundManager::FootStepsSound(int footStep) {
  engine::AudioEmitter* steps = playerFootsteps.Get();
  // The surface is set before Play so that the step starts with the right material.
  SetParameter(steps, "Surface_Material", static_cast<float>(footStep));
  Play(steps);
}

void SoundManager::OutdoorAmbienceOffSound() {
  Enable(outdoorAmbience.Get(), true);
  SetParameter(outdoorAmbience.Get(), "Ambience", 2);
}

void SoundManager::ItemDetectionSound(std::string_view Name) {
  // The 0 is never sent, because an unknown name returns before the emitter is touched. Names are
  // matched with exact case.
  float material = 0;
  if (Name == "Metal")
    material = 1;
  else if (Name == "Glass")
    material = 2;
  else if (Name == "Plastic")
    material = 3;
  else
    return;
  engine::AudioEmitter* detection = ItemDetection.Get();
  Enable(detection, true);
  Play(detection);
  SetParameter(detection, "Material", material);
  // A metal impact leaves the emitter off; its sound plays out (the emitter does not stop on disable).
  if (Name == "Metal") Enable(detection, false);
}

void SoundManager::Grab(float material) {
  engine::AudioEmitter* grab = DiffGrabSound.Get();
  Enable(grab, true);
  Play(grab);
  SetParameter(grab, "Material", material);
}

// These numbers belong to DiffGrabSound and differ from those in ItemDetectionSound: metal is 2
// here and 1 there, so the two sets can't be merged.
void SoundManager::GrabMetalSound() { Grab(2); }
void SoundManager::GrabGlassSound() { Grab(4); }
void SoundManager::GrabWoodSound() { Grab(6); }
void SoundManager::GrabPlasticSound() { Grab(5); }

void SoundManager::EnemyFootStepsSound() { PlayOneShot("event:/Gameplay/Dr_Footsteps"); }

void SoundManager::TutorialDialogues(int dialogue) {
  engine::AudioEmitter* tutorial = TutorialLevel.Get();
  Play(tutorial);
  SetParameter(tutorial, "Levels", static_cast<float>(dialogue));
}

void SoundManager::TutorialDialoguesDisable() {
  // Acts on the voice bus rather than on TutorialLevel, so lines from other emitters routed to
  // that bus end as well.
  if (AriVO) AriVO->StopAllEvents();
}

void SoundManager::PauseAllEvents() { engine::AudioEvents::Get(world()).PauseAll(true); }

void SoundManager::PlayOneShot(std::string_view eventPath) {
  // The position is fixed at the world origin, so an event with distance falloff is heard from
  // there and not from its source.
  engine::AudioEvents::Get(world()).PlayOneShot(eventPath, engine::Vec3(0, 0, 0));
}

}  // namespace game
