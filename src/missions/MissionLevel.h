#pragma once
// The pattern every level script follows, written once.
//
// How a level script uses it: derive from MissionLevel, declare the level's progress flags,
// items, candidate-spot parents and indicators as fields, and describe them (call
// DescribeMission(t) first in the script's Describe, then add its own fields and its step calls as
// operations). Then give the level's data by overriding the hooks below:
//   - Flags(): every progress flag by its field name (the routing reads and sets them by name);
//   - Slots(): what held items each missionObject slot accepts (the retagging);
//   - Indicators(): each target indicator with when it is open and when it is done (the reveal);
//   - HideNames() and turnOffVariant: which objects in sight hide the done indicators;
//   - ThrowItems(): which thrown items get their indicator back.
// Start() places randomly placed items (PlaceAtRandomSpot) and schedules CheckTag where the level
// collects shared house targets (collectTargets). Step calls advance the HUD's sub-objective with
// AdvanceSubObjective(), fail with FailLevel(), win with WinAt(prank), and play lines with Line().
// The mission check is the script's own MissionCheck(objectInSight, objectInHand).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundState.h"
#include "missions/ILevelScript.h"
#include "missions/IRevealItem.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class TargetIndicator;
class Transform;
}  // namespace engine

namespace game {

class ControlPanel;
class GameplayManager;
class UIManager;

/// The shared part of a level script: the lazy HUD lookup, the slot retagging, the target
/// indicators and the thrown-item rule, failing and winning, and the collection of shared house
/// targets. Each level's own rules (its steps, its check, its data) live in its own subclass.
class MissionLevel : public engine::Component, public ILevelScript, public IRevealItem {
 public:
  /// How TurnOffTarget treats an empty sight.
  enum class TurnOffVariant {
    EmptySightHides,    // nothing in sight counts as a match: the done indicators hide
    EmptySightKeeps,    // nothing in sight hides nothing
    ToolOnly,           // nothing in sight hides only the tool's indicator, while the tool is held
  };
  /// How CheckTag fills the slots from the level controller's shared targets.
  enum class CollectTargets { None, Overwrite, Append };

  /// Something the level's rules use of its world, for the content checks.
  struct WorldNeed {
    enum class Kind {
      Object,   // an object at `path` (a house path, or a name inside the level's content)
      Clip,     // the clip player on the object at `path` has the clip `name`
      Trigger,  // the animator on the object at `path` has the trigger `name`
      Tag,      // the object at `path` carries the tag `name` once the level has started
      Indicator,  // the indicator field `name` is set
    };
    Kind kind;
    std::string path;
    std::string name = {};
  };

  /// A progress flag by its field name.
  struct FlagEntry {
    std::string_view name;
    bool* flag;
  };
  /// A use-target slot: the held-item names it accepts, and whether it is still retagged.
  struct SlotRule {
    std::vector<std::string_view> accepts;
    std::function<bool()> retagged = [] { return true; };
  };
  /// A target indicator: shown by the reveal while `open`, hidden by TurnOffTarget once `done`.
  struct IndicatorRule {
    std::string_view name;
    engine::Ref<engine::TargetIndicator>* field;
    std::function<bool()> open;
    std::function<bool()> done;
  };
  /// A mission item whose indicator comes back when it is thrown.
  struct ThrowItem {
    std::string_view item;
    engine::Ref<engine::TargetIndicator>* field;
  };
  /// An object-in-sight name that counts as one of the level's (exactly or as a part of the name).
  struct HideName {
    std::string_view name;
    bool contains = false;
  };

  /// The fields every level script shares, for the subclass's Describe.
  template <class T>
  static void DescribeMission(engine::TypeBuilder<T>& t) {
    t.Field("missionObject", &MissionLevel::missionObject)
        .Field("houseTargets", &MissionLevel::houseTargets)
        .Operation("CheckTag", &MissionLevel::CheckTag);
  }

  // ILevelScript.
  bool* Flag(std::string_view name) override;
  engine::GameObject* ObjectField(std::string_view name) const override;
  // IRevealItem.
  void RevealTarget(engine::GameObject* objectInHand) override;

  /// Walks the level controller's shared targets in order and puts every one tagged
  /// "MissionObject" into the slots (overwriting from slot 0, or appending).
  void CheckTag();

  /// The use-targets, one fixed slot each; retagged as the held item changes.
  std::vector<engine::Ref<engine::GameObject>> missionObject;
  /// Paths of house objects ("House/Kitchen/CoffeeCup") put into the slots, in order, when the
  /// level content wakes: the house is a scene of its own, so the template names them.
  std::vector<std::string> houseTargets;
  /// The level's HUD, looked up on first need.
  engine::Ref<UIManager> uIManager;
  /// How often this level has advanced the sub-objective.
  int subObjectivesAdvanced() const { return subObjectivesAdvanced_; }

  /// Every name, clip, trigger and tag this level's rules use: the house targets, the level's
  /// own items and the objects, clips and triggers its checks reach.
  std::vector<WorldNeed> Needs();

  /// The progress flags of this level that are set, by name, in declaration order.
  std::vector<std::string> StepsDone();

 protected:
  MissionLevel() = default;
  MissionLevel(const MissionLevel&) = default;

  void Awake() override;
  void Start() override;

  virtual std::vector<FlagEntry> Flags() = 0;
  virtual std::vector<SlotRule> Slots() const = 0;
  virtual std::vector<IndicatorRule> Indicators() = 0;
  virtual std::vector<HideName> HideNames() const = 0;
  virtual std::vector<ThrowItem> ThrowItems() = 0;
  /// What the level's checks reach beyond its slots and items (clips, triggers, operated objects).
  virtual std::vector<WorldNeed> CheckNeeds() const { return {}; }
  /// The level's own start: random placement and what else its start does.
  virtual void StartLevel() {}

  TurnOffVariant turnOffVariant = TurnOffVariant::EmptySightHides;
  /// The tool of the ToolOnly variant; its indicator is ToolIndicator().
  std::string_view tool;
  virtual engine::Ref<engine::TargetIndicator>* ToolIndicator() { return nullptr; }
  CollectTargets collectTargets = CollectTargets::None;

  /// The HUD, looked up from the level controller when not yet known.
  UIManager* Hud();
  ControlPanel* Panel() const;
  GameplayManager* Controller() const;
  /// Advances the HUD's sub-objective by one.
  void AdvanceSubObjective();
  /// A wrong order: the failure delay starts on this script and the objective is complete.
  void FailLevel();
  /// Tags the finished prank and sends the scientist to it.
  void WinAt(engine::GameObject* prank, std::string_view tag = "LevelCompleted");
  /// Starts the level-dialogue emitter, then raises the line's sound state.
  void Line(SoundState line);
  void Cue(SoundState state);
  /// Sets the controller's isReveal and runs the reveal with nothing in hand (after a use-step).
  void RevealAfterStep();
  /// Moves `item` to the local position of a child of `positions` chosen uniformly.
  void PlaceAtRandomSpot(engine::Transform* item, engine::Transform* positions);

  /// Small world changes the levels share.
  static void Activate(const engine::Ref<engine::Transform>& item, bool active = true);
  static void PlayClip(engine::GameObject* holder, std::string_view clip);
  static void SetTrigger(engine::GameObject* holder, std::string_view trigger);
  /// Both glove models are on / the left one is.
  bool GlovesOn() const;
  bool LeftGloveOn() const;
  /// The player's object in sight, or null.
  engine::GameObject* ObjectInSight() const;

  void TurnOffTarget(engine::GameObject* objectInHand);
  void MissionObjectTag(engine::GameObject* objectInHand);
  void RevealTargetOnThrow(engine::GameObject* objectInHand);

 private:
  bool IsLevelName(const std::string& name) const;
  void HideDoneIndicators();

  int subObjectivesAdvanced_ = 0;
};

/// Shows or hides an indicator field; an empty field is skipped.
void SetIndicator(engine::Ref<engine::TargetIndicator>& indicator, bool shown);

}  // namespace game
