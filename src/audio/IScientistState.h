#pragma once
#include <string_view>

namespace game {

/// What the sound manager reads of the scientist: his `EnemyState` by name ("None", "Chase", …).
/// The scientist's component implements it; with no scientist in the world the state reads "None".
class IScientistState {
 public:
  virtual ~IScientistState() = default;
  virtual std::string_view EnemyStateName() const = 0;
};

}  // namespace game
