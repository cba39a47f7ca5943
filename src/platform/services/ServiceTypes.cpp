/*
 * Passes each component type to the caller's registry with a literal name, so renaming a class
 * leaves its registered name unchanged.
 */
#include "platform/services/ServiceTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/services/video/VideoPlayer.h"

namespace engine {

void RegisterServiceTypes(TypeRegistry& registry) {
  registry.Register<AudioEmitter>("AudioEmitter");
  registry.Register<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
