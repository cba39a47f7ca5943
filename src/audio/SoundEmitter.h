#pragma once
#include <cstdint>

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

}  // namespace game
