#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/SoundState.h"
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
enum class SoundStepKind { On, Off, Play, Stop, Set };

struct SoundCueStep {
  SoundEmitter emitter = SoundEmitter::outdoorAmbience;
  SoundStepKind kind = SoundStepKind::On;
  std::string_view parameter;  // Set only
  float value = 0;             // Set only
};

/// How a sound state is answered.
enum class SoundCueKind {
  Silent,     // nothing audible
  OneShot,    // an event played once by path at the world origin
  Emitter,    // the steps, in order
  Footstep,   // FootStepsSound(value)
  VoiceLine,  // "Levels" = value on LevelwiseSound, which the level script has already started
  Behaviour,  // a behaviour with its own conditions or state
};

/// The states whose action depends on settings, latches or other objects.
enum class CueBehaviour {
  None,
  LevelFailed,      // failed music, only with the music setting exactly 1
  SoundVolume,      // the effects bus follows the sound setting
  MusicVolume,      // the music bus follows the music setting
  EnergyWarningOn,  // the energy warning latch
  EnergyWarningOff,
  ThreatLow,  // the threat alert and its two flags
  ThreatHigh,
  ThreatOff,
  BasementOn,
  BasementOff,   // music back to sneaking only while the scientist is not engaged
  SettingsStop,  // the graphics sound off unless the settings show the graphics panel
};

/// The action row of one sound state.
struct SoundCue {
  SoundState state = SoundState::NONE;
  SoundCueKind kind = SoundCueKind::Silent;
  std::string_view eventPath;       // OneShot
  std::vector<SoundCueStep> steps;  // Emitter
  float value = 0;                  // Footstep surface, VoiceLine line code
  CueBehaviour behaviour = CueBehaviour::None;
};

/// What every sound state does: one row per state.
class SoundCueTable {
 public:
  /// The rows as written, grouped by kind.
  static std::span<const SoundCue> Rows();
  /// The row of a state; null for a value the enumeration does not name.
  static const SoundCue* Find(SoundState state);
  /// The "Levels" value of a level voice line from its name "Level<N>_<words>_<C>": N when the
  /// code C equals N, else N plus the last digit of C as tenths. Empty when the name is not one.
  static std::optional<float> VoiceLineValue(std::string_view stateName);
};

}  // namespace game
