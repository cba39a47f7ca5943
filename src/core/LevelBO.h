#pragma once
#include <string>
#include <vector>

#include "core/EnemyRoamArea.h"
#include "core/HintsPerLevel.h"
#include "core/ItemType.h"
#include "platform/Describe.h"
#include "platform/Prefab.h"

namespace game {

/// One level of the catalogue. Pictures are sprite names as the UI Image takes them; an empty
/// name is no picture.
struct LevelBO {
  std::string levelName;
  std::string levelRender;
  std::string levelObjective;
  int rewardCoins = 0;
  /// Seconds of energy the level grants: the full period of its energy meter.
  float levelTime = 0;
  /// Percentage this level adds to the scientist's anger meter once cleared.
  float angerMeter = 0;
  EnemyRoamArea enemyRoam = EnemyRoamArea::Both;
  /// One entry per sub-objective of the mission, in the order the HUD moves through them.
  std::vector<HintsPerLevel> hints;
  std::vector<ItemType> recommendedItems;
  engine::Prefab levelPrefab;
  /// Video file names under the streaming assets' LevelVideos folder; empty means none.
  std::string levelIntro;
  std::string levelOutro;
  /// One picture per sub-objective, shown with it.
  std::vector<std::string> taskImage;

  static void Describe(engine::TypeBuilder<LevelBO>& t) {
    t.Field("levelName", &LevelBO::levelName)
        .Field("levelRender", &LevelBO::levelRender)
        .Field("levelObjective", &LevelBO::levelObjective)
        .Field("rewardCoins", &LevelBO::rewardCoins)
        .Field("levelTime", &LevelBO::levelTime)
        .Field("angerMeter", &LevelBO::angerMeter)
        .Field("enemyRoam", &LevelBO::enemyRoam)
        .Field("hints", &LevelBO::hints)
        .Field("recommendedItems", &LevelBO::recommendedItems)
        .Field("levelPrefab", &LevelBO::levelPrefab)
        .Field("levelIntro", &LevelBO::levelIntro)
        .Field("levelOutro", &LevelBO::levelOutro)
        .Field("taskImage", &LevelBO::taskImage);
  }
};

}  // namespace game
