/*
 * Binds the string "TargetIndicator" to its component class in the registry it is given.
 */
#include "platform/indicators/IndicatorTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/indicators/TargetIndicator.h"

namespace engine {

void RegisterIndicatorTypes(TypeRegistry& registry) { registry.Register<TargetIndicator>("TargetIndicator"); }

}  // namespace engine
