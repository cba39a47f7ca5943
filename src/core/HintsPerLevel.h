#pragma once
#include <string>
#include <vector>

#include "platform/Describe.h"

namespace game {

/// One sub-objective of a level's mission and the hints for it, given out one after the other.
struct HintsPerLevel {
  std::string subLevelObjective;
  std::vector<std::string> hints;

  static void Describe(engine::TypeBuilder<HintsPerLevel>& t) {
    t.Field("subLevelObjective", &HintsPerLevel::subLevelObjective).Field("hints", &HintsPerLevel::hints);
  }
};

}  // namespace game
