#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"

namespace game {

/// Marks a shared house fixture as a mission target only in the levels that use it: when
/// started, its tag is "MissionObject" in those levels and "Untagged" in every other.
class MissionObjects : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MissionObjects>& t) { t.Field("isLevels", &MissionObjects::isLevels); }

  /// The level numbers in which the object is a mission target.
  std::vector<int32_t> isLevels;

 protected:
  void Start() override;
};

}  // namespace game
