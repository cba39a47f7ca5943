#include "missions/MissionsTypes.h"

#include "missions/GiftBoxLevel.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterMissionsTypes(engine::TypeRegistry& registry) { registry.Register<GiftBoxLevel>("GiftBoxLevel"); }

}  // namespace game
