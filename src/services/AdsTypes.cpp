/*
 * Registers four advertising and analytics component types, each under a string equal to its class
 * name; renaming a class does not change its string, so the two must be kept in step.
 */
#include "services/AdsTypes.h"

#include "platform/TypeRegistry.h"
#include "services/AdLoading.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/SimpleRewardedVideoHandler.h"

namespace game {

void RegisterAdsAnalyticsTypes(engine::TypeRegistry& registry) {
  registry.Register<AdsManager>("AdsManager");
  registry.Register<AdLoading>("AdLoading");
  registry.Register<SimpleRewardedVideoHandler>("SimpleRewardedVideoHandler");
  registry.Register<AnalyticsManager>("AnalyticsManager");
}

}  // namespace game
