#pragma once
#include <string>

#include "platform/Describe.h"

namespace game {

/// The advertisement unit ids of one platform, set in the ad broker's content.
struct AdIds {
  std::string RewardedAdId;

  static void Describe(engine::TypeBuilder<AdIds>& t) { t.Field("RewardedAdId", &AdIds::RewardedAdId); }
};

}  // namespace game
