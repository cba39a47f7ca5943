#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the sound dispatcher's component types under their class names.
void RegisterAudioTypes(engine::TypeRegistry& registry);

}  // namespace game
