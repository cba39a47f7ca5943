#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers every component type of the game: each folder's own registration, in one place that
/// may include them all.
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace game
