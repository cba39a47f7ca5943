/*
 * Binds seven C++ types to the string names by which the registry knows them. The strings are
 * literals, so renaming a class in code does not change its registered name until its line here
 * changes too.
 */
#include "core/CoreTypes.h"

#include "core/GameManager.h"
#include "core/HintsPerLevel.h"
#include "core/ItemManager.h"
#include "core/ItemsBO.h"
#include "core/LevelBO.h"
#include "core/LevelManager.h"
#include "core/Note.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  registry.Register<Note>("Note");
  registry.Register<LevelManager>("LevelManager");
  registry.Register<ItemManager>("ItemManager");
  registry.Register<LevelBO>("LevelBO");
  registry.Register<HintsPerLevel>("HintsPerLevel");
  registry.Register<ItemsBO>("ItemsBO");
}

}  // namespace game
