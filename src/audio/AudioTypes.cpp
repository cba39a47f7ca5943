/*
 * Ties the SoundManager class to its name in the type registry.
 */
#include "audio/AudioTypes.h"

#include "audio/SoundManager.h"
#include "platform/TypeRegistry.h"

namespace game {

void RegisterAudioTypes(engine::TypeRegistry& registry) { registry.Register<SoundManager>("SoundManager"); }

}  // namespace game
