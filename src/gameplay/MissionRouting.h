#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class ControlPanel;
class ILevelScript;

/// Which level script operation each player action runs, in which level, for which item or object
/// name: the pickup, inventory-selection, use, operate and look-at routing of the interaction
/// controller. Each routing is one ordered list of named rules (a condition and an action); the
/// level script is the ILevelScript of the rule's class on the level controller's current level
/// object, and its step calls are the operations its type declares.
class MissionRouting {
 public:
  MissionRouting() = delete;

  /// A level-script step a rule calls.
  struct Step {
    std::string_view script;
    std::string_view step;
  };

  /// Use on a target: place the held item as the level's table says, run the mission check, then
  /// the held item leaves the inventory whatever the check did.
  static void MissionObjects(ControlPanel& panel, int levelNumber);
  /// The pickup rules in order; the first whose condition holds is applied.
  static void CheckItemInLevel(ControlPanel& panel, const std::string& objectName, int level);
  /// The inventory-selection rules (first match).
  static void CheckItemInInventory(ControlPanel& panel, const std::string& name, int level);
  /// An operated object without InteractableObjects (first match); true when a rule applied.
  static bool OperatePlainObject(ControlPanel& panel, const std::string& name, int level);
  /// The effects named after the object in sight, after an operation or a locked answer (first match).
  static void OperateNamedObject(ControlPanel& panel, engine::GameObject& objectInSight, int level);
  /// The look-at rules of the player controller's sight step; every rule that holds is applied.
  static void LookAt(engine::World& world, const engine::GameObject& objectInSight, int level);

  /// The level script of that class on the current level object, or null.
  static ILevelScript* LevelScript(engine::World& world, std::string_view className);
  /// Runs a step call of that level script by name; false when there is no such script or step
  /// (a script that is there without the step is warned about).
  static bool StepCall(engine::World& world, std::string_view className, std::string_view step);
  /// The mission check's class name of a level number; empty above the last level.
  static std::string_view LevelScriptOf(int levelNumber);
  /// Every level-script step any rule may call, rule by rule.
  static std::vector<Step> NamedSteps();
};

}  // namespace game
