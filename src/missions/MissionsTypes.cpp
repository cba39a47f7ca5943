#include "missions/MissionsTypes.h"

#include "platform/TypeRegistry.h"

namespace game {

// The level scripts register here as they are written; the mission interfaces have no fields.
void RegisterMissionsTypes(engine::TypeRegistry&) {}

}  // namespace game
