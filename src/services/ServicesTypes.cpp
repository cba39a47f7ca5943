/*
 * A single function enters five component types into the registry it is given. Code that finds a
 * type by its name relies on these strings, so renaming a class should leave them unchanged.
 */
#include "services/ServicesTypes.h"

#include "platform/TypeRegistry.h"
#include "services/AdLoading.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/SimpleRewardedVideoHandler.h"
#include "services/TestNotification.h"

namespace game {

void RegisterServicesTypes(engine::TypeRegistry& registry) {
  registry.Register<AdsManager>("AdsManager");
  registry.Register<AdLoading>("AdLoading");
  registry.Register<SimpleRewardedVideoHandler>("SimpleRewardedVideoHandler");
  registry.Register<AnalyticsManager>("AnalyticsManager");
  registry.Register<TestNotification>("TestNotification");
}

}  // namespace game
