#pragma once
#include <cstdint>
#include <tuple>

#include "core/LevelsCompletionStatus.h"
#include "platform/prefs/RecordJson.h"

namespace game {

/// The persisted player record ("UserGameData"); the field order is the order of the JSON keys.
struct PlayerBO {
  int32_t Coins = 0;
  /// Energy drinks owned.
  int32_t Energy = 0;
  int32_t Hint = 0;
  /// The level being played or last started, 0 (tutorial) to 19.
  int32_t CurrentLevel = 0;
  /// The highest level number that may be started; 20 means every level.
  int32_t LevelCleared = 0;
  bool isFreeSpin = true;
  /// The screen router plays the first-launch video while this is set, then clears it.
  bool isFirstLaunch = false;
  LevelsCompletionStatus AllLevelsCompletionStatus = LevelsCompletionStatus::Level00;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField("Coins", &PlayerBO::Coins), engine::RecordField("Energy", &PlayerBO::Energy),
        engine::RecordField("Hint", &PlayerBO::Hint), engine::RecordField("CurrentLevel", &PlayerBO::CurrentLevel),
        engine::RecordField("LevelCleared", &PlayerBO::LevelCleared),
        engine::RecordField("isFreeSpin", &PlayerBO::isFreeSpin),
        engine::RecordField("isFirstLaunch", &PlayerBO::isFirstLaunch),
        engine::RecordField("AllLevelsCompletionStatus", &PlayerBO::AllLevelsCompletionStatus));
  }
};

}  // namespace game
