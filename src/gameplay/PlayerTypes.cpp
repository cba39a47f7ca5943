#include "gameplay/PlayerTypes.h"

#include "enemy/EnemyAI.h"
#include "enemy/ThreatRange.h"
#include "gameplay/AnimationControl.h"
#include "gameplay/GameplayConfig.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerCamera.h"
#include "gameplay/PlayerController.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterPlayerTypes(engine::TypeRegistry& registry) {
  registry.Register<GameplayManager>("GameplayManager");
  registry.Register<GameplayConfig>("GameplayConfig");
  registry.Register<PlayerController>("PlayerController");
  registry.Register<AnimationControl>("AnimationControl");
  registry.Register<PlayerCamera>("PlayerCamera");
  registry.Register<EnemyAI>("EnemyAI");
  registry.Register<ThreatRange>("ThreatRange");
}

}  // namespace game
