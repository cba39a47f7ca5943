/*
 * Ties the notification component's type to its text name in the given registry.
 */
#include "services/NotificationTypes.h"

#include "platform/TypeRegistry.h"
#include "services/TestNotification.h"

namespace game {

void RegisterNotificationTypes(engine::TypeRegistry& registry) {
  registry.Register<TestNotification>("TestNotification");
}

}  // namespace game
