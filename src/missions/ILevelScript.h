#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

/// What the interaction routing needs of a level script besides its step calls. Step calls
/// (TaskOneCompleted, TaskTwoCompleted, ...) are argument-less operations the script declares in
/// its Describe, so the routing calls them by name as the routing table names them.
class ILevelScript {
 public:
  virtual ~ILevelScript() = default;
  /// The script's class name as the routing table names it ("GiftBoxLevel").
  virtual std::string_view LevelScriptName() const = 0;
  /// The level's mission check, <Theme>LevelMissionCheck(objectInSightTemp, objectInHandTemp).
  virtual void MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) = 0;
  /// A progress flag by its field name ("isMetalPlaced"), read or set by the routing; null when
  /// the script has no flag of that name.
  virtual bool* Flag(std::string_view /*name*/) { return nullptr; }
  /// A scene-object field by its name ("ColliderThree"); null when the script has none.
  virtual engine::GameObject* ObjectField(std::string_view /*name*/) const { return nullptr; }
};

}  // namespace game
