/*
 * Checks which level step, sound, flag or loss follows from picking up, holding, selecting,
 * operating or looking at a named object in a given level. A test names the level and its script
 * with one helper, puts an object in sight, then either presses the use button or calls the panel
 * or the routing directly. The fixture's script records the steps, checks and reveal requests it
 * receives, and the test compares those lists exactly, order included. Large rule sets are tables
 * of parameterized cases; behaviour that needs several actions in order has its own test. Losing
 * is read from the level and the HUD together, and that reading lets game time run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundState.h"
#include "InteractionFixture.h"
#include "audio/SoundManager.h"
#include "gameplay/MissionRouting.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/services/audio/AudioEvents.h"

namespace game {
namespace {

using interaction_testing::InteractionFixture;

// Adds level selection and a loss check to the interaction fixture. The parameterized suites below
// derive from it too, so a change here reaches every test in these suites.
class MissionRoutingTest : public InteractionFixture {
 protected:
  // Sets the two things a rule is matched on: the level number in the preferences and the name
  // under which the level script is found. The fixture has one script object, renamed for the case
  // at hand. Earlier recordings are not cleared, so a test that calls this in a loop must clear
  // them itself.
  void AtLevel(int number, std::string scriptName) {
    UserPrefs::player.CurrentLevel = number;
    script->scriptName = std::move(scriptName);
  }
  // True just for a reported loss. A level without a completed objective returns at once and no
  // time passes; otherwise 0.3 s are played so that the outcome can reach the HUD. A win, or no
  // outcome yet, gives false, because the optional must hold the value false.
  bool LevelLost() {
    if (!level->objectiveComplete) return false;
    Seconds(0.3);
    return hud->levelOutcome() == std::optional<bool>(false);
  }
};

// One pickup and what must follow from it. The defaulted fields come last, so a row that sets
// flags has to spell out lost as well: {"MatchBox", 11, "HotSeatLevel", false, {}, false,
// {{"isMetalSlabPicked", true}}}.
struct PickupCase {
  const char* item;
  int level;
  const char* script;
  bool gloves;
  // Steps in the order they must run; an empty list demands that no step runs at all.
  std::vector<std::string> calls;  // "Step" calls on `script`
  bool lost = false;
  // Progress flags given to the script before the pickup, for rules that depend on earlier work in
  // the level.
  std::map<std::string, bool> flags = {};
};

class PickupRoutingTest : public MissionRoutingTest, public ::testing::WithParamInterface<PickupCase> {};

// The script's flags and the gloves are set before the pickup, since rules may read both. The item
// is also put in sight first, as it would be in play, and then the panel is told its name.
TEST_P(PickupRoutingTest, TheFirstRuleThatHoldsRunsItsStep) {
  const PickupCase& c = GetParam();
  AtLevel(c.level, c.script);
  script->flags = c.flags;
  player->TurnOnGloves(c.gloves);
  engine::GameObject* item = Item(c.item);
  LookAt(item);
  panel->CheckItemInLevel(c.item);
  std::vector<std::string> expected;
  // The script records a step with its own name in front, so the row {"SerumX", 1, "SerumXLevel",
  // false, {"TaskOneCompleted"}} expects "SerumXLevel.TaskOneCompleted". A step sent to a script
  // of another name would therefore fail the comparison.
  for (const std::string& step : c.calls) expected.push_back(std::string(c.script) + "." + step);
  EXPECT_EQ(script->calls, expected);
  // Compared for equality, so a row that expects no loss also fails if the level is lost.
  EXPECT_EQ(LevelLost(), c.lost);
  // After the rules, always: the reveal request, and the reason flags of a pickup.
  EXPECT_EQ(script->reveals, (std::vector<std::string>{"none"}));
  // A pickup raises the first of the three reason flags and leaves the other two down; selecting
  // from the inventory, tested further below, raises isSwap as well.
  EXPECT_TRUE(panel->isPickUp);
  EXPECT_FALSE(panel->isThrow);
  EXPECT_FALSE(panel->isSwap);
}

// Rows are chosen to separate the rules by item, level, gloves and flags. Gloves run
// TaskTwoCompleted in level 2, TaskOneCompleted in level 3 and nothing in level 5. MatchBox in
// level 11 stays silent with no flags and with isMetalSlabPicked alone, and runs
// TaskThreeCompleted once isMetalPlaced is set too. RedBeakerSerumX in level 9 must run three
// steps in the order listed. The last row uses level 25 and an unnamed script to show that an
// unmatched level is harmless to the pickup itself.
INSTANTIATE_TEST_SUITE_P(
    Rules, PickupRoutingTest,
    ::testing::Values(
        PickupCase{"Gloves", 2, "NoiseMachineLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"Gloves", 7, "GiftBoxLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"Gloves", 19, "TemperCarEngineLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"Gloves", 3, "SlipperyTrapLevel", false, {"TaskOneCompleted"}},
        PickupCase{"Gloves", 10, "ItchyCoatLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"Gloves", 11, "HotSeatLevel", false, {"TaskFourCompleted"}},
        PickupCase{"Gloves", 15, "ChristmasTreeLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"Gloves", 18, "ChimneyBlastLevel", false, {"TaskOneCompleted"}},
        PickupCase{"Gloves", 5, "BlackBathLevel", false, {}},
        PickupCase{"AriGlasses", 17, "ReverseReaction", false, {"TaskSixCompleted"}},
        PickupCase{"StoneSlabRed", 11, "HotSeatLevel", true, {}},  // never reaches the stone-slab step
        PickupCase{"StoneSlabRed", 11, "HotSeatLevel", false, {}, true},
        PickupCase{"Spider", 3, "SlipperyTrapLevel", false, {}, true},
        PickupCase{"Spider", 7, "GiftBoxLevel", true, {"TaskThreeCompleted"}},
        PickupCase{"Spider", 8, "HotShowerLevel", true, {}},
        PickupCase{"Firecracker", 0, "FireCrackerLevel", false, {"TaskOneCompleted"}},
        PickupCase{"SerumX", 1, "SerumXLevel", false, {"TaskOneCompleted"}},
        PickupCase{"SerumX", 9, "ToxicPesticideLevel", false, {"TaskSerumXCompleted", "AllThreeChemicalsPicked"}},
        PickupCase{"RedBeakerSerumX", 9, "ToxicPesticideLevel", false,
                   {"TaskRedCompleted", "TaskSerumXCompleted", "AllThreeChemicalsPicked"}},
        PickupCase{"WireCutter", 2, "NoiseMachineLevel", false, {"TaskOneCompleted"}},
        PickupCase{"WireCutter", 15, "ChristmasTreeLevel", false, {"TaskThreeCompleted"}},
        PickupCase{"WireCutter", 19, "TemperCarEngineLevel", false, {"TaskThreeCompleted"}},
        PickupCase{"PaperCutter", 7, "GiftBoxLevel", false, {"TaskOneCompleted"}},
        PickupCase{"DuctTape", 7, "GiftBoxLevel", false, {"TaskFourCompleted"}},
        PickupCase{"InkBottle", 5, "BlackBathLevel", false, {"TaskOneCompleted"}},
        PickupCase{"LiquidSoap", 5, "BlackBathLevel", false, {"TaskThreeCompleted"}},
        PickupCase{"Hammer", 6, "ControlRoomLevel", false, {"TaskOneCompleted"}},
        PickupCase{"BlueCard", 6, "ControlRoomLevel", false, {"TaskThreeCompleted"}},
        PickupCase{"BlueCard", 4, "BotSpankLevel", false, {"TaskOneCompleted"}},
        PickupCase{"GreenChip", 4, "BotSpankLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"ScrewdriverPlus", 4, "BotSpankLevel", false, {"TaskThreeCompleted"}},
        PickupCase{"StoneSlab", 11, "HotSeatLevel", false, {"TaskOneCompleted"}},
        PickupCase{"MatchBox", 11, "HotSeatLevel", false, {}},
        PickupCase{"MatchBox", 11, "HotSeatLevel", false, {}, false, {{"isMetalSlabPicked", true}}},
        PickupCase{"MatchBox", 11, "HotSeatLevel", false, {"TaskThreeCompleted"}, false,
                   {{"isMetalSlabPicked", true}, {"isMetalPlaced", true}}},
        PickupCase{"Napkin", 11, "HotSeatLevel", false, {"TaskSixCompleted"}},
        PickupCase{"CookingOil", 3, "SlipperyTrapLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"ItchingPowder", 10, "ItchyCoatLevel", false, {"TaskOneCompleted"}},
        PickupCase{"PipeRanch", 8, "HotShowerLevel", false, {"TaskOneCompleted"}},
        PickupCase{"BlueCard", 12, "StinkGunLevel", false, {"TaskOneCompleted"}},
        PickupCase{"Hammer", 12, "StinkGunLevel", false, {"TaskTwoCompleted"}},
        PickupCase{"CementPack", 13, "SoupOfCement", false, {"TaskOneCompleted"}},
        PickupCase{"SoupBowl", 13, "SoupOfCement", false, {"TaskTwoCompleted"}},
        PickupCase{"Spon", 13, "SoupOfCement", false, {"TaskThreeCompleted"}},
        PickupCase{"MasterKeyBlue", 13, "SoupOfCement", false, {"TaskBlueKey"}},
        PickupCase{"EvilBook", 14, "EvilExperimentBook", false, {"TaskOneCompleted"}},
        PickupCase{"FunnyPages", 14, "EvilExperimentBook", false, {"TaskFunnyPageCompleted"}},
        PickupCase{"Glue", 14, "EvilExperimentBook", false, {"TaskGluePickedCompleted"}},
        PickupCase{"RedBeaker", 18, "ChimneyBlastLevel", false, {"TaskThreeCompleted"}},
        PickupCase{"GreenBeaker", 18, "ChimneyBlastLevel", false, {"TaskFourCompleted"}},
        PickupCase{"KerosineOil", 18, "ChimneyBlastLevel", false, {"TaskFiveCompleted"}},
        PickupCase{"KerosineOil", 19, "TemperCarEngineLevel", false, {"TaskSixCompleted"}},
        PickupCase{"KerosineOil", 17, "ReverseReaction", false, {}},
        PickupCase{"KerosineOil", 17, "ReverseReaction", false, {"TaskAllChemicals"}, false,
                   {{"isWatterPicked", true}, {"isH2SO4Picked", true}}},
        PickupCase{"BlueCard", 16, "ScaryHolographLevel", false, {"TaskOneCompleted"}},
        PickupCase{"BlueCard", 5, "BlackBathLevel", false, {}},
        PickupCase{"Hammer", 25, "", false, {}}));

// Gloves end up on the player's hands: the worn model is shown, the object in the level is
// switched off, and the hand stays empty, so a tool can still be picked up afterwards.
TEST_F(MissionRoutingTest, GlovesArePutOnInsteadOfTakenIntoTheHand) {
  AtLevel(7, "GiftBoxLevel");
  engine::GameObject* gloves = Item("Gloves");
  LookAt(gloves);
  panel->CheckItemInLevel("Gloves");
  EXPECT_TRUE(player->IsGlovesOn());
  EXPECT_TRUE(player->gloveLeft->activeSelf());
  EXPECT_FALSE(gloves->activeSelf());
  EXPECT_EQ(panel->HeldItem(), nullptr);
  EXPECT_EQ(std::count(cues.begin(), cues.end(), SoundState::GlovesOn), 2);  // level 7 cues it again
}

// Glasses are recorded in two places, on the player and on the panel, and both must agree after
// the pickup.
TEST_F(MissionRoutingTest, GlassesSetTheControllersFlag) {
  AtLevel(3, "SlipperyTrapLevel");
  LookAt(Item("AriGlasses"));
  panel->CheckItemInLevel("AriGlasses");
  EXPECT_TRUE(player->IsGlassesOn());
  EXPECT_TRUE(panel->glassesOn);
}

// The loss does not cancel the pickup. The hand is checked before LevelLost, because that helper
// lets 0.3 s of play pass.
TEST_F(MissionRoutingTest, ASpiderTakenWithoutGlovesLosesTheLevelAndIsStillTakenIntoTheHand) {
  AtLevel(7, "GiftBoxLevel");
  engine::GameObject* spider = Item("Spider");
  LookAt(spider);
  panel->CheckItemInLevel("Spider");
  EXPECT_EQ(panel->HeldItem(), spider);
  EXPECT_TRUE(LevelLost());
}

// One pickup has to raise both flags on the panel; the table above covers just the step this
// pickup runs on the level script.
TEST_F(MissionRoutingTest, TheLevelNineteenWireCutterSetsBothProgressFlags) {
  AtLevel(19, "TemperCarEngineLevel");
  LookAt(Item("WireCutter"));
  panel->CheckItemInLevel("WireCutter");
  EXPECT_TRUE(panel->isRedWireFirst);
  EXPECT_TRUE(panel->oilKerosinePlaced);
}

// The liquids of level 18 start the grab-sound emitter and ask for the liquid grab; a solid does not.
TEST_F(MissionRoutingTest, TheLevelEighteenLiquidsPlayTheLiquidGrab) {
  // The emitter can play only an event that a loaded bank defines, so a minimal bank with the grab
  // event and its bus is loaded first. If that failed, the later checks on playing would mean
  // nothing, hence the assertion.
  ASSERT_TRUE(engine::AudioEvents::Get(world).LoadBanksText(
      R"({"buses": ["bus:/SFX"], "events": {"event:/Gameplay/Item_Grab": {"sound": "grab.wav", "bus": "bus:/SFX"}}})",
      ".", "test banks"));
  SoundManager* sound = SoundManager::Instance(world);
  engine::AudioEmitter* grab = world.CreateGameObject("GrabSound")->AddComponent<engine::AudioEmitter>();
  grab->eventPath = "event:/Gameplay/Item_Grab";
  // The sound manager reaches the emitter through this field, so the test's own emitter is put
  // there to be observed.
  sound->DiffGrabSound = grab;
  // WireCutter comes last on purpose for the check: it is the solid, and it follows three liquids
  // that have each switched the emitter on.
  for (const char* item : {"RedBeaker", "GreenBeaker", "KerosineOil", "WireCutter"}) {
    SCOPED_TRACE(item);
    const bool liquid = std::string_view(item) != "WireCutter";
    AtLevel(18, "ChimneyBlastLevel");
    // Back to silence before each item. Without this the cue and the running emitter left by
    // KerosineOil would still be there when WireCutter is checked, and the solid would appear to
    // play the liquid grab.
    cues.clear();
    grab->Stop();
    grab->SetEnabled(false);
    LookAt(Item(item));
    panel->CheckItemInLevel(item);
    EXPECT_EQ(Heard(SoundState::GrabLiquid), liquid);
    EXPECT_EQ(grab->enabled(), liquid);
    // Enabled and playing are checked separately, as an emitter can be switched on without
    // sounding.
    EXPECT_EQ(grab->IsPlaying(), liquid);
  }
}

// The level script is found on the level content whether it is switched off or its object is.
TEST_F(MissionRoutingTest, ASwitchedOffLevelScriptStillRunsItsStep) {
  // Exactly one of the two switches is off in each pass. With false the script component is
  // disabled on an active object; with true the component is enabled but its object is inactive.
  for (const bool objectInactive : {false, true}) {
    SCOPED_TRACE(objectInactive ? "inactive object" : "disabled script");
    AtLevel(1, "SerumXLevel");
    // The second pass would otherwise still hold the step recorded by the first and the exact
    // comparison below would fail.
    script->calls.clear();
    script->SetEnabled(objectInactive);
    script->gameObject()->SetActive(!objectInactive);
    // The lookup is checked by itself before the pickup, so a failure shows whether finding the
    // script or running its step went wrong.
    EXPECT_EQ(MissionRouting::LevelScript(world, "SerumXLevel"), script);
    LookAt(Item("SerumX"));
    panel->CheckItemInLevel("SerumX");
    EXPECT_EQ(script->calls, (std::vector<std::string>{"SerumXLevel.TaskOneCompleted"}));
  }
}

// How a level places an item used on a mission object.
struct PlacementCase {
  int level;
  const char* script;
  // True if the item becomes a child of the target's parent, false if it becomes a child of the
  // target itself.
  bool onParent;
  // True if the item takes its finalScale, false if it keeps its scale of 1.
  bool scaled;
};

class UseOnTargetTest : public MissionRoutingTest, public ::testing::WithParamInterface<PlacementCase> {};

// Goes through the use button instead of calling the panel, so the path from input to placement is
// covered: the script is asked to check the pair, the item is attached and posed, and the hand and
// the inventory slot are emptied.
TEST_P(UseOnTargetTest, TheHeldItemIsPlacedAsTheLevelSaysCheckedAndConsumed) {
  const PlacementCase& c = GetParam();
  AtLevel(c.level, c.script);
  engine::GameObject* box = Thing("GiftBox");
  engine::GameObject* target = Thing("GiftBoxBase", "MissionObject");
  // The target needs a parent of its own, or the two ways of attaching could not be told apart.
  target->transform()->SetParent(box->transform());
  engine::GameObject* tape = Hold("DuctTape");
  auto* pose = tape->GetComponent<InteractableObjects>();
  // The pose is read as local to the new parent. The values differ from a fresh object's, so y =
  // 0.5 proves the position was applied and x scale 3 or 1 shows whether the scale was.
  pose->finalPosition = {0, 0.5f, 0};
  pose->finalScale = {3, 3, 3};
  UserPrefs::tools = {};
  LookAt(target);
  Press(engine::TouchControls::kUse);
  // The script records a check as target, arrow, item. One entry means that a single press asks it
  // once.
  EXPECT_EQ(script->checks, (std::vector<std::string>{"GiftBoxBase <- DuctTape"}));
  EXPECT_EQ(tape->transform()->parent(), c.onParent ? box->transform() : target->transform());
  EXPECT_NEAR(tape->transform()->localPosition().y, 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(tape->transform()->localScale().x, c.scaled ? 3.0f : 1.0f);
  EXPECT_EQ(panel->HeldItem(), nullptr);
  EXPECT_TRUE(inventory->assignedItem.empty());
}

// Level 7 attaches to the target and scales; level 3 attaches to the parent and leaves the scale
// at 1; levels 4 and 0 attach to the parent and scale to 3.
INSTANTIATE_TEST_SUITE_P(Levels, UseOnTargetTest,
                         ::testing::Values(PlacementCase{7, "GiftBoxLevel", false, true},
                                           PlacementCase{3, "SlipperyTrapLevel", true, false},
                                           PlacementCase{4, "BotSpankLevel", true, true},
                                           PlacementCase{0, "TurorialLevel", true, true}));

// The script carries a name known from level 7, so an empty list of checks comes from the level
// number 20 and not from a missing script. Consuming the item does not depend on that check.
TEST_F(MissionRoutingTest, AboveTheLastLevelNoScriptIsAskedButTheItemIsStillConsumed) {
  AtLevel(20, "GiftBoxLevel");
  Hold("DuctTape");
  LookAt(Thing("GiftBoxBase", "MissionObject"));
  panel->MissionObjects(20);
  EXPECT_TRUE(script->checks.empty());
  EXPECT_EQ(panel->HeldItem(), nullptr);
  EXPECT_TRUE(inventory->assignedItem.empty());
}

// One tool chosen from the inventory and the single step, if there is one, that this runs.
struct SelectionCase {
  const char* item;
  int level;
  const char* script;
  const char* step;  // empty: none
};

class InventorySelectionTest : public MissionRoutingTest, public ::testing::WithParamInterface<SelectionCase> {};

// Selecting differs from picking up in two visible ways: the reveal request carries the item's
// name where a pickup sends "none", and isSwap is raised together with isPickUp.
TEST_P(InventorySelectionTest, SelectingAToolRunsItsStepAndRaisesTheSwapReveal) {
  const SelectionCase& c = GetParam();
  AtLevel(c.level, c.script);
  Hold(c.item);
  // Clears whatever was recorded while the tool was put into the hand, so the lists compared below
  // hold the effects of the selection alone.
  script->calls.clear();
  script->reveals.clear();
  panel->CheckItemInInventory(c.item);
  // An empty step has to become an empty list. Joining it as usual would give a list with one
  // entry, such as "BotSpankLevel.", which no correct run records.
  const std::vector<std::string> expected =
      std::string(c.step).empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.script) + "." + c.step};
  EXPECT_EQ(script->calls, expected);
  EXPECT_EQ(script->reveals, (std::vector<std::string>{c.item}));
  EXPECT_TRUE(panel->isPickUp);
  EXPECT_TRUE(panel->isSwap);
}

// The last row gives Hammer to level 4, where it has no step, although levels 6 and 12 have one;
// the reveal and the flags are still expected there.
INSTANTIATE_TEST_SUITE_P(Tools, InventorySelectionTest,
                         ::testing::Values(SelectionCase{"Hammer", 6, "ControlRoomLevel", "TaskOneCompleted"},
                                           SelectionCase{"ScrewdriverPlus", 4, "BotSpankLevel", "TaskThreeCompleted"},
                                           SelectionCase{"Hammer", 12, "StinkGunLevel", "TaskTwoCompleted"},
                                           SelectionCase{"MasterKeyBlue", 13, "SoupOfCement", "TaskBlueKey"},
                                           SelectionCase{"Napkin", 11, "HotSeatLevel", "TaskSixCompleted"},
                                           SelectionCase{"PipeRanch", 8, "HotShowerLevel", "TaskOneCompleted"},
                                           SelectionCase{"Hammer", 4, "BotSpankLevel", ""}));

// One object operated with the use button, and the steps and sound that must follow.
struct OperateCase {
  const char* object;
  int level;
  const char* script;
  bool interactable;  // the object carries InteractableObjects
  std::vector<std::string> calls;
  // NONE means that the sound is not checked; it does not assert silence.
  SoundState cue;
  std::map<std::string, bool> flags = {};
};

class OperateRoutingTest : public MissionRoutingTest, public ::testing::WithParamInterface<OperateCase> {};

// The object is recognised by its name and the level. The rows that carry InteractableObjects use
// the same Switch animation, so the differences between their results cannot come from the
// animation.
TEST_P(OperateRoutingTest, OperatingANamedObjectRunsItsLevelStep) {
  const OperateCase& c = GetParam();
  AtLevel(c.level, c.script);
  script->flags = c.flags;
  engine::GameObject* object = Thing(c.object);
  // Added before the object is put in sight and operated, so the press finds the component in
  // place.
  if (c.interactable) object->AddComponent<InteractableObjects>()->animationObject = AnimationObject::Switch;
  LookAt(object);
  Press(engine::TouchControls::kUse);
  std::vector<std::string> expected;
  for (const std::string& step : c.calls) expected.push_back(std::string(c.script) + "." + step);
  EXPECT_EQ(script->calls, expected);
  if (c.cue != SoundState::NONE) {
    EXPECT_TRUE(Heard(c.cue));
  }
}

// Several rows are counterparts that must do nothing: Book runs a step in level 14 but not in 13,
// CodeChange in 16 but not in 15, and BookPlacement in level 14 waits for isFunnyPageFixed.
// BathtabHot gets both of its preparation flags here; the loss without them has its own test
// below.
INSTANTIATE_TEST_SUITE_P(
    Objects, OperateRoutingTest,
    ::testing::Values(
        OperateCase{"Book", 14, "EvilExperimentBook", false, {"TaskBookCompleted"}, SoundState::NONE},
        OperateCase{"BookPlacement", 14, "EvilExperimentBook", false, {}, SoundState::NONE},
        OperateCase{"BookPlacement", 14, "EvilExperimentBook", false, {"TaskCloseBookCompleted"}, SoundState::NONE,
                    {{"isFunnyPageFixed", true}}},
        OperateCase{"Circuit", 18, "ChimneyBlastLevel", false, {"TaskFourCompleted"}, SoundState::CircuitOff},
        OperateCase{"Book", 13, "SoupOfCement", false, {}, SoundState::NONE},
        OperateCase{"DoorBell", 6, "ControlRoomLevel", true, {"TaskTwoCompleted"}, SoundState::DoorBell},
        OperateCase{"CircuitOff", 15, "ChristmasTreeLevel", true, {"TaskOneCompleted"}, SoundState::NONE},
        OperateCase{"CircuitOff", 17, "ReverseReaction", true, {"TaskOneCompleted"}, SoundState::NONE},
        OperateCase{"CircuitOff", 18, "ChimneyBlastLevel", true, {"TaskTwoCompleted"}, SoundState::CircuitOff},
        OperateCase{"CircuitOff", 19, "TemperCarEngineLevel", true, {"TaskOneCompleted"}, SoundState::CircuitOff},
        OperateCase{"Screen_turn_on", 16, "ScaryHolographLevel", true, {"TaskThreeCompleted"}, SoundState::NONE},
        OperateCase{"CodeRead", 16, "ScaryHolographLevel", true, {"TaskFourCompleted"}, SoundState::NONE},
        OperateCase{"CodeChange", 16, "ScaryHolographLevel", true, {"TaskFiveCompleted"}, SoundState::NONE},
        OperateCase{"CodeChange", 15, "ChristmasTreeLevel", true, {}, SoundState::NONE},
        OperateCase{"BathtabHot", 8, "HotShowerLevel", true, {"TaskThreeCompleted"}, SoundState::Bathtubvalve,
                    {{"isRanchPicked", true}, {"isTurnOffSupply", true}}}));

// Level 2 has no step for the bell, so the empty list of calls shows that the scientist's reaction
// and the sound come without one. In level 6 the same bell also runs a step, which the table above
// covers.
TEST_F(MissionRoutingTest, TheDoorBellIsHeardByTheScientistInEveryLevel) {
  AtLevel(2, "NoiseMachineLevel");
  engine::GameObject* bell = Thing("DoorBell");
  bell->AddComponent<InteractableObjects>()->animationObject = AnimationObject::DoorBell;
  LookAt(bell);
  Press(engine::TouchControls::kUse);
  EXPECT_EQ(scientist->reactions, (std::vector<std::string>{"IsDoorBellRinged"}));
  EXPECT_TRUE(Heard(SoundState::DoorBell));
  EXPECT_TRUE(script->calls.empty());
}

// Five presses on a bottle must count as one. The press that takes it switches the object off, and
// the later four must add nothing even though LookAt puts the inactive bottle back in sight, so
// both counters end at 1 and not at 5.
TEST_F(MissionRoutingTest, EnergyAndHintBottlesAddOneUnitEachAndAreGone) {
  for (const char* name : {"EnergyDrink", "HintCollect"}) {
    SCOPED_TRACE(name);
    engine::GameObject* bottle = Thing(name);
    bottle->AddComponent<InteractableObjects>()->animationObject = AnimationObject::Switch;
    // Pressed five times, even with the taken bottle still named as in sight.
    for (int press = 0; press < 5; ++press) {
      LookAt(bottle);
      Press(engine::TouchControls::kUse);
    }
    EXPECT_FALSE(bottle->activeSelf());
  }
  EXPECT_EQ(UserPrefs::player.Energy, 1);
  EXPECT_EQ(UserPrefs::player.Hint, 1);
}

// Neither isRanchPicked nor isTurnOffSupply is set, so operating the bath loses the level and the
// valve does not count as turned.
TEST_F(MissionRoutingTest, TheHotBathBeforeItsPreparationLosesTheLevel) {
  AtLevel(8, "HotShowerLevel");
  engine::GameObject* bath = Thing("BathtabHot");
  bath->AddComponent<InteractableObjects>()->animationObject = AnimationObject::BathRoom;
  LookAt(bath);
  Press(engine::TouchControls::kUse);
  EXPECT_FALSE(panel->bathValveTurned());
  EXPECT_TRUE(LevelLost());
}

// The order matters: the script's flags allow the bath, the bath turns the bath valve, and only
// then can the geyser complete the level with the supply valve open.
TEST_F(MissionRoutingTest, TheGeyserFinishesLevelEightOnlyAfterTheBathAndTheValve) {
  AtLevel(8, "HotShowerLevel");
  script->flags = {{"isRanchPicked", true}, {"isTurnOffSupply", true}};
  engine::GameObject* bath = Thing("BathtabHot");
  bath->AddComponent<InteractableObjects>()->animationObject = AnimationObject::BathRoom;
  engine::GameObject* geyser = Thing("GeyserHot");
  geyser->AddComponent<InteractableObjects>()->animationObject = AnimationObject::Geyser;
  LookAt(bath);
  Press(engine::TouchControls::kUse);
  EXPECT_TRUE(panel->bathValveTurned());
  // Set by hand in place of operating a valve object, as this test is about what the geyser
  // requires.
  panel->isValveOpen = true;
  // Drops requests made while operating the bath, so the single "none" expected below belongs to
  // the geyser.
  script->reveals.clear();
  LookAt(geyser);
  Press(engine::TouchControls::kUse);
  EXPECT_TRUE(Heard(SoundState::GeyserOn));
  EXPECT_TRUE(script->flags["isGeyserOn"]);
  // The tag and the objective's transform both point at the geyser as the place where the level
  // was finished.
  EXPECT_EQ(geyser->tag(), "LevelCompleted");
  EXPECT_TRUE(level->objectiveComplete);
  EXPECT_EQ(level->objectiveTransform.Get(), geyser->transform());
  EXPECT_TRUE(panel->isReveal);
  EXPECT_EQ(script->reveals, (std::vector<std::string>{"none"}));
  // A completed objective alone does not tell success from failure, since a lost level sets it
  // too. LevelLost finds a loss after 0.3 s, so no outcome after 0.5 s shows that this was not
  // one.
  Seconds(0.5);
  EXPECT_FALSE(hud->levelOutcome().has_value());
}

// Neither the bath nor the valve has been dealt with, and the script has no flags, so operating
// the geyser ends in a loss.
TEST_F(MissionRoutingTest, TheGeyserWithoutTheValveLosesTheLevel) {
  AtLevel(8, "HotShowerLevel");
  engine::GameObject* geyser = Thing("GeyserHot");
  geyser->AddComponent<InteractableObjects>()->animationObject = AnimationObject::Geyser;
  LookAt(geyser);
  Press(engine::TouchControls::kUse);
  EXPECT_TRUE(LevelLost());
}

// Completing the objective also strips InteractableObjects from the script's third collider, so
// that object stays in the world but can no longer be operated.
TEST_F(MissionRoutingTest, TheLastScreenOfLevelSixteenEndsThePrankAndLeavesTheHouse) {
  AtLevel(16, "ScaryHolographLevel");
  engine::GameObject* colliderThree = Thing("ColliderThree");
  colliderThree->AddComponent<InteractableObjects>();
  script->colliderThree = colliderThree;
  engine::GameObject* screen = Thing("Screen_turn_off");
  screen->AddComponent<InteractableObjects>()->animationObject = AnimationObject::Screen;
  LookAt(screen);
  Press(engine::TouchControls::kUse);
  EXPECT_EQ(screen->tag(), "LevelCompleted");
  EXPECT_TRUE(level->objectiveComplete);
  EXPECT_EQ(colliderThree->GetComponent<InteractableObjects>(), nullptr);
  // Cleared after the press so that the exit line heard below must have been requested during the
  // following 2 s.
  cues.clear();
  Seconds(2);
  EXPECT_TRUE(Heard(SoundState::ExitFromHouseSound));
}

// The routing is called directly, without the sight line, and keeps no memory of earlier looks:
// two calls give two steps. Limiting a step to one run per look is left to the caller.
TEST_F(MissionRoutingTest, LookingAtTheCarTwiceRunsItsStepTwiceAndStartsTheEngineSound) {
  AtLevel(19, "TemperCarEngineLevel");
  engine::GameObject* engineSound = world.CreateGameObject("CarEngineSoundOn");
  // Starts inactive so that the final check can see the look switch it on.
  engineSound->SetActive(false);
  level->CarEngineSoundOn = engineSound;
  engine::GameObject* car = Thing("Car");
  MissionRouting::LookAt(world, *car, 19);
  MissionRouting::LookAt(world, *car, 19);
  EXPECT_EQ(script->calls,
            (std::vector<std::string>{"TemperCarEngineLevel.TaskFiveCompleted", "TemperCarEngineLevel.TaskFiveCompleted"}));
  EXPECT_TRUE(engineSound->activeSelf());
}

// One object looked at, with the steps its level runs for it.
struct LookCase {
  const char* object;
  int level;
  const char* script;
  std::vector<std::string> calls;
};

class LookAtRoutingTest : public MissionRoutingTest, public ::testing::WithParamInterface<LookCase> {};

// Calls the routing with the level number as an argument, so neither the camera nor the panel
// takes part.
TEST_P(LookAtRoutingTest, LookingAtANamedObjectRunsItsStep) {
  const LookCase& c = GetParam();
  AtLevel(c.level, c.script);
  MissionRouting::LookAt(world, *Thing(c.object), c.level);
  std::vector<std::string> expected;
  for (const std::string& step : c.calls) expected.push_back(std::string(c.script) + "." + step);
  EXPECT_EQ(script->calls, expected);
}

// The rows without steps mark the limits of a match. BoardFormula counts in levels 9 and 17 but
// not in 8, SingleDoor_OpenInside in level 0 but not in 1, and PlankBoard is not taken for Plank,
// so a name that merely begins alike is not enough.
INSTANTIATE_TEST_SUITE_P(Objects, LookAtRoutingTest,
                         ::testing::Values(LookCase{"Plank", 0, "TurorialLevel", {"TutorialStepTen"}},
                                           LookCase{"BoardFormula", 9, "ToxicPesticideLevel", {"TaskOneCompleted"}},
                                           LookCase{"BoardFormula", 17, "ReverseReaction", {"TaskTwoCompleted"}},
                                           LookCase{"BoardFormula", 8, "HotShowerLevel", {}},
                                           LookCase{"SingleDoor_OpenInside", 0, "TurorialLevel", {"TutorialStepOne"}},
                                           LookCase{"SingleDoor_OpenInside", 1, "SerumXLevel", {}},
                                           LookCase{"PlankBoard", 0, "TurorialLevel", {}}));

// A panel operation, called by its name, and the sound it must request.
struct DialogueCase {
  const char* operation;
  SoundState cue;
};

class LevelDialogueTest : public MissionRoutingTest, public ::testing::WithParamInterface<DialogueCase> {};

// The delay is bracketed from both sides. With 0.5 s asked for, nothing may be heard at 0.4 s and
// the line must be heard by 0.6 s, which catches a call that runs at once as well as one that is
// not found by name.
TEST_P(LevelDialogueTest, ADelayedDialogueCallRequestsItsLine) {
  panel->Invoke(GetParam().operation, 0.5);
  Seconds(0.4);
  EXPECT_FALSE(Heard(GetParam().cue));
  Seconds(0.2);
  EXPECT_TRUE(Heard(GetParam().cue));
}

// The number in an operation's name is no guide to the line it requests: Level9Dialogues asks for
// a Level10 line, and Level3Dialogue and Level7Dialogues2 ask for the same Level7 line. The names
// are looked up as text, so renaming an operation means changing its row here as well.
INSTANTIATE_TEST_SUITE_P(
    Lines, LevelDialogueTest,
    ::testing::Values(DialogueCase{"Level2Dialogue", SoundState::Level2_TasteofhisOwnMedicine_24},
                      DialogueCase{"Level3Dialogue", SoundState::Level7_HopethisWorks_71},
                      DialogueCase{"Level5Dialogues", SoundState::Level5_LetsSeeHowdealwithSpider_51},
                      DialogueCase{"Level6Sound", SoundState::Level6_WaitnWatchhisFace_61},
                      DialogueCase{"Level7Dialogues", SoundState::Level7_DestroytheseScreens_7},
                      DialogueCase{"Level7Dialogues2", SoundState::Level7_HopethisWorks_71},
                      DialogueCase{"Level8Dialogues", SoundState::Level8_HowthiThingWorks_82},
                      DialogueCase{"Level8Sounds", SoundState::Level8_WowARobot_8},
                      DialogueCase{"Level9Dialogues", SoundState::Level10_TeachhimaLesson_101},
                      DialogueCase{"Level10Dialogues", SoundState::Level11_ReadyforsomeItchyItch_112},
                      DialogueCase{"LessonTeachingSound", SoundState::Level13_NotLetyouSpreadYourStink_13},
                      DialogueCase{"ExitFromHouse", SoundState::ExitFromHouseSound},
                      DialogueCase{"InkPouredSound", SoundState::InkPoured}));

}  // namespace
}  // namespace game
