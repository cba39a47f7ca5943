#pragma once
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class ControlPanel;
class ILevelScript;

/// Which level script operation each player action runs, in which level, for which item or object
/// name: the pickup, inventory-selection, use, operate and look-at routing of the interaction
/// controller. The level script is the ILevelScript of the routing table's class on the level
/// controller's current level object; its step calls are the operations its type declares.
class MissionRouting {
 public:
  MissionRouting() = delete;

  /// Use on a target: place the held item as the level's table says, run the mission check, then
  /// the held item leaves the inventory whatever the check did.
  static void MissionObjects(ControlPanel& panel, int levelNumber);
  /// The forty pickup rules in order; the first whose condition holds is applied.
  static void CheckItemInLevel(ControlPanel& panel, const std::string& objectName, int level);
  /// The inventory-selection rules (first match).
  static void CheckItemInInventory(ControlPanel& panel, const std::string& name, int level);
  /// An operated object without InteractableObjects; true when a rule applied.
  static bool OperatePlainObject(ControlPanel& panel, const std::string& name, int level);
  /// The effects named after the object in sight, after an operation or a locked answer.
  static void OperateNamedObject(ControlPanel& panel, engine::GameObject& objectInSight, int level);
  /// The look-at rules of the player controller's sight step; all four are tested.
  static void LookAt(engine::World& world, const engine::GameObject& objectInSight, int level);

  /// The level script of that class on the current level object, or null.
  static ILevelScript* LevelScript(engine::World& world, std::string_view className);
  /// Runs a step call of that level script by name; false when there is no such script or step.
  static bool StepCall(engine::World& world, std::string_view className, std::string_view step);
  /// The mission check's class name of a level number; empty above the last level.
  static std::string_view LevelScriptOf(int levelNumber);
};

}  // namespace game
