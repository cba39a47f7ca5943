#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundState.h"
#include "platform/Describe.h"
#include "platform/Enum.h"

namespace game {

/// The long-lived emitters of the sound manager, named as its fields, in their declaration order.
// clang-format off
#define GAME_SOUND_EMITTER_VALUES(X)                                                                     \
  X(outdoorAmbience, 0) X(playerFootsteps, 1) X(gameplayMusic, 2) X(mainMenuMusic, 3) X(DiffGrabSound, 4) \
  X(PauseSateEvent, 5) X(FailStateEvent, 6) X(DifficultyMode, 7) X(EnergyWarning, 8)                      \
  X(EnergyWarningDimSound, 9) X(Basement, 10) X(ThreatAlertSound, 11) X(GraphicSettingsSound, 12)         \
  X(TutorialLevel, 13) X(ItemDetection, 14) X(LevelwiseSound, 15) X(EnemySounds, 16) X(ChaseState, 17)   \
  X(PowerSpeed, 18)
// clang-format on
ENGINE_ENUM(SoundEmitter, int32_t, GAME_SOUND_EMITTER_VALUES)

inline constexpr int kSoundEmitterCount = 19;

/// One thing done to an emitter: on and off enable and disable it, play and stop start and stop
/// its event, set gives a named parameter a value.
#define GAME_SOUND_STEP_KIND_VALUES(X) X(On, 0) X(Off, 1) X(Play, 2) X(Stop, 3) X(Set, 4)
ENGINE_ENUM(SoundStepKind, int32_t, GAME_SOUND_STEP_KIND_VALUES)

struct SoundCueStep {
  SoundEmitter emitter = SoundEmitter::outdoorAmbience;
  SoundStepKind kind = SoundStepKind::On;
  std::string parameter;  // Set only
  float value = 0;        // Set only

  static void Describe(engine::TypeBuilder<SoundCueStep>& t);
};

/// How a sound state is answered:
///   Silent     nothing audible
///   OneShot    an event played once by path at the world origin
///   Emitter    the steps, in order
///   Footstep   FootStepsSound(value)
///   VoiceLine  "Levels" = value on LevelwiseSound, which the level script has already started
///   Behaviour  a behaviour with its own conditions or state
#define GAME_SOUND_CUE_KIND_VALUES(X) \
  X(Silent, 0) X(OneShot, 1) X(Emitter, 2) X(Footstep, 3) X(VoiceLine, 4) X(Behaviour, 5)
ENGINE_ENUM(SoundCueKind, int32_t, GAME_SOUND_CUE_KIND_VALUES)

/// The states whose action depends on settings, latches or other objects:
///   LevelFailed       failed music, only with the music setting exactly 1
///   SoundVolume       the effects bus follows the sound setting
///   MusicVolume       the music bus follows the music setting
///   EnergyWarningOn   the energy warning latch (and EnergyWarningOff)
///   ThreatLow         the threat alert and its two flags (and ThreatHigh, ThreatOff)
///   BasementOff       music back to sneaking only while the scientist is not engaged
///   SettingsStop      the graphics sound off unless the settings show the graphics panel
#define GAME_CUE_BEHAVIOUR_VALUES(X)                                                                    \
  X(None, 0) X(LevelFailed, 1) X(SoundVolume, 2) X(MusicVolume, 3) X(EnergyWarningOn, 4)               \
  X(EnergyWarningOff, 5) X(ThreatLow, 6) X(ThreatHigh, 7) X(ThreatOff, 8) X(BasementOn, 9) X(BasementOff, 10) \
  X(SettingsStop, 11)
ENGINE_ENUM(CueBehaviour, int32_t, GAME_CUE_BEHAVIOUR_VALUES)

/// The action row of one sound state.
struct SoundCue {
  SoundState state = SoundState::NONE;
  SoundCueKind kind = SoundCueKind::Silent;
  std::string eventPath;            // OneShot
  std::vector<SoundCueStep> steps;  // Emitter
  float value = 0;                  // Footstep surface; VoiceLine line code, taken from the state's name
  CueBehaviour behaviour = CueBehaviour::None;

  static void Describe(engine::TypeBuilder<SoundCue>& t);
};

/// What every sound state does: one row per state, read from the content file
/// audio/SoundCues.json ({ "cues": [ <SoundCue fields>, … ] }).
class SoundCueTable {
 public:
  static constexpr std::string_view kFile = "audio/SoundCues.json";

  /// The rows of the content root's cue file, read on first use.
  static std::span<const SoundCue> Rows();
  /// The row of a state; null for a value the enumeration does not name or a row left out.
  static const SoundCue* Find(SoundState state);
  /// The rows of the cue file under `contentRoot`. A row that does not read, or repeats a state,
  /// is logged and left out (its state then plays nothing); a missing or broken file is logged
  /// and gives no rows (the game plays silent).
  static std::vector<SoundCue> Read(const std::filesystem::path& contentRoot);
  /// The "Levels" value of a level voice line from its name "Level<N>_<words>_<C>": N when the
  /// code C equals N, else N plus the last digit of C as tenths. Empty when the name is not one.
  static std::optional<float> VoiceLineValue(std::string_view stateName);
};

}  // namespace game
