#include "platform/EngineTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/graphics/Camera.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) { RegisterGraphicsTypes(registry); }

}  // namespace engine
