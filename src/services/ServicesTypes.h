#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the ad broker, its loading overlay, the generic rewarded-video handler, the analytics manager and the local-notification component under their class names.
void RegisterServicesTypes(engine::TypeRegistry& registry);

}  // namespace game
