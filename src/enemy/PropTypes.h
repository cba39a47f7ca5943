#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the house's pickups, placements and props.
void RegisterPropTypes(engine::TypeRegistry& registry);

}  // namespace game
