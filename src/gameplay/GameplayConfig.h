#pragma once
#include "platform/Describe.h"
#include "platform/Prefab.h"

namespace game {

/// The templates a level is played with: the three characters and the in-level interface.
struct GameplayConfig {
  engine::Prefab playerCharacter;
  engine::Prefab enemyCharacter;
  engine::Prefab dogCharacter;
  engine::Prefab uiManager;

  static void Describe(engine::TypeBuilder<GameplayConfig>& t) {
    t.Field("playerCharacter", &GameplayConfig::playerCharacter)
        .Field("enemyCharacter", &GameplayConfig::enemyCharacter)
        .Field("dogCharacter", &GameplayConfig::dogCharacter)
        .Field("uiManager", &GameplayConfig::uiManager);
  }
};

}  // namespace game
