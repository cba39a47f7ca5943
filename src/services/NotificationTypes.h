#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the local-notification component (TestNotification) under its class name.
void RegisterNotificationTypes(engine::TypeRegistry& registry);

}  // namespace game
