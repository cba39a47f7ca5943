/*
 * Turns what the player does with an object (taking, using, looking at it or placing the held
 * item) into calls on the running level's script. Each kind of action has its own rule table,
 * built on first use, and a Context carries the object's name, the level number and the panel to
 * it. Taking and using stop at the first rule that holds, so table order matters; looking runs
 * every rule that holds. Rules reach the script through StepCall, by class and step name, or
 * through its named flags. Progress is kept in the script, the panel and the GameplayManager, not
 * in the tables.
 */
#include "gameplay/MissionRouting.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "missions/ILevelScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {
namespace {

/// Where a level places the held item on its target.
struct Placement {
  // The name a script must return from LevelScriptName to be found; LevelScriptOf hands out the
  // same text.
  std::string_view script;
  // True puts the item under the parent of the object in sight, false under that object itself.
  bool onParent;
  bool scaled;
};

// Indexed by level number, so the order is the data: entry 3 is SlipperyTrapLevel, placed on the
// parent and the only one not scaled. LevelScriptOf and MissionObjects both index it after a range
// check, and a new level has to go at the position of its number with the array size raised to
// match.
constexpr std::array<Placement, 20> kPlacements = {{
    {"TurorialLevel", true, true},         {"SerumXLevel", false, true},
    {"NoiseMachineLevel", false, true},    {"SlipperyTrapLevel", true, false},
    {"BotSpankLevel", true, true},         {"BlackBathLevel", false, true},
    {"ControlRoomLevel", true, true},      {"GiftBoxLevel", false, true},
    {"HotShowerLevel", true, true},        {"ToxicPesticideLevel", false, true},
    {"ItchyCoatLevel", true, true},        {"HotSeatLevel", false, true},
    {"StinkGunLevel", true, true},         {"SoupOfCement", true, true},
    {"EvilExperimentBook", true, true},    {"ChristmasTreeLevel", false, true},
    {"ScaryHolographLevel", false, true},  {"ReverseReaction", false, true},
    {"ChimneyBlastLevel", false, true},    {"TemperCarEngineLevel", false, true},
}};

// Case-sensitive, and a match anywhere in the name counts: "StoneSlabRed" contains "StoneSlab",
// which is why some rules below depend on their order.
bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

// Null when no level is live, so callers test the result before using it.
GameplayManager* Level(engine::World& world) { return GameplayManager::Live(world); }

// Gives a pointer into the level script's own flag, so writing through it changes the level's
// progress directly. Null when the level does not hold that script.
bool* ScriptFlag(engine::World& world, std::string_view script, std::string_view flag) {
  ILevelScript* level = MissionRouting::LevelScript(world, script);
  return level ? level->Flag(flag) : nullptr;
}

// A flag that cannot be found reads as false, so a condition built on it simply does not hold.
bool FlagSet(engine::World& world, std::string_view script, std::string_view flag) {
  const bool* value = ScriptFlag(world, script, flag);
  return value && *value;
}

// Only ever raises a flag. Nothing happens when the script or the flag cannot be found.
void SetFlag(engine::World& world, std::string_view script, std::string_view flag) {
  if (bool* value = ScriptFlag(world, script, flag)) *value = true;
}

/// The level is lost: the failure delay runs and the scientist heads for the objective.
void FailLevel(ControlPanel& panel) {
  // The delay is a coroutine owned by the panel, so this call returns at once and
  // objectiveComplete is set while the delay is still pending. The geyser rule reads
  // objectiveComplete and will not finish a level that has already been lost.
  panel.StartCoroutine(panel.LevelFailDelay());
  if (GameplayManager* level = Level(panel.world())) level->objectiveComplete = true;
}

// Without a player the answer is false, so the slab and spider rules then treat the hands as bare.
bool GlovesOn(const ControlPanel& panel) { return panel.playerController && panel.playerController->IsGlovesOn(); }

/// The object in sight is put on (gloves, glasses): it leaves the world and the sight.
void PutOn(ControlPanel& panel) {
  // The object is switched off before the reference to it is dropped, since the reference is the
  // only way to reach it here.
  if (!panel.playerController) return;
  if (engine::GameObject* sight = panel.playerController->objectInSight.Get()) sight->SetActive(false);
  panel.playerController->objectInSight = nullptr;
}

/// The liquid grab: the grab emitter on and started, then the cue.
void GrabLiquid(engine::World& world) {
  // A missing emitter only skips its own sound; the cue below is still given.
  if (engine::AudioEmitter* grab = SoundManager::Instance(world)->Emitter(SoundEmitter::DiffGrabSound)) {
    grab->SetEnabled(true);
    grab->Play();
  }
  Cue(world, SoundState::GrabLiquid);
}

/// What a rule looks at: the action's item or object name, the level, and who acts.
struct Context {
  // Holds references and plain pointers, so a Context is valid only during the call that built it.
  // Rules must not keep one for later, for example inside a delayed callback.
  engine::World& world;
  ControlPanel* panel;           // null for the look-at rules
  const std::string& name;
  int level;
  // Inventory rules get the held item here instead, and look-at rules get null. Only
  // OperateNamedObject guarantees that it is set, because it takes the object by reference.
  engine::GameObject* object;    // the object in sight of an operation, if any
};

/// A bottle taken from the world leaves it and the sight, so pressing use again finds nothing;
/// false when it was taken already.
bool CollectBottle(const Context& c) {
  // With no object there is nothing to hide, and the bottle counts as collected.
  if (!c.object) return true;
  // An inactive bottle has been collected before; returning false keeps the caller from granting
  // the energy or hint a second time.
  if (!c.object->activeInHierarchy()) return false;
  c.object->SetActive(false);
  // The sight is cleared only if it still points at this bottle, so another object that has come
  // into sight is left alone.
  if (c.panel && c.panel->playerController && c.panel->playerController->objectInSight.Get() == c.object)
    c.panel->playerController->objectInSight = nullptr;
  return true;
}

// Declared ahead because Condition and Action take a Rule while Rule stores one of each. Passing
// the rule in lets an action read its steps from the rule being run, so rules can be copied and
// changed without the lambda pointing at an old copy.
struct Rule;
using Condition = std::function<bool(const Context&, const Rule&)>;
using Action = std::function<void(const Context&, const Rule&)>;

/// One routing rule: what it does (its name), when it holds and what it then does; `steps` are
/// the level-script steps its action calls, `levels` the level of each where the step depends on it.
struct Rule {
  std::string name;
  // An action picks its steps by position (steps[0], steps[1]), so reordering this list changes
  // what it calls. NamedSteps also reports these entries, so a step called without being listed
  // here would be absent from that list.
  std::vector<MissionRouting::Step> steps;
  // Paired with `steps` by index and read only by CallForLevel. Rules that check the level in
  // their condition leave it empty.
  std::vector<int> levels;
  Condition applies;
  Action act;
};

// Drops the result of StepCall: a missing script or step is at most logged there, and the rest of
// the rule's action still runs.
void Call(const Context& c, const MissionRouting::Step& step) { MissionRouting::StepCall(c.world, step.script, step.step); }

/// The step of the rule that belongs to this level, if any.
void CallForLevel(const Context& c, const Rule& rule) {
  // Pairs the two lists by index and stops at the end of the shorter one. For the gloves rule in
  // level 10, the match is index 4, which calls ItchyCoatLevel.TaskTwoCompleted. A level that is
  // not listed calls nothing.
  for (size_t i = 0; i < rule.steps.size() && i < rule.levels.size(); ++i)
    if (rule.levels[i] == c.level) Call(c, rule.steps[i]);
}

// The lambda keeps a view of the text, not a copy, and the tables live until the program ends. The
// text must therefore last as long, as string literals do; a view of a temporary string would
// dangle.
Condition NameContains(std::string_view part, int level) {
  return [part, level](const Context& c, const Rule&) { return c.level == level && Contains(c.name, part); };
}
Condition NameIs(std::string_view name, int level) {
  return [name, level](const Context& c, const Rule&) { return c.level == level && c.name == name; };
}

/// A plain step rule: the name holds (contains or is) `item` in `level`, and the level script's step runs,
/// followed by a cue when one is given.
Rule StepRule(std::string_view item, int level, std::string_view script, std::string_view step,
              SoundState cue = SoundState::NONE, bool exact = false) {
  // The name is built from the arguments: "Hammer", 6, "ControlRoomLevel", "TaskOneCompleted"
  // gives "Hammer in level 6 runs ControlRoomLevel.TaskOneCompleted". Callers that change the
  // action add to this name so that it stays true.
  Rule rule{std::string(item) + " in level " + std::to_string(level) + " runs " + std::string(script) + "." +
                std::string(step),
            {{script, step}},
            {},
            exact ? NameIs(item, level) : NameContains(item, level),
            [cue](const Context& c, const Rule& r) {
              // The step comes before the cue, and the cue is given even when the step could not
              // be called.
              Call(c, r.steps[0]);
              if (cue != SoundState::NONE) Cue(c.world, cue);
            }};
  return rule;
}

/// The first rule that holds acts; true when one did.
bool FirstMatch(const std::vector<Rule>& rules, const Context& c) {
  // Returns true as soon as a condition holds, even if the action then decides to do nothing.
  // Later rules are not tried, so a narrow name must stand before a wider one that contains it.
  for (const Rule& rule : rules)
    if (rule.applies(c, rule)) {
      rule.act(c, rule);
      return true;
    }
  return false;
}

// Rules for an item just taken from the world. The first four hold by name in every level and come
// before the level-bound ones, so gloves, glasses, the hot slab and spiders never reach a later
// rule. Actions here use the panel without a null check, so the table must be run with one.
const std::vector<Rule>& PickupRules() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r;
    r.push_back({"gloves are put on, and the levels that need them take the step",
                 {{"NoiseMachineLevel", "TaskTwoCompleted"}, {"GiftBoxLevel", "TaskTwoCompleted"},
                  {"HotSeatLevel", "TaskFourCompleted"}, {"SlipperyTrapLevel", "TaskOneCompleted"},
                  {"ItchyCoatLevel", "TaskTwoCompleted"}, {"ChristmasTreeLevel", "TaskTwoCompleted"},
                  {"ChimneyBlastLevel", "TaskOneCompleted"}, {"TemperCarEngineLevel", "TaskTwoCompleted"}},
                 {2, 7, 11, 3, 10, 15, 18, 19},
                 [](const Context& c, const Rule&) { return Contains(c.name, "Gloves"); },
                 [](const Context& c, const Rule& rule) {
                   // The gloves go on the player before PutOn hides the object and clears the
                   // sight. In a level outside the list, such as level 5, they are still worn but
                   // no step is called.
                   if (c.panel->playerController) c.panel->playerController->TurnOnGloves(true);
                   Cue(c.world, SoundState::GlovesOn);
                   PutOn(*c.panel);
                   CallForLevel(c, rule);
                   if (c.level == 7) Cue(c.world, SoundState::GlovesOn);
                 }});
    r.push_back({"glasses are put on",
                 {{"ReverseReaction", "TaskSixCompleted"}},
                 {17},
                 [](const Context& c, const Rule&) { return Contains(c.name, "AriGlasses"); },
                 [](const Context& c, const Rule& rule) {
                   if (c.panel->playerController) c.panel->playerController->TurnOnGlasses(true);
                   PutOn(*c.panel);
                   CallForLevel(c, rule);
                   // Read back from the player after the change, so the panel's flag shows what
                   // the player reports and is false without a player.
                   c.panel->glassesOn = c.panel->playerController && c.panel->playerController->IsGlassesOn();
                 }});
    // The hot slab and the spider end the rules whatever the gloves.
    r.push_back({"the hot slab taken without gloves loses the level",
                 {},
                 {},
                 [](const Context& c, const Rule&) { return Contains(c.name, "StoneSlabRed"); },
                 [](const Context& c, const Rule&) {
                   // With gloves nothing happens here, yet the rule has matched. "StoneSlabRed" in
                   // level 11 therefore never falls through to the "StoneSlab" rule below, whose
                   // text it also contains; moving this rule after that one would make the hot
                   // slab count as the metal one.
                   if (!GlovesOn(*c.panel)) FailLevel(*c.panel);
                 }});
    r.push_back({"a spider taken without gloves loses the level; with gloves it is the gift box's spider",
                 {{"GiftBoxLevel", "TaskThreeCompleted"}},
                 {7},
                 [](const Context& c, const Rule&) { return Contains(c.name, "Spider"); },
                 [](const Context& c, const Rule& rule) {
                   // Bare hands lose in any level. With gloves only level 7 has a step, and
                   // elsewhere the spider is taken without further effect.
                   if (!GlovesOn(*c.panel)) {
                     FailLevel(*c.panel);
                   } else if (c.level == 7) {
                     CallForLevel(c, rule);
                     Cue(c.world, SoundState::Grab);
                   }
                 }});
    r.push_back(StepRule("Firecracker", 0, "FireCrackerLevel", "TaskOneCompleted"));
    r.push_back(StepRule("SerumX", 1, "SerumXLevel", "TaskOneCompleted"));
    r.push_back(StepRule("WireCutter", 2, "NoiseMachineLevel", "TaskOneCompleted"));
    r.push_back(StepRule("PaperCutter", 7, "GiftBoxLevel", "TaskOneCompleted", SoundState::Grab));
    r.push_back(StepRule("DuctTape", 7, "GiftBoxLevel", "TaskFourCompleted", SoundState::Grab));
    r.push_back(StepRule("InkBottle", 5, "BlackBathLevel", "TaskOneCompleted"));
    r.push_back(StepRule("LiquidSoap", 5, "BlackBathLevel", "TaskThreeCompleted"));
    r.push_back(StepRule("Hammer", 6, "ControlRoomLevel", "TaskOneCompleted"));
    r.push_back(StepRule("BlueCard", 6, "ControlRoomLevel", "TaskThreeCompleted"));
    r.push_back(StepRule("BlueCard", 4, "BotSpankLevel", "TaskOneCompleted"));
    r.push_back(StepRule("GreenChip", 4, "BotSpankLevel", "TaskTwoCompleted"));
    r.push_back(StepRule("ScrewdriverPlus", 4, "BotSpankLevel", "TaskThreeCompleted"));
    r.push_back(StepRule("StoneSlab", 11, "HotSeatLevel", "TaskOneCompleted"));
    r.push_back({"the match box counts once the metal slab is taken and placed",
                 {{"HotSeatLevel", "TaskThreeCompleted"}},
                 {},
                 NameContains("MatchBox", 11),
                 [](const Context& c, const Rule& rule) {
                   // Both flags belong to the level script. If the match box is taken too early,
                   // the rule still ends the search but no step is called and nothing is
                   // remembered here.
                   if (FlagSet(c.world, "HotSeatLevel", "isMetalSlabPicked") &&
                       FlagSet(c.world, "HotSeatLevel", "isMetalPlaced"))
                     Call(c, rule.steps[0]);
                 }});
    r.push_back(StepRule("Napkin", 11, "HotSeatLevel", "TaskSixCompleted"));
    r.push_back(StepRule("CookingOil", 3, "SlipperyTrapLevel", "TaskTwoCompleted"));
    r.push_back(StepRule("ItchingPowder", 10, "ItchyCoatLevel", "TaskOneCompleted"));
    r.push_back(StepRule("PipeRanch", 8, "HotShowerLevel", "TaskOneCompleted"));
    r.push_back(StepRule("BlueCard", 12, "StinkGunLevel", "TaskOneCompleted"));
    r.push_back(StepRule("Hammer", 12, "StinkGunLevel", "TaskTwoCompleted"));
    r.push_back(StepRule("CementPack", 13, "SoupOfCement", "TaskOneCompleted"));
    r.push_back(StepRule("SoupBowl", 13, "SoupOfCement", "TaskTwoCompleted"));
    r.push_back(StepRule("Spon", 13, "SoupOfCement", "TaskThreeCompleted"));
    r.push_back(StepRule("MasterKeyBlue", 13, "SoupOfCement", "TaskBlueKey"));
    r.push_back(StepRule("EvilBook", 14, "EvilExperimentBook", "TaskOneCompleted"));
    r.push_back(StepRule("FunnyPages", 14, "EvilExperimentBook", "TaskFunnyPageCompleted"));
    r.push_back(StepRule("Glue", 14, "EvilExperimentBook", "TaskGluePickedCompleted"));
    r.push_back({"the three chemicals of the pesticide level, each counted, then all three together",
                 {{"ToxicPesticideLevel", "TaskRedCompleted"}, {"ToxicPesticideLevel", "TaskGreenCompleted"},
                  {"ToxicPesticideLevel", "TaskSerumXCompleted"}, {"ToxicPesticideLevel", "AllThreeChemicalsPicked"}},
                 {},
                 [](const Context& c, const Rule&) {
                   // The three names share one rule because FirstMatch runs just one: the combined
                   // step must follow whichever chemical was taken.
                   return c.level == 9 && (Contains(c.name, "RedBeaker") || Contains(c.name, "GreenBeaker") ||
                                           Contains(c.name, "SerumX"));
                 },
                 [](const Context& c, const Rule& rule) {
                   if (Contains(c.name, "RedBeaker")) Call(c, rule.steps[0]);
                   if (Contains(c.name, "GreenBeaker")) Call(c, rule.steps[1]);
                   if (Contains(c.name, "SerumX")) Call(c, rule.steps[2]);
                   // Called after each chemical, not only the third; no count is kept here. Taking
                   // "GreenBeaker" first calls TaskGreenCompleted and then
                   // AllThreeChemicalsPicked.
                   Call(c, rule.steps[3]);
                 }});
    for (auto [item, step] : {std::pair<std::string_view, std::string_view>{"RedBeaker", "TaskThreeCompleted"},
                              {"GreenBeaker", "TaskFourCompleted"}, {"KerosineOil", "TaskFiveCompleted"}}) {
      Rule liquid = StepRule(item, 18, "ChimneyBlastLevel", step);
      liquid.name += ", with the liquid grab sound";
      // Replaces the action StepRule made, which is why the step has to be called again here. The
      // condition and the step list stay as they were built.
      liquid.act = [](const Context& c, const Rule& rule) {
        Call(c, rule.steps[0]);
        GrabLiquid(c.world);
      };
      r.push_back(liquid);
    }
    r.push_back(StepRule("WireCutter", 15, "ChristmasTreeLevel", "TaskThreeCompleted"));
    Rule carWire = StepRule("WireCutter", 19, "TemperCarEngineLevel", "TaskThreeCompleted");
    carWire.name += ", and the red wire and the oil count as first";
    // Also a full replacement of the built action. The two panel flags are set whether or not the
    // step could be called.
    carWire.act = [](const Context& c, const Rule& rule) {
      Call(c, rule.steps[0]);
      c.panel->isRedWireFirst = true;
      c.panel->oilKerosinePlaced = true;
    };
    r.push_back(carWire);
    r.push_back(StepRule("KerosineOil", 19, "TemperCarEngineLevel", "TaskSixCompleted"));
    r.push_back({"the three chemicals of the reverse reaction are flagged; all three make the step",
                 {{"ReverseReaction", "TaskAllChemicals"}},
                 {},
                 [](const Context& c, const Rule&) {
                   return c.level == 17 && (Contains(c.name, "WaterBottle") || Contains(c.name, "H2SO4") ||
                                            Contains(c.name, "KerosineOil"));
                 },
                 [](const Context& c, const Rule& rule) {
                   // The order of taking does not matter. With water and H2SO4 already flagged,
                   // taking "KerosineOil" raises the last flag and the check below then calls
                   // TaskAllChemicals. The flag has to be raised before the check, or the third
                   // chemical would not complete the set.
                   if (Contains(c.name, "WaterBottle")) SetFlag(c.world, "ReverseReaction", "isWatterPicked");
                   if (Contains(c.name, "H2SO4")) SetFlag(c.world, "ReverseReaction", "isH2SO4Picked");
                   if (Contains(c.name, "KerosineOil")) SetFlag(c.world, "ReverseReaction", "isOilPicked");
                   if (FlagSet(c.world, "ReverseReaction", "isWatterPicked") &&
                       FlagSet(c.world, "ReverseReaction", "isH2SO4Picked") &&
                       FlagSet(c.world, "ReverseReaction", "isOilPicked"))
                     Call(c, rule.steps[0]);
                 }});
    r.push_back(StepRule("BlueCard", 16, "ScaryHolographLevel", "TaskOneCompleted"));
    return r;
  }();
  // The table is filled once, on the first call, and shared by reference afterwards. Its rules
  // must not capture anything tied to a level or world; that arrives in the Context.
  return rules;
}

// A smaller set for items in the inventory. Its steps also appear in PickupRules, so the same step
// can be called by either route.
const std::vector<Rule>& InventoryRules() {
  static const std::vector<Rule> rules = {
      StepRule("Hammer", 6, "ControlRoomLevel", "TaskOneCompleted"),
      StepRule("ScrewdriverPlus", 4, "BotSpankLevel", "TaskThreeCompleted"),
      StepRule("Hammer", 12, "StinkGunLevel", "TaskTwoCompleted"),
      StepRule("MasterKeyBlue", 13, "SoupOfCement", "TaskBlueKey"),
      StepRule("Napkin", 11, "HotSeatLevel", "TaskSixCompleted"),
      StepRule("PipeRanch", 8, "HotShowerLevel", "TaskOneCompleted"),
  };
  return rules;
}

const std::vector<Rule>& PlainObjectRules() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r;
    // An exact match is needed: "BookPlacement" contains "Book" and would otherwise stop at this
    // rule and never reach its own below.
    r.push_back(StepRule("Book", 14, "EvilExperimentBook", "TaskBookCompleted", SoundState::NONE, true));
    r.push_back({"the book placement closes the book once the funny page is fixed",
                 {{"EvilExperimentBook", "TaskCloseBookCompleted"}},
                 {},
                 NameIs("BookPlacement", 14),
                 [](const Context& c, const Rule& rule) {
                   // Before the page is fixed the rule still matches, so OperatePlainObject
                   // returns true although no step was called.
                   if (FlagSet(c.world, "EvilExperimentBook", "isFunnyPageFixed")) Call(c, rule.steps[0]);
                 }});
    r.push_back(StepRule("Circuit", 18, "ChimneyBlastLevel", "TaskFourCompleted", SoundState::CircuitOff, true));
    return r;
  }();
  return rules;
}

// Rules for objects used in place, compared by their exact names. They may use the panel and the
// object without null checks, since OperateNamedObject takes both by reference.
const std::vector<Rule>& NamedObjectRules() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r;
    r.push_back({"the door bell is heard by the scientist; in the control-room level it is a step",
                 {{"ControlRoomLevel", "TaskTwoCompleted"}},
                 {6},
                 [](const Context& c, const Rule&) { return c.name == "DoorBell"; },
                 [](const Context& c, const Rule& rule) {
                   // The reaction and the cue happen in every level; only level 6 has a step to go
                   // with them.
                   c.panel->ScientistReaction("IsDoorBellRinged");
                   Cue(c.world, SoundState::DoorBell);
                   CallForLevel(c, rule);
                 }});
    r.push_back({"the hot bath tap after the wrench and the closed valve is a step; before them it loses the level",
                 {{"HotShowerLevel", "TaskThreeCompleted"}},
                 {},
                 NameIs("BathtabHot", 8),
                 [](const Context& c, const Rule& rule) {
                   // Both flags must be set by the level script beforehand. A flag that cannot be
                   // found counts as not set, so the tap then loses the level.
                   if (FlagSet(c.world, "HotShowerLevel", "isRanchPicked") &&
                       FlagSet(c.world, "HotShowerLevel", "isTurnOffSupply")) {
                     // Recorded on the panel because the geyser rule below asks for it; without
                     // this the geyser would lose the level even after a correct bath tap.
                     c.panel->SetBathValveTurned(true);
                     Call(c, rule.steps[0]);
                     Cue(c.world, SoundState::Bathtubvalve);
                   } else {
                     FailLevel(*c.panel);
                   }
                 }});
    r.push_back({"an energy bottle adds one energy and is gone",
                 {},
                 {},
                 [](const Context& c, const Rule&) { return c.name == "EnergyDrink"; },
                 [](const Context& c, const Rule&) {
                   // The energy is added only when this use is the one that removed the bottle.
                   if (CollectBottle(c)) UserPrefs::UpdateEnergy(1, false, false);
                 }});
    r.push_back({"a hint bottle adds one hint and is gone",
                 {},
                 {},
                 [](const Context& c, const Rule&) { return c.name == "HintCollect"; },
                 [](const Context& c, const Rule&) {
                   if (CollectBottle(c)) UserPrefs::UpdateHint(1, false, false);
                 }});
    r.push_back({"the circuit switched off is a step of the levels with electric parts",
                 {{"ChristmasTreeLevel", "TaskOneCompleted"}, {"ReverseReaction", "TaskOneCompleted"},
                  {"ChimneyBlastLevel", "TaskTwoCompleted"}, {"TemperCarEngineLevel", "TaskOneCompleted"}},
                 {15, 17, 18, 19},
                 [](const Context& c, const Rule&) { return c.name == "CircuitOff"; },
                 [](const Context& c, const Rule& rule) {
                   // All four levels call their own step, but only 18 and 19 add the cue here.
                   CallForLevel(c, rule);
                   if (c.level == 18 || c.level == 19) Cue(c.world, SoundState::CircuitOff);
                 }});
    r.push_back(StepRule("Screen_turn_on", 16, "ScaryHolographLevel", "TaskThreeCompleted", SoundState::NONE, true));
    r.push_back({"the last holograph screen ends the prank and the player leaves the house",
                 {},
                 {},
                 NameIs("Screen_turn_off", 16),
                 [](const Context& c, const Rule&) {
                   // The level script is needed only to find the collider whose interactable is
                   // removed. If any link of that chain is missing, the scientist and the exit
                   // below still go ahead.
                   c.object->SetTag("LevelCompleted");
                   if (ILevelScript* script = MissionRouting::LevelScript(c.world, "ScaryHolographLevel"))
                     if (engine::GameObject* collider = script->ObjectField("ColliderThree"))
                       if (auto* interactable = collider->GetComponent<InteractableObjects>())
                         c.world.Destroy(interactable);
                   c.panel->MoveEnemyToObjective();
                   // Runs by method name after a delay of 2, so renaming ExitFromHouse has to be
                   // matched here.
                   c.panel->Invoke("ExitFromHouse", 2);
                 }});
    r.push_back(StepRule("CodeRead", 16, "ScaryHolographLevel", "TaskFourCompleted", SoundState::NONE, true));
    r.push_back(StepRule("CodeChange", 16, "ScaryHolographLevel", "TaskFiveCompleted", SoundState::NONE, true));
    r.push_back({"the geyser after the hot bath and the closed valve finishes the hot shower; before them it loses",
                 {},
                 {},
                 NameIs("GeyserHot", 8),
                 [](const Context& c, const Rule&) {
                   Cue(c.world, SoundState::GeyserOn);
                   // Both conditions live on the panel: the first comes from the hot bath tap
                   // rule, so the tap has to be used before the geyser. If either is false, the
                   // level is lost.
                   if (c.panel->bathValveTurned() && c.panel->isValveOpen) {
                     GameplayManager* controller = Level(c.world);
                     // Keeps the ending from running on a level that is already won or lost. In
                     // that case only the cue above is heard.
                     if (controller && !controller->objectiveComplete) {
                       SetFlag(c.world, "HotShowerLevel", "isGeyserOn");
                       c.object->SetTag("LevelCompleted");
                       c.panel->MoveEnemyToObjective();
                       c.panel->isReveal = true;
                       c.panel->RaiseRevealItems(c.panel->HeldItem());
                     }
                   } else {
                     FailLevel(*c.panel);
                   }
                 }});
    return r;
  }();
  return rules;
}

// LookAt runs these with a null panel and a null object, so actions here may use only the world,
// the name and the level.
const std::vector<Rule>& LookAtRules() {
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r;
    r.push_back(StepRule("Plank", 0, "TurorialLevel", "TutorialStepTen", SoundState::NONE, true));
    r.push_back(StepRule("BoardFormula", 9, "ToxicPesticideLevel", "TaskOneCompleted", SoundState::NONE, true));
    r.push_back(StepRule("BoardFormula", 17, "ReverseReaction", "TaskTwoCompleted", SoundState::NONE, true));
    Rule car = StepRule("Car", 19, "TemperCarEngineLevel", "TaskFiveCompleted", SoundState::NONE, true);
    car.name += ", and the engine sound starts";
    // Replaces the built action, so the step is called here first. The engine sound needs a live
    // level and is skipped without one.
    car.act = [](const Context& c, const Rule& rule) {
      Call(c, rule.steps[0]);
      if (GameplayManager* controller = Level(c.world)) controller->CarSoundOn();
    };
    r.push_back(car);
    // The only look-at rule that matches part of a name, so in level 0 an object named "DoorBell"
    // would also set it off.
    r.push_back(StepRule("Door", 0, "TurorialLevel", "TutorialStepOne"));
    return r;
  }();
  return rules;
}

}  // namespace

// Empty for a number outside 0 to 19, so callers can tell that no script belongs to it.
std::string_view MissionRouting::LevelScriptOf(int levelNumber) {
  if (levelNumber < 0 || levelNumber >= static_cast<int>(kPlacements.size())) return {};
  return kPlacements[static_cast<size_t>(levelNumber)].script;
}

// Searches the components of the current level object by the name each script reports. Returns
// null when no level is live, the level object is gone or no script has that name.
ILevelScript* MissionRouting::LevelScript(engine::World& world, std::string_view className) {
  GameplayManager* level = Level(world);
  engine::GameObject* levelObject = level ? level->currentLevelObject.Get() : nullptr;
  if (!levelObject) return nullptr;
  // Active or not, enabled or not: a script switched off by its level still holds its progress.
  for (ILevelScript* script : levelObject->GetComponents<ILevelScript>())
    if (script->LevelScriptName() == className) return script;
  return nullptr;
}

// Calls a step by name through the script's type description, so a step must be registered as an
// operation there to be found. True means that it was called, not that the level accepted it as
// progress.
bool MissionRouting::StepCall(engine::World& world, std::string_view className, std::string_view step) {
  auto* script = dynamic_cast<engine::Component*>(LevelScript(world, className));
  if (!script) {
    // A rule of this level names a script its content does not hold.
    if (GameplayManager* level = Level(world); level && level->currentLevelObject)
      engine::Log::Warning("MissionRouting", "the level has no ", className, " for its step ", step);
    return false;
  }
  const engine::OperationInfo* operation = script->type().FindOperation(step);
  if (!operation) {
    engine::Log::Warning("MissionRouting", className, " has no step ", step);
    return false;
  }
  // The script is cast to Component above because both the type lookup and this call work on
  // components, while LevelScript returns the ILevelScript interface.
  operation->call(*script);
  return true;
}

// Places the held item on the object in sight, lets the level script judge it, then takes it out
// of the inventory. In level 3 the target is the parent of the object in sight, unscaled; in level
// 1 it is the object itself, scaled.
void MissionRouting::MissionObjects(ControlPanel& panel, int levelNumber) {
  // Read once at the start, so the same item is placed, checked and removed even if the steps
  // between change what the panel holds.
  engine::GameObject* held = panel.HeldItem();
  engine::GameObject* sight = panel.ObjectInSight();
  if (held && sight && levelNumber >= 0 && levelNumber < static_cast<int>(kPlacements.size())) {
    const Placement& placement = kPlacements[static_cast<size_t>(levelNumber)];
    engine::Transform* target = placement.onParent ? sight->transform()->parent() : sight->transform();
    panel.SetObjectInHandTransforms(target, held->GetComponent<InteractableObjects>(), placement.scaled);
    // Comes after the placement and before the removal, so the script is asked while the item is
    // still in its inventory slot.
    if (ILevelScript* script = LevelScript(panel.world(), placement.script)) script->MissionCheck(sight, held);
  }
  if (InventoryController* inventory = panel.inventoryController.Get()) {
    // Needs only a held item: it is removed even with no object in sight or a level outside the
    // table. The hand is cleared afterwards in either case.
    if (held) inventory->RemoveItem(held);
    inventory->objectInHand = nullptr;
  }
}

// The result is dropped: an item without a rule is normal and simply has no effect on the mission.
void MissionRouting::CheckItemInLevel(ControlPanel& panel, const std::string& name, int level) {
  FirstMatch(PickupRules(), {panel.world(), &panel, name, level, panel.ObjectInSight()});
}

void MissionRouting::CheckItemInInventory(ControlPanel& panel, const std::string& name, int level) {
  FirstMatch(InventoryRules(), {panel.world(), &panel, name, level, panel.HeldItem()});
}

// True tells the caller that a rule claimed the object, whether or not its step ran.
bool MissionRouting::OperatePlainObject(ControlPanel& panel, const std::string& name, int level) {
  return FirstMatch(PlainObjectRules(), {panel.world(), &panel, name, level, panel.ObjectInSight()});
}

void MissionRouting::OperateNamedObject(ControlPanel& panel, engine::GameObject& objectInSight, int level) {
  FirstMatch(NamedObjectRules(), {panel.world(), &panel, objectInSight.name(), level, &objectInSight});
}

// Unlike the other entry points, this does not stop at the first match, so two rules for the same
// name and level would both act. It keeps no memory, so each call runs the matching steps again.
void MissionRouting::LookAt(engine::World& world, const engine::GameObject& objectInSight, int level) {
  const Context c{world, nullptr, objectInSight.name(), level, nullptr};
  for (const Rule& rule : LookAtRules())
    if (rule.applies(c, rule)) rule.act(c, rule);
}

// Collects the steps of all five tables in table order and keeps repeats:
// ControlRoomLevel.TaskOneCompleted comes from both the pickup and the inventory rules. Flags and
// MissionCheck are not included. A new table has to be added to this loop to be covered.
std::vector<MissionRouting::Step> MissionRouting::NamedSteps() {
  std::vector<Step> steps;
  for (const auto* rules : {&PickupRules(), &InventoryRules(), &PlainObjectRules(), &NamedObjectRules(), &LookAtRules()})
    for (const Rule& rule : *rules) steps.insert(steps.end(), rule.steps.begin(), rule.steps.end());
  return steps;
}

}  // namespace game
