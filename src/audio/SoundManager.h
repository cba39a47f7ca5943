#pragma once
#include <string_view>

#include "audio/SoundEmitter.h"
#include "core/SoundStateFwd.h"
#include "core/SingeltonBase.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/services/audio/AudioEmitter.h"

namespace engine {
class AudioBus;
}

namespace game {

class GameManager;
struct SoundCue;
enum class CueBehaviour : int32_t;

/// The sound cue dispatcher: the only listener of the sound-state channel. Each requested state
/// becomes a one-shot by path or an action on one of the long-lived emitters below (children of
/// its object in the "SoundManager" template); the bus volumes follow the sound and music
/// settings, and leaving or entering a level switches music and ambience 2.8 s later.
class SoundManager : public SingeltonBase<SoundManager> {
 public:
  static void Describe(engine::TypeBuilder<SoundManager>& t);

  /// Subscribed to the sound-state event: acts on the state just requested. Dropped while the
  /// sound setting is 0 or less, except `Sound` itself, so switching effects off reaches the bus.
  void HandleOnSoundStateChange();
  /// Subscribed to the game-state event: schedules its own DelayState 2.8 s later.
  void HandleOnGameStateChange();
  /// Reads the game state now: in `GamePlay` the voice emitter on and the menu music off;
  /// elsewhere the level music, ambience and voice stopped and off.
  void DelayState();

  /// The effects bus to the sound setting, the music bus to the music setting.
  void Sound();
  void Music();

  /// One footstep on a surface: 1 concrete, 2 outdoor, 3 indoor, 4 stairs, 5 grass, 6 basement.
  void FootStepsSound(int footStep);
  /// The ambience on with its indoor variant, without restarting it.
  void OutdoorAmbienceOffSound();
  /// An item hitting a surface: "Metal", "Glass" or "Plastic"; other names are ignored.
  void ItemDetectionSound(std::string_view Name);
  void GrabMetalSound();
  void GrabGlassSound();
  void GrabWoodSound();
  void GrabPlasticSound();
  /// One footstep of the scientist.
  void EnemyFootStepsSound();
  /// Tutorial voice line n, and stopping every voice line at once.
  void TutorialDialogues(int dialogue);
  void TutorialDialoguesDisable();
  void PauseAllEvents();

  /// The emitter field named by `which`; null when it is not bound or no longer exists.
  engine::AudioEmitter* Emitter(SoundEmitter which) const;
  /// What BasementOff and SettingsStop read: "None" when there is no scientist or settings screen.
  std::string_view ScientistState() const;
  std::string_view SettingsPanel() const;

  engine::AudioBus* SFX = nullptr;
  engine::AudioBus* BGM = nullptr;
  engine::AudioBus* AriVO = nullptr;

  engine::Ref<engine::AudioEmitter> outdoorAmbience;
  engine::Ref<engine::AudioEmitter> playerFootsteps;
  engine::Ref<engine::AudioEmitter> gameplayMusic;
  engine::Ref<engine::AudioEmitter> mainMenuMusic;
  engine::Ref<engine::AudioEmitter> DiffGrabSound;
  engine::Ref<engine::AudioEmitter> PauseSateEvent;
  engine::Ref<engine::AudioEmitter> FailStateEvent;
  engine::Ref<engine::AudioEmitter> DifficultyMode;
  engine::Ref<engine::AudioEmitter> EnergyWarning;
  engine::Ref<engine::AudioEmitter> EnergyWarningDimSound;
  engine::Ref<engine::AudioEmitter> Basement;
  engine::Ref<engine::AudioEmitter> ThreatAlertSound;
  engine::Ref<engine::AudioEmitter> GraphicSettingsSound;
  engine::Ref<engine::AudioEmitter> TutorialLevel;
  engine::Ref<engine::AudioEmitter> ItemDetection;
  engine::Ref<engine::AudioEmitter> LevelwiseSound;
  engine::Ref<engine::AudioEmitter> EnemySounds;
  engine::Ref<engine::AudioEmitter> ChaseState;
  engine::Ref<engine::AudioEmitter> PowerSpeed;

  engine::Ref<GameManager> gameManager;
  bool once = false;          // the energy warning is sounding
  bool isThreat = false;      // the low threat alert is on
  bool isThreatHigh = false;  // the high threat alert is on

 protected:
  /// Keeps the object across scene loads (a later copy removes itself), finds the buses and
  /// subscribes to both channels of the game-state singleton.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply(const SoundCue& cue);
  void ApplySteps(const SoundCue& cue);
  void ApplyBehaviour(CueBehaviour behaviour);
  void EnergyWarningOn();
  void EnergyWarningOff();
  void ThreatLow();
  void ThreatHigh();
  void ThreatOff();
  void BasementOn();
  void BasementOff();
  void SettingsStop();
  void LevelFailed();
  void Grab(float material);
  void PlayOneShot(std::string_view eventPath);

  bool settingsApplied_ = false;  // the loaded settings reached the buses (first game-state change)
};

}  // namespace game
