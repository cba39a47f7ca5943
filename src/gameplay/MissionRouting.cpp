/*
 * Turns what the player picks up, uses or looks at into progress in the running level. Item and
 * object names are matched together with the level number, and a match calls a step by name on the
 * level's script component, often with a sound cue. LevelScript finds that component on the live
 * level object, and StepCall and the flag helpers go through it, so they do nothing when the named
 * script is not active. Progress is kept in the script's flags and in the control panel, which
 * later rules read back, so some objects must be used in a set order.
 */
#include "gameplay/MissionRouting.h"

#include <array>
#include <initializer_list>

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
  // Compared with the script's LevelScriptName, so it must match that text exactly.
  std::string_view script;
  // True puts the held item on the parent of the object in sight, false on the object itself.
  bool onParent;
  bool scaled;
};

// The index is the level number, so the order of rows matters: row 4 is "BotSpankLevel", row 19
// "TemperCarEngineLevel". A row inserted in the middle would shift each later level to the wrong
// script and placement.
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

// Case-sensitive substring test, so a name with extra text still matches. It also means
// "StoneSlabRed" contains "StoneSlab", which makes the order of the rules matter.
bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

GameplayManager* Level(engine::World& world) { return GameplayManager::Live(world); }

// Gives direct access to a flag held by the level script, so a write through the pointer changes
// the script's own state. Null when that script is not active.
bool* ScriptFlag(engine::World& world, std::string_view script, std::string_view flag) {
  ILevelScript* level = MissionRouting::LevelScript(world, script);
  return level ? level->Flag(flag) : nullptr;
}

// A flag that can't be reached reads as false, so conditions built on it fail when the script is
// absent.
bool FlagSet(engine::World& world, std::string_view script, std::string_view flag) {
  const bool* value = ScriptFlag(world, script, flag);
  return value && *value;
}

void SetFlag(engine::World& world, std::string_view script, std::string_view flag) {
  if (bool* value = ScriptFlag(world, script, flag)) *value = true;
}

/// The level is lost: the failure delay runs and the scientist heads for the objective.
void FailLevel(ControlPanel& panel) {
  // Setting objectiveComplete also closes the winning path of "GeyserHot" in OperateNamedObject,
  // which requires it to be false.
  panel.StartCoroutine(panel.LevelFailDelay());
  if (GameplayManager* level = Level(panel.world())) level->objectiveComplete = true;
}

// Without a player this is false, so the glove rules then treat the hands as bare.
bool GlovesOn(const ControlPanel& panel) { return panel.playerController && panel.playerController->IsGlovesOn(); }

/// The object in sight is put on (gloves, glasses): it leaves the world and the sight.
void PutOn(ControlPanel& panel) {
  if (!panel.playerController) return;
  if (engine::GameObject* sight = panel.playerController->objectInSight.Get()) sight->SetActive(false);
  // Cleared even when the reference was already empty, so the panel's player no longer points at
  // the hidden object.
  panel.playerController->objectInSight = nullptr;
}

/// The liquid grab: the grab emitter on and started, then the cue.
void GrabLiquid(engine::World& world) {
  // A missing emitter skips only this sound; the cue below is still sent.
  if (engine::AudioEmitter* grab = SoundManager::Instance(world)->Emitter(SoundEmitter::DiffGrabSound)) {
    grab->SetEnabled(true);
    grab->Play();
  }
  Cue(world, SoundState::GrabLiquid);
}

/// One plain pickup rule: the name contains `item`, in `level`, runs `script.step` (and a cue).
struct PickupStep {
  // Matched as a substring of the item's name, not as the whole name.
  std::string_view item;
  // Must equal the current level exactly; the same item can have rows for several levels, as
  // "BlueCard" has for 4, 6 and 12.
  int level;
  std::string_view script;
  std::string_view step;
  // NONE means that Apply sends no cue for this rule.
  SoundState cue = SoundState::NONE;
};

// Rules 5 to 31, in order.
const std::array<PickupStep, 27> kPickupSteps = {{
    {"Firecracker", 0, "FireCrackerLevel", "TaskOneCompleted"},
    {"SerumX", 1, "SerumXLevel", "TaskOneCompleted"},
    {"WireCutter", 2, "NoiseMachineLevel", "TaskOneCompleted"},
    {"PaperCutter", 7, "GiftBoxLevel", "TaskOneCompleted", SoundState::Grab},
    {"DuctTape", 7, "GiftBoxLevel", "TaskFourCompleted", SoundState::Grab},
    {"InkBottle", 5, "BlackBathLevel", "TaskOneCompleted"},
    {"LiquidSoap", 5, "BlackBathLevel", "TaskThreeCompleted"},
    {"Hammer", 6, "ControlRoomLevel", "TaskOneCompleted"},
    {"BlueCard", 6, "ControlRoomLevel", "TaskThreeCompleted"},
    {"BlueCard", 4, "BotSpankLevel", "TaskOneCompleted"},
    {"GreenChip", 4, "BotSpankLevel", "TaskTwoCompleted"},
    {"ScrewdriverPlus", 4, "BotSpankLevel", "TaskThreeCompleted"},
    {"StoneSlab", 11, "HotSeatLevel", "TaskOneCompleted"},
    {"MatchBox", 11, "HotSeatLevel", "TaskThreeCompleted"},  // only with both metal flags, below
    {"Napkin", 11, "HotSeatLevel", "TaskSixCompleted"},
    {"CookingOil", 3, "SlipperyTrapLevel", "TaskTwoCompleted"},
    {"ItchingPowder", 10, "ItchyCoatLevel", "TaskOneCompleted"},
    {"PipeRanch", 8, "HotShowerLevel", "TaskOneCompleted"},
    {"BlueCard", 12, "StinkGunLevel", "TaskOneCompleted"},
    {"Hammer", 12, "StinkGunLevel", "TaskTwoCompleted"},
    {"CementPack", 13, "SoupOfCement", "TaskOneCompleted"},
    {"SoupBowl", 13, "SoupOfCement", "TaskTwoCompleted"},
    {"Spon", 13, "SoupOfCement", "TaskThreeCompleted"},
    {"MasterKeyBlue", 13, "SoupOfCement", "TaskBlueKey"},
    {"EvilBook", 14, "EvilExperimentBook", "TaskOneCompleted"},
    {"FunnyPages", 14, "EvilExperimentBook", "TaskFunnyPageCompleted"},
    {"Glue", 14, "EvilExperimentBook", "TaskGluePickedCompleted"},
}};

// Rules 33 to 38 and 40, in order (rule 39 sits between 38 and 40).
const std::array<PickupStep, 6> kLatePickupSteps = {{
    {"RedBeaker", 18, "ChimneyBlastLevel", "TaskThreeCompleted"},
    {"GreenBeaker", 18, "ChimneyBlastLevel", "TaskFourCompleted"},
    {"KerosineOil", 18, "ChimneyBlastLevel", "TaskFiveCompleted"},
    {"WireCutter", 15, "ChristmasTreeLevel", "TaskThreeCompleted"},
    {"WireCutter", 19, "TemperCarEngineLevel", "TaskThreeCompleted"},
    {"KerosineOil", 19, "TemperCarEngineLevel", "TaskSixCompleted"},
}};

// Rules for CheckItemInInventory. Each row repeats a row of kPickupSteps with the same script and
// step, so a step renamed in one table must be renamed in the other too.
const std::array<PickupStep, 6> kInventorySteps = {{
    {"Hammer", 6, "ControlRoomLevel", "TaskOneCompleted"},
    {"ScrewdriverPlus", 4, "BotSpankLevel", "TaskThreeCompleted"},
    {"Hammer", 12, "StinkGunLevel", "TaskTwoCompleted"},
    {"MasterKeyBlue", 13, "SoupOfCement", "TaskBlueKey"},
    {"Napkin", 11, "HotSeatLevel", "TaskSixCompleted"},
    {"PipeRanch", 8, "HotShowerLevel", "TaskOneCompleted"},
}};

bool Matches(const PickupStep& rule, std::string_view name, int level) {
  return rule.level == level && Contains(name, rule.item);
}

// The result of the step is not checked, so a rule with a cue sends it even when the script or
// step was not found.
void Apply(engine::World& world, const PickupStep& rule) {
  MissionRouting::StepCall(world, rule.script, rule.step);
  if (rule.cue != SoundState::NONE) Cue(world, rule.cue);
}

}  // namespace

// Valid levels are 0 to 19; -1 or 20 gives an empty name instead of reading past the table.
std::string_view MissionRouting::LevelScriptOf(int levelNumber) {
  if (levelNumber < 0 || levelNumber >= static_cast<int>(kPlacements.size())) return {};
  return kPlacements[static_cast<size_t>(levelNumber)].script;
}

// Needs a live gameplay manager with a current level object, otherwise null. Only components on
// that object itself are searched, not its children, and the first active and enabled one with the
// wanted name wins.
ILevelScript* MissionRouting::LevelScript(engine::World& world, std::string_view className) {
  GameplayManager* level = Level(world);
  engine::GameObject* levelObject = level ? level->currentLevelObject.Get() : nullptr;
  if (!levelObject) return nullptr;
  for (const auto& component : levelObject->components()) {
    // A cast across to the script interface; components that don't implement it give null and are
    // passed over.
    auto* script = dynamic_cast<ILevelScript*>(component.get());
    if (script && component->isActiveAndEnabled() && script->LevelScriptName() == className) return script;
  }
  return nullptr;
}

// Steps are looked up by name in the script's type description at run time, so a misspelled or
// undescribed step still compiles and shows up only as a debug log line and a false result.
bool MissionRouting::StepCall(engine::World& world, std::string_view className, std::string_view step) {
  // Operations are found through the component's type, hence the cast back from the interface.
  // Casting a null script gives null, so the test below covers an absent script as well.
  auto* script = dynamic_cast<engine::Component*>(LevelScript(world, className));
  if (!script) return false;
  const engine::OperationInfo* operation = script->type().FindOperation(step);
  if (!operation) {
    engine::Log::Debug("MissionRouting", className, " has no step ", step);
    return false;
  }
  operation->call(*script);
  return true;
}

// Uses the held item on the object in sight: places it, lets the level script judge the pair, then
// takes it out of the inventory. The last part also runs when nothing is in sight or the level has
// no row, so the item is used up without being placed.
void MissionRouting::MissionObjects(ControlPanel& panel, int levelNumber) {
  engine::GameObject* held = panel.HeldItem();
  engine::GameObject* sight = panel.ObjectInSight();
  if (held && sight && levelNumber >= 0 && levelNumber < static_cast<int>(kPlacements.size())) {
    const Placement& placement = kPlacements[static_cast<size_t>(levelNumber)];
    engine::Transform* target = placement.onParent ? sight->transform()->parent() : sight->transform();
    panel.SetObjectInHandTransforms(target, held->GetComponent<InteractableObjects>(), placement.scaled);
    // The check comes after the placement, so the script sees the item already handed over to its
    // target.
    if (ILevelScript* script = LevelScript(panel.world(), placement.script)) script->MissionCheck(sight, held);
  }
  if (InventoryController* inventory = panel.inventoryController.Get()) {
    // The item leaves its slot before the hand reference is cleared; the hand ends up empty even
    // if nothing was held.
    if (held) inventory->RemoveItem(held);
    inventory->objectInHand = nullptr;
  }
}

// Numbered rules are tried from top to bottom and the first match ends the search, so an item
// triggers at most one rule. Gloves, glasses, red slabs and spiders come before the tables because
// they act in any level.
void MissionRouting::CheckItemInLevel(ControlPanel& panel, const std::string& name, int level) {
  engine::World& world = panel.world();
  // 1. Gloves.
  if (Contains(name, "Gloves")) {
    if (panel.playerController) panel.playerController->TurnOnGloves(true);
    Cue(world, SoundState::GlovesOn);
    PutOn(panel);
    // The gloves are worn in every level, but only the levels listed here count them as a step.
    switch (level) {
      case 2: StepCall(world, "NoiseMachineLevel", "TaskTwoCompleted"); break;
      case 7:
        StepCall(world, "GiftBoxLevel", "TaskTwoCompleted");
        Cue(world, SoundState::GlovesOn);
        break;
      case 11: StepCall(world, "HotSeatLevel", "TaskFourCompleted"); break;
      case 3: StepCall(world, "SlipperyTrapLevel", "TaskOneCompleted"); break;
      case 10: StepCall(world, "ItchyCoatLevel", "TaskTwoCompleted"); break;
      case 15: StepCall(world, "ChristmasTreeLevel", "TaskTwoCompleted"); break;
      case 18: StepCall(world, "ChimneyBlastLevel", "TaskOneCompleted"); break;
      case 19: StepCall(world, "TemperCarEngineLevel", "TaskTwoCompleted"); break;
      default: break;
    }
    return;
  }
  // 2. Glasses.
  if (Contains(name, "AriGlasses")) {
    if (panel.playerController) panel.playerController->TurnOnGlasses(true);
    PutOn(panel);
    if (level == 17) StepCall(world, "ReverseReaction", "TaskSixCompleted");
    // Read back from the player after the change rather than assumed, and false when there is no
    // player.
    panel.glassesOn = panel.playerController && panel.playerController->IsGlassesOn();
    return;
  }
  // 3 and 4 end the rules whatever the gloves.
  if (Contains(name, "StoneSlabRed")) {
    // Must stay ahead of the table: in level 11 a "StoneSlabRed" would otherwise match the
    // "StoneSlab" row and complete TaskOneCompleted. With gloves on nothing happens, but the rules
    // still end here.
    if (!GlovesOn(panel)) FailLevel(panel);
    return;
  }
  if (Contains(name, "Spider")) {
    // Bare hands lose in any level; gloved hands make progress only in level 7.
    if (!GlovesOn(panel)) {
      FailLevel(panel);
    } else if (level == 7) {
      StepCall(world, "GiftBoxLevel", "TaskThreeCompleted");
      Cue(world, SoundState::Grab);
    }
    return;
  }
  // 5 to 31.
  for (const PickupStep& rule : kPickupSteps) {
    if (!Matches(rule, name, level)) continue;
    // The match box counts only after the metal slab has been picked and placed. Until then the
    // rules end without a step, rather than going on to later rows.
    if (rule.item == "MatchBox" && !(FlagSet(world, rule.script, "isMetalSlabPicked") &&
                                     FlagSet(world, rule.script, "isMetalPlaced")))
      return;
    Apply(world, rule);
    return;
  }
  // 32. The three chemicals of level 9.
  if (level == 9 && (Contains(name, "RedBeaker") || Contains(name, "GreenBeaker") || Contains(name, "SerumX"))) {
    if (Contains(name, "RedBeaker")) StepCall(world, "ToxicPesticideLevel", "TaskRedCompleted");
    if (Contains(name, "GreenBeaker")) StepCall(world, "ToxicPesticideLevel", "TaskGreenCompleted");
    if (Contains(name, "SerumX")) StepCall(world, "ToxicPesticideLevel", "TaskSerumXCompleted");
    StepCall(world, "ToxicPesticideLevel", "AllThreeChemicalsPicked");
    return;
  }
  // 33 to 38.
  for (const PickupStep& rule : kLatePickupSteps) {
    if (!Matches(rule, name, level)) continue;
    Apply(world, rule);
    // All three level 18 rows are liquids and add the grab sound to their step. "KerosineOil" in
    // level 19 runs its step without it.
    if (rule.level == 18) GrabLiquid(world);
    if (rule.level == 19 && rule.item == "WireCutter") {
      panel.isRedWireFirst = true;
      panel.oilKerosinePlaced = true;
    }
    return;
  }
  // 39. The three chemicals of level 17.
  if (level == 17 && (Contains(name, "WaterBottle") || Contains(name, "H2SO4") || Contains(name, "KerosineOil"))) {
    if (Contains(name, "WaterBottle")) SetFlag(world, "ReverseReaction", "isWatterPicked");
    if (Contains(name, "H2SO4")) SetFlag(world, "ReverseReaction", "isH2SO4Picked");
    if (Contains(name, "KerosineOil")) SetFlag(world, "ReverseReaction", "isOilPicked");
    if (FlagSet(world, "ReverseReaction", "isWatterPicked") && FlagSet(world, "ReverseReaction", "isH2SO4Picked") &&
        FlagSet(world, "ReverseReaction", "isOilPicked"))
      StepCall(world, "ReverseReaction", "TaskAllChemicals");
    return;
  }
  // 40.
  if (level == 16 && Contains(name, "BlueCard")) StepCall(world, "ScaryHolographLevel", "TaskOneCompleted");
}

// Same first-match search as for pickups, but over the short table and without the glove, glasses
// or flag conditions.
void MissionRouting::CheckItemInInventory(ControlPanel& panel, const std::string& name, int level) {
  for (const PickupStep& rule : kInventorySteps) {
    if (!Matches(rule, name, level)) continue;
    Apply(panel.world(), rule);
    return;
  }
}

// Returns true when the name and level belong to one of these objects, even if its step could not
// run, and false when the object is not handled here. Names must match whole, so "BookPlacement"
// is not taken for "Book".
bool MissionRouting::OperatePlainObject(ControlPanel& panel, const std::string& name, int level) {
  engine::World& world = panel.world();
  if (name == "Book" && level == 14) {
    StepCall(world, "EvilExperimentBook", "TaskBookCompleted");
    return true;
  }
  if (name == "BookPlacement" && level == 14) {
    // The book closes only once the funny page is fixed; before that the object still counts as
    // handled, but nothing happens.
    if (FlagSet(world, "EvilExperimentBook", "isFunnyPageFixed"))
      StepCall(world, "EvilExperimentBook", "TaskCloseBookCompleted");
    return true;
  }
  if (name == "Circuit" && level == 18) {
    StepCall(world, "ChimneyBlastLevel", "TaskFourCompleted");
    Cue(world, SoundState::CircuitOff);
    return true;
  }
  return false;
}

// One chain of exact names, so at most one branch runs. Where a level is part of the condition,
// the same object in another level does nothing; "CodeRead", for example, acts only in level 16.
void MissionRouting::OperateNamedObject(ControlPanel& panel, engine::GameObject& objectInSight, int level) {
  engine::World& world = panel.world();
  const std::string& name = objectInSight.name();
  GameplayManager* controller = Level(world);
  if (name == "DoorBell") {
    // The bell gets its reaction and sound in every level, while only level 6 counts it as a step.
    panel.ScientistReaction("IsDoorBellRinged");
    Cue(world, SoundState::DoorBell);
    if (level == 6) StepCall(world, "ControlRoomLevel", "TaskTwoCompleted");
  } else if (name == "BathtabHot" && level == 8) {
    // Both the picked ranch and the supply turned off are needed; trying the valve too early loses
    // the level. Success records the turned valve on the panel, which "GeyserHot" tests later.
    if (FlagSet(world, "HotShowerLevel", "isRanchPicked") && FlagSet(world, "HotShowerLevel", "isTurnOffSupply")) {
      panel.SetBathValveTurned(true);
      StepCall(world, "HotShowerLevel", "TaskThreeCompleted");
      Cue(world, SoundState::Bathtubvalve);
    } else {
      FailLevel(panel);
    }
  } else if (name == "EnergyDrink") {
    UserPrefs::UpdateEnergy(1, false, false);
  } else if (name == "HintCollect") {
    UserPrefs::UpdateHint(1, false, false);
  } else if (name == "CircuitOff") {
    // The step runs in four levels, but the switch-off cue is sent from here only in 18 and 19.
    switch (level) {
      case 15: StepCall(world, "ChristmasTreeLevel", "TaskOneCompleted"); break;
      case 17: StepCall(world, "ReverseReaction", "TaskOneCompleted"); break;
      case 18:
        StepCall(world, "ChimneyBlastLevel", "TaskTwoCompleted");
        Cue(world, SoundState::CircuitOff);
        break;
      case 19:
        StepCall(world, "TemperCarEngineLevel", "TaskOneCompleted");
        Cue(world, SoundState::CircuitOff);
        break;
      default: break;
    }
  } else if (name == "Screen_turn_on" && level == 16) {
    StepCall(world, "ScaryHolographLevel", "TaskThreeCompleted");
  } else if (name == "Screen_turn_off" && level == 16) {
    objectInSight.SetTag("LevelCompleted");
    // Removes only the InteractableObjects component, leaving the collider object in place. Each
    // link may be missing, and the rest of the ending goes on regardless.
    if (ILevelScript* script = LevelScript(world, "ScaryHolographLevel"))
      if (engine::GameObject* collider = script->ObjectField("ColliderThree"))
        if (auto* interactable = collider->GetComponent<InteractableObjects>()) world.Destroy(interactable);
    panel.MoveEnemyToObjective();
    panel.Invoke("ExitFromHouse", 2);
  } else if (name == "CodeRead" && level == 16) {
    StepCall(world, "ScaryHolographLevel", "TaskFourCompleted");
  } else if (name == "CodeChange" && level == 16) {
    StepCall(world, "ScaryHolographLevel", "TaskFiveCompleted");
  } else if (name == "GeyserHot" && level == 8) {
    Cue(world, SoundState::GeyserOn);
    // Depends on an earlier successful "BathtabHot", which sets bathValveTurned, and on the valve
    // being open. If either is false, turning on the geyser loses the level.
    if (panel.bathValveTurned() && panel.isValveOpen) {
      // With the valves right but the objective already complete, for example after FailLevel, the
      // geyser neither wins nor fails; only its cue is heard. The same happens without a live
      // gameplay manager.
      if (controller && !controller->objectiveComplete) {
        SetFlag(world, "HotShowerLevel", "isGeyserOn");
        objectInSight.SetTag("LevelCompleted");
        panel.MoveEnemyToObjective();
        panel.isReveal = true;
        panel.RaiseRevealItems(panel.HeldItem());
      }
    } else {
      FailLevel(panel);
    }
  }
}

// Runs the steps that need only a look. Nothing here remembers earlier looks, so calling it again
// with the same object and level calls the step again.
void MissionRouting::LookAt(engine::World& world, const engine::GameObject& objectInSight, int level) {
  const std::string& name = objectInSight.name();
  if (name == "Plank" && level == 0) StepCall(world, "TurorialLevel", "TutorialStepTen");
  if (name == "BoardFormula") {
    if (level == 9) StepCall(world, "ToxicPesticideLevel", "TaskOneCompleted");
    if (level == 17) StepCall(world, "ReverseReaction", "TaskTwoCompleted");
  }
  if (name == "Car" && level == 19) {
    StepCall(world, "TemperCarEngineLevel", "TaskFiveCompleted");
    // Independent of the step above: the car sound needs only a live gameplay manager, not an
    // active level script.
    if (GameplayManager* controller = Level(world)) controller->CarSoundOn();
  }
  // The only substring test here, so any object with "Door" in its name counts in level 0,
  // "DoorBell" included.
  if (Contains(name, "Door") && level == 0) StepCall(world, "TurorialLevel", "TutorialStepOne");
}

}  // namespace game
