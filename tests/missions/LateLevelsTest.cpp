// Levels 10 to 19 played in the real house on their own templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionWorld.h"
#include "enemy/ElectricTrapsHandler.h"
#include "gameplay/InteractableObjects.h"
#include "missions/ChimneyBlastLevel.h"
#include "missions/EvilExperimentBook.h"
#include "missions/HotSeatLevel.h"

namespace game::mission_testing {
namespace {

using Actions = std::vector<std::string>;

// These four are plain C strings, so a case that joins one to an action prefix first wraps "Use:"
// in std::string; adding two char pointers would not compile.
constexpr const char* kTreeRed = "House/LivingRoom/ChristmasTree/TreeWires/RedWireTree/Wire_1";
constexpr const char* kTreeBlue = "House/LivingRoom/ChristmasTree/TreeWires/BlueWireTree/Wire_2";
constexpr const char* kCarRed = "House/Garage/Car/EngineWires/RedWireCar/Wire_1";
constexpr const char* kCarBlue = "House/Garage/Car/EngineWires/BlueWireCar/Wire_2";

// The unnamed namespace keeps this type apart from the ChainCase in MissionLevelsTest.cpp, which
// has no list of shown objects. Without it the two different definitions would clash across the
// test program.
struct ChainCase {
  int level;
  Actions actions;
  std::string prank;             // tagged "LevelCompleted" when the chain is done
  // Not the number of actions: level 10 advances 2 times in 4 actions, while level 15 advances 5
  // times in 4, so one action can count for more than one step.
  int advances;                  // sub-objective steps, each once
  std::vector<std::string> shown;  // what the finished prank shows (objects now active)
};

// MissionWorld already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second copy of that base.
class LateChainTest : public MissionWorld, public ::testing::WithParamInterface<ChainCase> {};

// Plays one level from its first step to its outcome. The first half checks the state the chain
// leaves behind, the second lets the scientist walk to the prank and reads the result from the
// HUD.
TEST_P(LateChainTest, TheChainInOrderFinishesThePrankShowsItAndSendsTheScientist) {
  const ChainCase& c = GetParam();
  // A fatal assertion inside a helper returns from that helper alone. The wrapper ends the test
  // here too, so the later lines do not work on a level that failed to start.
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.actions));
  engine::GameObject* prank = Thing(c.prank);
  ASSERT_NE(prank, nullptr);
  EXPECT_EQ(prank->tag(), "LevelCompleted");
  EXPECT_TRUE(manager->objectiveComplete);
  ASSERT_NE(manager->objectiveTransform.Get(), nullptr) << "the scientist is sent to the prank";
  EXPECT_EQ(script->subObjectivesAdvanced(), c.advances);
  // The count is an int and the list size is unsigned, hence the cast. Level 11 with its 7
  // advances, for example, needs at least 7 hints.
  EXPECT_LE(static_cast<size_t>(script->subObjectivesAdvanced()), LevelManager::Instance(world)->GetLevel(c.level)->hints.size())
      << "no more steps than the level has sub-objectives";
  EXPECT_FALSE(panel->isLevelFailedByStep);
  // A wrong step loses the level after a short delay, which the wrong-order test waits half a
  // second for. A full second here gives a hidden failure time to show.
  Seconds(1.0);
  EXPECT_FALSE(Failed());
  for (const std::string& name : c.shown) {
    engine::GameObject* shown = Thing(name);
    ASSERT_NE(shown, nullptr) << name;
    // Checks the whole parent chain: an object that is switched on under an inactive parent would
    // not be visible and does not pass.
    EXPECT_TRUE(shown->activeInHierarchy()) << name << " shows the prank";
  }

  // He walks to the finished prank while the player waits out in the street; his sensor reaching
  // it completes the level.
  player->transform()->SetPosition({-97.0f, 3.65f, -196.5f});
  // The player is moved away first and the scientist activated after that, so he sets out with the
  // player already in the street. The chain has set his objective by now, as checked above.
  manager->enemyCharacter->SetActive(true);
  panel->ScientistReaction("SetEnemyDestination");
  // At most 180 steps of 0.5 seconds, which is 90 seconds of game time; the loop ends early once
  // the HUD has an outcome.
  for (int i = 0; i < 180 && !(hud && hud->levelOutcome()); ++i) Seconds(0.5);
  // The outcome is optional and empty while the level is undecided, so it must be known to hold a
  // value before the next line reads it. True means won, false means lost.
  ASSERT_TRUE(hud->levelOutcome().has_value()) << "he did not reach the prank within a minute and a half";
  EXPECT_TRUE(*hud->levelOutcome());
}

// Test names carry the level alone and must be unique within the suite, so each level can have one
// case here. An item just taken is the one in the hand, which is why "Select:" comes before a
// target that needs an earlier item: in level 10 the gloves are taken after the powder, so the
// powder is selected again before the coat. The same target may appear several times, as what a
// use does depends on the item held and the steps already done.
INSTANTIATE_TEST_SUITE_P(
    Levels, LateChainTest,
    ::testing::Values(
        ChainCase{10, {"Use:ItchingPowder", "Use:Gloves", "Select:ItchingPowder", "Use:House/LivingRoom/Coat"},
                  "House/LivingRoom/Coat", 2, {"House/LivingRoom/Coat/Powder"}},
        ChainCase{11,
                  {"Use:StoneSlab", "Use:House/Kitchen/StoveOven", "Use:MatchBox", "Use:House/Kitchen/StoveOven",
                   "Use:Gloves", "Use:House/Kitchen/StoveOven/StoneSlabRed", "Use:House/LivingRoom/SofaSeat",
                   "Use:Napkin", "Use:House/LivingRoom/SofaSeat"},
                  "House/LivingRoom/SofaSeat", 7,
                  {"House/Kitchen/StoveOven/Fire", "House/LivingRoom/SofaSeat/HotSlab",
                   "House/LivingRoom/SofaSeat/NapkinCover"}},
        ChainCase{12, {"Use:BlueCard", "Use:Hammer", "Use:House/ControlRoom/Controller"},
                  "House/ControlRoom/Controller", 2,
                  {"House/ControlRoom/Controller/Broken", "House/ControlRoom/StinkGun/Cloud"}},
        ChainCase{13,
                  {"Use:SoupBowl", "Use:CementPack", "Use:House/Kitchen/SoupBowlParent/Soup", "Use:Spon",
                   "Use:House/Kitchen/SoupBowlParent/Soup"},
                  "House/Kitchen/SoupBowlParent/Soup", 5,
                  {"House/Kitchen/SoupBowlParent/Soup/Cement", "House/Kitchen/SoupBowlParent/Soup/Spoon"}},
        ChainCase{14,
                  {"Use:EvilBook", "Use:House/Study/BookPlacement", "Use:House/Study/Book", "Use:FunnyPages",
                   "Use:House/Study/BookPlacement", "Use:Glue", "Use:House/Study/BookPlacement",
                   "Use:House/Study/BookPlacement", "Wait:2", "Use:House/Study/Book/EvilBook",
                   "Use:House/Study/BookRack"},
                  "House/Study/BookRack", 6, {"GlueSpill", "RackBook"}},
        ChainCase{15, {"Use:House/Utility/CircuitOff", "Use:Gloves", "Use:WireCutter", std::string("Use:") + kTreeRed},
                  kTreeRed, 5, {"WireSparks"}},
        ChainCase{16,
                  {"Use:BlueCard", "Use:House/Lab/BiometricMachine/CardSlot", "Use:House/ControlRoom/Screen_turn_on",
                   "Use:House/ControlRoom/CodeRead", "Use:House/ControlRoom/CodeChange",
                   "Use:House/ControlRoom/Screen_turn_off"},
                  "House/ControlRoom/Screen_turn_off", 4, {"House/ControlRoom/CodeChange"}},
        ChainCase{17,
                  {"Use:House/Utility/CircuitOff", "See:House/Lab/BoardFormula", "Use:WaterBottle", "Use:H2SO4",
                   "Use:KerosineOil", "Use:AriGlasses", "Use:House/Lab/Beaker", "Select:WaterBottle",
                   "Use:House/Lab/Beaker", "Select:H2SO4", "Use:House/Lab/Beaker"},
                  "House/Lab/Beaker", 4,
                  {"House/Lab/Beaker/WaterBottle", "House/Lab/Beaker/H2SO4", "House/Lab/Beaker/Oil"}},
        ChainCase{18,
                  {"Use:Gloves", "Use:House/Utility/CircuitOff", "Use:RedBeaker", "Use:GreenBeaker", "Use:KerosineOil",
                   "Use:House/LivingRoom/Chimney", "Select:GreenBeaker", "Use:House/LivingRoom/Chimney",
                   "Select:RedBeaker", "Use:House/LivingRoom/Chimney"},
                  "House/LivingRoom/Chimney", 6, {"House/LivingRoom/Chimney/Smoke"}},
        ChainCase{19,
                  {"Use:House/Utility/CircuitOff", "See:House/Garage/Car", "Use:WireCutter", "Use:Gloves",
                   "Use:KerosineOil", "Select:WireCutter", std::string("Use:") + kCarRed, "Select:KerosineOil",
                   "Use:House/Garage/Car/PipeCap"},
                  "House/Garage/Car/PipeCap", 6, {"House/Garage/Car/PipeCap/Oil", "WireSparks"}}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

}  // namespace
}  // namespace game::mission_testing

namespace game::mission_testing {
namespace {

// Being lost and sending the scientist are separate fields because the blue tree wire in level 15
// does neither at once, although its tag already says failed.
struct LateWrongCase {
  int level;
  Actions actions;
  std::string target;  // what the wrong step was made on
  // The tag alone does not tell whether the level is lost: the coat of level 10 ends as
  // "LevelCompleted" in a lost level, and several targets simply keep "MissionObject".
  std::string tag;     // its tag afterwards
  bool lostAtOnce;     // lost through the failure delay
  bool sent;           // the scientist heads for the objective
};

class LateWrongOrderTest : public MissionWorld, public ::testing::WithParamInterface<LateWrongCase> {};

// Plays a chain up to its wrong step, then compares the scientist's order, the target's tag and
// the failure state with the case. Each is checked on its own, since one does not follow from
// another.
TEST_P(LateWrongOrderTest, TheWrongStepLosesTheLevelOrLeavesAFailedPrank) {
  const LateWrongCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.actions));
  // Lets the failure delay run out; read straight after the action, Failed() could still be false
  // for a level that is about to be lost.
  Seconds(0.5);
  // objectiveComplete does not mean success here. It is true in the eight cases that are lost at
  // once and false for the blue tree wire, where nobody is sent.
  EXPECT_EQ(manager->objectiveComplete, c.sent);
  ASSERT_NE(Thing(c.target), nullptr) << c.target;
  EXPECT_EQ(Thing(c.target)->tag(), c.tag);
  EXPECT_EQ(Failed(), c.lostAtOnce);
}

// Levels 11, 14 and 19 have two cases each, so the name adds the case's index to stay unique: the
// two of level 11 become Level11_1 and Level11_2. Inserting a case shifts the names of those after
// it. "Show:" comes before "Use:" where the match box or the glue is taken ahead of its turn; the
// chains played in order take the same items without it.
INSTANTIATE_TEST_SUITE_P(
    Levels, LateWrongOrderTest,
    ::testing::Values(
        // Bare hands on the coat: lost at once, though the powder goes in.
        LateWrongCase{10, {"Use:ItchingPowder", "Use:House/LivingRoom/Coat"}, "House/LivingRoom/Coat",
                      "LevelCompleted", true, true},
        // The stove lit before the slab is on it.
        LateWrongCase{11,
                      {"Show:MatchBox", "Use:MatchBox", "Use:House/Kitchen/StoveOven", "Use:StoneSlab",
                       "Use:House/Kitchen/StoveOven"},
                      "House/Kitchen/StoveOven", "MissionObject", true, true},
        // The hot slab taken without gloves.
        LateWrongCase{11,
                      {"Use:StoneSlab", "Use:House/Kitchen/StoveOven", "Use:MatchBox", "Use:House/Kitchen/StoveOven",
                       "Use:House/Kitchen/StoveOven/StoneSlabRed"},
                      "House/Kitchen/StoveOven", "Untagged", true, true},
        // The glue before the funny page is in the book.
        LateWrongCase{14,
                      {"Use:EvilBook", "Use:House/Study/BookPlacement", "Use:House/Study/Book", "Show:Glue", "Use:Glue",
                       "Use:House/Study/BookPlacement"},
                      "House/Study/BookPlacement", "MissionObject", true, true},
        // The book back on the rack untouched.
        LateWrongCase{14, {"Use:EvilBook", "Use:House/Study/BookRack"}, "House/Study/BookRack", "MissionObject", true,
                      true},
        // The blue wire: tagged failed, the cutter spent; only the scientist passing it ends the level.
        LateWrongCase{15,
                      {"Use:House/Utility/CircuitOff", "Use:Gloves", "Use:WireCutter", std::string("Use:") + kTreeBlue},
                      kTreeBlue, "LevelFailed", false, false},
        // A bottle poured without the glasses.
        LateWrongCase{17,
                      {"Use:House/Utility/CircuitOff", "See:House/Lab/BoardFormula", "Use:WaterBottle",
                       "Use:House/Lab/Beaker"},
                      "House/Lab/Beaker", "MissionObject", true, true},
        // The car's blue wire, and the red one without gloves.
        LateWrongCase{19,
                      {"Use:House/Utility/CircuitOff", "See:House/Garage/Car", "Use:WireCutter",
                       std::string("Use:") + kCarBlue},
                      kCarBlue, "MissionObject", true, true},
        LateWrongCase{19,
                      {"Use:House/Utility/CircuitOff", "See:House/Garage/Car", "Use:WireCutter",
                       std::string("Use:") + kCarRed},
                      kCarRed, "MissionObject", true, true}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level) + "_" + std::to_string(param.index); });

// Both counts are running totals since the level began, not differences. Level 14 goes from 1 to
// 4, so its prerequisite actions add 3, two of them when the page is placed.
struct LateEarlyCase {
  int level;
  Actions early;  // steps done ahead of their prerequisite
  int before;     // advances after them
  Actions prerequisite;
  int after;      // advances once the prerequisite is done
};

class LateEarlyStepTest : public MissionWorld, public ::testing::WithParamInterface<LateEarlyCase> {};

// Taking an item early is harmless, but its advance is held back until the step before it is done.
// Using that item on its target too soon is another matter: the glue put in the book before the
// page loses level 14 in the wrong-order cases.
TEST_P(LateEarlyStepTest, AStepDoneEarlyAdvancesWithItsPrerequisite) {
  const LateEarlyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.early));
  // Checked between the two halves, so that an advance given too early cannot hide in the final
  // total.
  EXPECT_EQ(script->subObjectivesAdvanced(), c.before);
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.prerequisite));
  EXPECT_EQ(script->subObjectivesAdvanced(), c.after);
  EXPECT_FALSE(Failed());
}

// Level 16 is the odd one out: its total is already 2 after the early steps and must stay 2, which
// guards against counting the swipe a second time. As in the chains, the names allow one case per
// level.
INSTANTIATE_TEST_SUITE_P(
    Levels, LateEarlyStepTest,
    ::testing::Values(
        // A hammer found before the card: the card advances for itself and for the hammer.
        LateEarlyCase{12, {"Show:Hammer", "Use:Hammer"}, 0, {"Use:BlueCard"}, 2},
        // The glue found before the page is in: placing the page advances for itself and the glue.
        LateEarlyCase{14, {"Use:EvilBook", "Show:Glue", "Use:Glue"}, 1,
                      {"Select:EvilBook", "Use:House/Study/BookPlacement", "Use:House/Study/Book", "Use:FunnyPages",
                       "Use:House/Study/BookPlacement"},
                      4},
        // The screen turned on before the card is swiped: the swipe adds nothing more.
        LateEarlyCase{16, {"Use:BlueCard", "Use:House/ControlRoom/Screen_turn_on"}, 2,
                      {"Select:BlueCard", "Use:House/Lab/BiometricMachine/CardSlot"}, 2},
        // Gloves before the cutter: the cutter advances for itself and for the gloves.
        LateEarlyCase{19, {"Use:House/Utility/CircuitOff", "See:House/Garage/Car", "Use:Gloves"}, 2,
                      {"Use:WireCutter"}, 4}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

struct LateRetagCase {
  int level;
  // The last action must take the item itself, because the test expects the target to be tagged
  // while that item is still in the hand. Levels 15, 17, 18 and 19 do other steps first.
  Actions take;      // up to the mission item
  std::string item;  // the mission item's name
  std::string slot;  // the target that accepts it
};

class LateRetagTest : public MissionWorld, public ::testing::WithParamInterface<LateRetagCase> {};

// The target's tag follows the item in the hand. It is checked through both ways of changing that
// item: taking the mission item and then the pick, which gives "MissionObject" and then
// "Untagged", and selecting the two again in the inventory, which must give the same pair.
TEST_P(LateRetagTest, SelectingTheFittingItemTagsItsTarget) {
  const LateRetagCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  // A lock pick lies on the kitchen table as the other item.
  engine::GameObject* pick = loader.InstantiateTemplate("items/LockPick");
  ASSERT_NE(pick, nullptr);
  // Put in place before any action is played, so the pick is already there when the test goes to
  // take it.
  pick->transform()->SetPosition({-104.5f, 4.4f, -243.5f});
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.take));
  EXPECT_EQ(Thing(c.slot)->tag(), "MissionObject") << "the item just taken fits";
  // Taking the pick puts it in the hand, so the tag must drop without any selection in the
  // inventory.
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:LockPick"}));
  EXPECT_EQ(Thing(c.slot)->tag(), "Untagged") << "the lock pick fits no target";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Select:" + c.item}));
  EXPECT_EQ(Thing(c.slot)->tag(), "MissionObject");
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Select:LockPick"}));
  EXPECT_EQ(Thing(c.slot)->tag(), "Untagged");
}

// A tagged target is one that accepts the item, not necessarily the right next step: the rack of
// level 14 is tagged for the book, yet putting the book back untouched loses the level.
INSTANTIATE_TEST_SUITE_P(
    Levels, LateRetagTest,
    ::testing::Values(
        LateRetagCase{10, {"Use:ItchingPowder"}, "ItchingPowder", "House/LivingRoom/Coat"},
        LateRetagCase{11, {"Use:StoneSlab"}, "StoneSlab", "House/Kitchen/StoveOven"},
        LateRetagCase{12, {"Use:BlueCard"}, "BlueCard", "House/Lab/BiometricMachine/CardSlot"},
        LateRetagCase{13, {"Use:CementPack"}, "CementPack", "House/Kitchen/SoupBowlParent/Soup"},
        LateRetagCase{14, {"Use:EvilBook"}, "EvilBook", "House/Study/BookRack"},
        LateRetagCase{15, {"Use:House/Utility/CircuitOff", "Use:Gloves", "Use:WireCutter"}, "WireCutter", kTreeRed},
        LateRetagCase{16, {"Use:BlueCard"}, "BlueCard", "House/Lab/BiometricMachine/CardSlot"},
        LateRetagCase{17, {"Use:House/Utility/CircuitOff", "See:House/Lab/BoardFormula", "Use:WaterBottle"},
                      "WaterBottle", "House/Lab/Beaker"},
        LateRetagCase{18, {"Use:Gloves", "Use:House/Utility/CircuitOff", "Use:RedBeaker"}, "RedBeaker",
                      "House/LivingRoom/Chimney"},
        LateRetagCase{19, {"Use:House/Utility/CircuitOff", "See:House/Garage/Car", "Use:WireCutter"}, "WireCutter",
                      kCarRed}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// For the tests below that each play a single level. Tests written with TEST_F and TEST_P cannot
// share a suite, so the parameterized ones have their own fixtures.
class LateLevelTest : public MissionWorld {};

class LabLevelTest : public MissionWorld, public ::testing::WithParamInterface<int> {};

// Works on the traps by their position in the list: using the circuit must switch off entries 3, 4
// and 5 and leave the rest on. Reordering that list breaks the test even if the game plays the
// same.
TEST_P(LabLevelTest, TheCircuitSwitchesTheLabTrapsOffAndTheLabDoorStaysLocked) {
  const int level = GetParam();
  {
    ASSERT_NO_FATAL_FAILURE(StartLevel(level));
    auto* door = manager->labDoor->GetComponent<InteractableObjects>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->unLockWith, UnLockedOn::Permanent);
    ElectricTrapsHandler* traps = manager->electricTrapsHandler.Get();
    ASSERT_NE(traps, nullptr);
    // Six entries are needed for index 5 to exist. With a shorter list the loop below would pass
    // without having looked at each trap that should go off.
    ASSERT_GE(traps->electricObjs.size(), 6u);
    // Level 18 takes the gloves before the circuit, the same order as in its chain; levels 15 and
    // 17 start with the circuit.
    if (level == 18) {
      ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:Gloves"}));
    }
    // Seen on beforehand, so finding it off later is the work of the switch and not the state the
    // level began in.
    EXPECT_TRUE(traps->electricObjs[4]->activeSelf());
    ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/Utility/CircuitOff"}));
    // For a list of eight, entries 0, 1, 2, 6 and 7 must still be on and 3, 4 and 5 off.
    for (size_t i = 0; i < traps->electricObjs.size(); ++i)
      EXPECT_EQ(traps->electricObjs[i]->activeSelf(), i < 3 || i > 5) << "trap " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LabLevelTest, ::testing::Values(15, 17, 18),
                         [](const auto& param) { return "Level" + std::to_string(param.param); });

// The slab taken off the stove is a different object, StoneSlabRed, from the StoneSlab put on it.
// The test follows the hot one's marker through being carried and thrown.
TEST_F(LateLevelTest, TheHotSlabThrownGetsItsOwnMarker) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(11));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:StoneSlab", "Use:House/Kitchen/StoveOven", "Use:MatchBox",
                                       "Use:House/Kitchen/StoveOven", "Use:Gloves",
                                       "Use:House/Kitchen/StoveOven/StoneSlabRed"}));
  EXPECT_FALSE(Failed()) << "with gloves the hot slab is safe to carry";
  ASSERT_EQ(Held()->name(), "StoneSlabRed");
  // The script is held through its base class, so a field of this level needs the cast. It gives
  // null if the level runs another script, and the assertion then stops the test.
  auto* hot = dynamic_cast<HotSeatLevel*>(script);
  ASSERT_NE(hot, nullptr);
  ASSERT_NE(hot->stoneRedTarget.Get(), nullptr) << "the slab's own marker";
  EXPECT_FALSE(hot->stoneRedTarget->enabled()) << "hidden while carried";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Throw"}));
  // Looked up afresh, since the throw could have changed or cleared the reference checked before
  // it.
  ASSERT_NE(hot->stoneRedTarget.Get(), nullptr);
  EXPECT_TRUE(hot->stoneRedTarget->enabled());
}

// Pouring counts and the level goes on, but the effect stays away. Compare level 17, where a
// bottle poured without the glasses loses at once.
TEST_F(LateLevelTest, ABeakerPouredWithoutGlovesCountsButPlaysNothing) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(18));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:Gloves", "Use:House/Utility/CircuitOff", "Use:RedBeaker"}));
  // The gloves come off directly through the player and not by an action. They are worn for the
  // steps before, and are missing just for the pour.
  player->TurnOnGloves(false);
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/LivingRoom/Chimney"}));
  auto* chimney = dynamic_cast<ChimneyBlastLevel*>(script);
  ASSERT_NE(chimney, nullptr);
  EXPECT_TRUE(chimney->redBeakerPlaced);
  engine::Transform* smoke = Thing("House/LivingRoom/Chimney")->transform()->Find("Smoke");
  ASSERT_NE(smoke, nullptr);
  // The child is looked up under the chimney while it is switched off, so its own flag is read and
  // the chimney's state plays no part.
  EXPECT_FALSE(smoke->gameObject()->activeSelf()) << "no clip without gloves";
  EXPECT_FALSE(Failed());
}

// Follows the chain of level 14 up to taking the glue and stops before it goes into the book.
// Working the placement then must neither close the book nor move the list on.
TEST_F(LateLevelTest, TheBookPlacementOperatedBeforeTheGlueDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(14));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:EvilBook", "Use:House/Study/BookPlacement", "Use:House/Study/Book",
                                       "Use:FunnyPages", "Use:House/Study/BookPlacement", "Use:Glue"}));
  auto* book = dynamic_cast<EvilExperimentBook*>(script);
  ASSERT_NE(book, nullptr);
  // Kept before the extra use, so the test compares against the count reached so far and does not
  // depend on how many steps came before.
  const int advanced = script->subObjectivesAdvanced();
  // With the glue held the placement takes the glue; drop it first and operate the table bare-handed.
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Throw", "Use:House/Study/BookPlacement"}));
  EXPECT_FALSE(book->isBookClosed);
  EXPECT_EQ(script->subObjectivesAdvanced(), advanced);
}

}  // namespace
}  // namespace game::mission_testing

namespace game::mission_testing {
namespace {

class LateWrongWireTest : public MissionWorld {};

// Carries on from the level 15 case of the wrong-order test, which ends half a second after the
// cut with nothing lost. Here the scientist is brought to the wire to show that the loss comes
// from him.
TEST_F(LateWrongWireTest, TheTreesBlueWireLosesTheLevelOnlyWhenTheScientistReachesIt) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(15));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:House/Utility/CircuitOff", "Use:Gloves", "Use:WireCutter",
                                       std::string("Use:") + kTreeBlue}));
  // Four times the wait that is enough to see a delayed failure in the wrong-order test, so a loss
  // caused by the cut itself would have shown by now.
  Seconds(2);
  EXPECT_FALSE(hud->levelOutcome().has_value()) << "the cut alone loses nothing";
  // His way takes him past the cut wire: his sensor meets it tagged failed.
  player->transform()->SetPosition({-97.0f, 3.65f, -196.5f});
  manager->enemyCharacter->SetActive(true);
  // Cutting this wire sends nobody, so the test sets the target and the flag by hand. Both are in
  // place before the reaction that starts him walking.
  manager->objectiveTransform = Thing(kTreeBlue)->transform();
  manager->objectiveComplete = true;
  panel->ScientistReaction("SetEnemyDestination");
  for (int i = 0; i < 180 && !(hud && hud->levelOutcome()); ++i) Seconds(0.5);
  ASSERT_TRUE(hud->levelOutcome().has_value()) << "he did not reach the wire";
  // False is a decided loss. The check above has already ruled out an empty outcome, which would
  // mean that the level was still running.
  EXPECT_FALSE(*hud->levelOutcome());
}

}  // namespace
}  // namespace game::mission_testing
