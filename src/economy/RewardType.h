#pragma once
#include <cstdint>
#include <vector>

#include "core/ItemType.h"
#include "platform/Describe.h"

namespace game {

/// One day's daily reward: what, and how many.
struct RewardType {
  game::ItemType ItemType = game::ItemType::None;
  int32_t amount = 0;

  static void Describe(engine::TypeBuilder<RewardType>& t) {
    t.Field("ItemType", &RewardType::ItemType).Field("amount", &RewardType::amount);
  }
};

/// A week of daily rewards, one per day (days 0 to 6 are read).
struct DailyRewardList {
  std::vector<RewardType> rewards;

  static void Describe(engine::TypeBuilder<DailyRewardList>& t) { t.Field("rewards", &DailyRewardList::rewards); }
};

}  // namespace game
