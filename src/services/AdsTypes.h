#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the ad broker, its loading overlay, the generic rewarded-video handler and the
/// analytics manager under their class names.
void RegisterAdsAnalyticsTypes(engine::TypeRegistry& registry);

}  // namespace game
