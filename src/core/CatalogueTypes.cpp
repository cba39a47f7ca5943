/*
 * Registers the level and item catalogues together with the level, hint and item records they
 * hold, each under a string equal to its class name.
 */
#include "core/CatalogueTypes.h"

#include "core/HintsPerLevel.h"
#include "core/ItemManager.h"
#include "core/ItemsBO.h"
#include "core/LevelBO.h"
#include "core/LevelManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterCatalogueTypes(engine::TypeRegistry& registry) {
  registry.Register<LevelManager>("LevelManager");
  registry.Register<ItemManager>("ItemManager");
  registry.Register<LevelBO>("LevelBO");
  registry.Register<HintsPerLevel>("HintsPerLevel");
  registry.Register<ItemsBO>("ItemsBO");
}

}  // namespace game
