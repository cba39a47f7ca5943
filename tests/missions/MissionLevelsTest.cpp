#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionWorld.h"

namespace game::mission_testing {
namespace {

// What a case does, one string each: "Use:NAME" looks at it and presses use, "See:NAME" looks at
// it, "Select:NAME" selects the item in the inventory, "Throw" throws the held item.
using Actions = std::vector<std::string>;

class MissionLevelsTest : public MissionWorld {
 protected:
  engine::GameObject* Spawn(std::string_view kind, const engine::Vec3& at) {
    engine::GameObject* item = loader.InstantiateTemplate("items/" + std::string(kind));
    if (item) item->transform()->SetPosition(at);
    return item;
  }
};

struct ChainCase {
  int level;
  Actions actions;
  std::string prank;  // tagged "LevelCompleted" when the chain is done
  int advances;       // sub-objective steps, each once
};

class ChainTest : public MissionLevelsTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, TheChainInOrderFinishesThePrankAndSendsTheScientist) {
  const ChainCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.actions));
  engine::GameObject* prank = Thing(c.prank);
  ASSERT_NE(prank, nullptr);
  EXPECT_EQ(prank->tag(), "LevelCompleted");
  EXPECT_TRUE(manager->objectiveComplete);
  ASSERT_NE(manager->objectiveTransform.Get(), nullptr);
  EXPECT_EQ(script->subObjectivesAdvanced(), c.advances);
  EXPECT_EQ(hud->currentMiniLevel, c.advances) << "the HUD's sub-objective list moved once per step";
  EXPECT_FALSE(panel->isLevelFailedByStep);
  Seconds(0.5);
  EXPECT_FALSE(Failed());

  // He walks to the finished prank while the player waits out in the street; his sensor reaching
  // it completes the level.
  player->transform()->SetPosition({-97.0f, 3.65f, -196.5f});
  manager->enemyCharacter->SetActive(true);
  panel->ScientistReaction("SetEnemyDestination");
  for (int i = 0; i < 120 && !(hud && hud->levelOutcome()); ++i) Seconds(0.5);
  ASSERT_TRUE(hud->levelOutcome().has_value()) << "he did not reach the prank within a minute";
  EXPECT_TRUE(*hud->levelOutcome());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ChainTest,
    ::testing::Values(
        ChainCase{1, {"Use:SerumX", "Use:House/Kitchen/CoffeeCup"}, "House/Kitchen/CoffeeCup", 1},
        ChainCase{2,
                  {"Use:WireCutter", "Use:Gloves", "Use:House/Lab/NoiseMachine/NoiseWires/RedWireNoise/Wire_1"},
                  "House/Lab/NoiseMachine/NoiseWires/RedWireNoise/Wire_1", 2},
        ChainCase{3, {"Use:Gloves", "Use:CookingOil", "Use:House/Stairs/SlipperyStair"}, "House/Stairs/SlipperyStair", 2},
        ChainCase{4,
                  {"Use:BlueCard", "Use:GreenChip", "Use:ScrewdriverPlus", "Use:House/Lab/RobotBody/Robot",
                   "Select:GreenChip", "Use:House/Lab/RobotBody/Robot"},
                  "House/Lab/RobotBody/Robot", 4},
        ChainCase{5,
                  {"Use:InkBottle", "Use:House/Bathroom/BathtubBody/Bathtub_WaterPlain", "Use:LiquidSoap",
                   "Use:House/Bathroom/BathtubBody/Bathtub_WaterPlain"},
                  "House/Bathroom/BathtubBody/Bathtub_WaterPlain", 3},
        ChainCase{6,
                  {"Use:Hammer", "Use:House/Outside/DoorBell", "Use:BlueCard",
                   "Use:House/Lab/BiometricMachine/CardSlot", "Select:Hammer",
                   "Use:House/ControlRoom/MonitorsPanel"},
                  "House/ControlRoom/MonitorsPanel", 3},
        ChainCase{8,
                  {"Use:PipeRanch", "Use:House/Utility/MainValve/Valve", "Use:House/Bathroom/BathtabHot",
                   "Use:House/Bathroom/GeyserHot"},
                  "House/Bathroom/GeyserHot", 3},
        ChainCase{9,
                  {"See:House/Lab/BoardFormula", "Use:RedBeaker", "Use:House/Lab/Beaker", "Use:GreenBeaker",
                   "Use:House/Lab/Beaker", "Use:SerumX", "Use:House/Lab/Beaker"},
                  "House/Lab/Beaker", 4}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

}  // namespace
}  // namespace game::mission_testing

namespace game::mission_testing {
namespace {

struct WrongCase {
  int level;
  Actions actions;
  std::string target;      // what the wrong step was made on
  std::string tag;         // its tag afterwards
  bool lostAtOnce;         // lost through the failure delay (else when the scientist gets there)
};

class WrongOrderTest : public MissionLevelsTest, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongOrderTest, TheWrongStepLosesTheLevel) {
  const WrongCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.actions));
  Seconds(0.5);
  EXPECT_TRUE(manager->objectiveComplete) << "he heads for the objective";
  EXPECT_EQ(Thing(c.target)->tag(), c.tag);
  EXPECT_EQ(Failed(), c.lostAtOnce);
  EXPECT_EQ(panel->isLevelFailedByStep, c.lostAtOnce);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WrongOrderTest,
    ::testing::Values(
        // The serum in the decoy: he walks to the decoy, and the level is lost when he gets there.
        WrongCase{1, {"Use:SerumX", "Use:House/Kitchen/CoffeeCupDecoy"}, "House/Kitchen/CoffeeCupDecoy", "LevelFailed",
                  false},
        WrongCase{2,
                  {"Use:WireCutter", "Use:Gloves", "Use:House/Lab/NoiseMachine/NoiseWires/BlueWireNoise/Wire_2"},
                  "House/Lab/NoiseMachine/NoiseWires/BlueWireNoise/Wire_2", "LevelFailed", false},
        // The chip into the robot before it is opened.
        WrongCase{4, {"Use:BlueCard", "Use:GreenChip", "Use:House/Lab/RobotBody/Robot"}, "House/Lab/RobotBody/Robot",
                  "MissionObject", true},
        WrongCase{5, {"Use:LiquidSoap", "Use:House/Bathroom/BathtubBody/Bathtub_WaterPlain"},
                  "House/Bathroom/BathtubBody/Bathtub_WaterPlain", "MissionObject", true},
        WrongCase{6, {"Use:Hammer", "Use:BlueCard", "Use:House/Lab/BiometricMachine/CardSlot"},
                  "House/Lab/BiometricMachine/CardSlot", "MissionObject", true},
        WrongCase{8, {"Use:PipeRanch", "Use:House/Bathroom/BathtabHot"}, "House/Bathroom/BathtabHot", "Untagged", true}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

TEST_F(MissionLevelsTest, TheRedWireCutWithoutGlovesIsTaggedFailedButDoesNotSendHim) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:WireCutter"}));
  const std::string red = "House/Lab/NoiseMachine/NoiseWires/RedWireNoise/Wire_1";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:" + red}));
  EXPECT_EQ(Thing(red)->tag(), "LevelFailed");
  EXPECT_EQ(manager->objectiveTransform.Get(), nullptr) << "he is not sent to it";
  Seconds(0.5);
  EXPECT_TRUE(Failed()) << "no gloves at all: the failure delay ends the level";
}

struct EarlyCase {
  int level;
  Actions early;      // steps done ahead of their prerequisite
  int before;         // advances after them
  Actions prerequisite;
  int after;          // advances once the prerequisite is done
};

class EarlyStepTest : public MissionLevelsTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyStepTest, AStepDoneEarlyAdvancesWithItsPrerequisite) {
  const EarlyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.early));
  EXPECT_EQ(script->subObjectivesAdvanced(), c.before);
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.prerequisite));
  EXPECT_EQ(script->subObjectivesAdvanced(), c.after);
  EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EarlyStepTest,
    ::testing::Values(
        // The chip before the card: the card advances for the chip and for itself.
        EarlyCase{4, {"Use:GreenChip"}, 0, {"Use:BlueCard"}, 2},
        // The card before the bell: the bell advances for itself and for the card.
        EarlyCase{6, {"Use:Hammer", "Use:BlueCard"}, 1, {"Use:House/Outside/DoorBell"}, 3},
        // The green beaker before the red one.
        EarlyCase{9, {"See:House/Lab/BoardFormula", "Use:GreenBeaker"}, 1, {"Use:RedBeaker"}, 3},
        // The soap before the ink is in: the pour advances for itself only.
        EarlyCase{5, {"Use:InkBottle", "Use:LiquidSoap"}, 1, {"Select:InkBottle",
                                                              "Use:House/Bathroom/BathtubBody/Bathtub_WaterPlain"}, 2}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

TEST_F(MissionLevelsTest, ABeakerThrownAndTakenAgainDoesNotAdvanceTwice) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(9));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"See:House/Lab/BoardFormula", "Use:RedBeaker"}));
  EXPECT_EQ(script->subObjectivesAdvanced(), 2);
  // Thrown down onto the open floor behind the player.
  AimAt(player->transform()->position() + engine::Vec3(0, 0, 1.0f));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Throw"}));
  Seconds(2);
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:RedBeaker"}));
  EXPECT_EQ(script->subObjectivesAdvanced(), 2);
}

// Throw() itself: the thrown item leaves its slot as it flies; a quarter second later the last
// slot's item is in the hand.
TEST_F(MissionLevelsTest, AfterAThrowTheLastSlotsItemComesToTheHand) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(9));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"See:House/Lab/BoardFormula", "Use:RedBeaker", "Use:GreenBeaker"}));
  engine::GameObject* thrown = Held();
  ASSERT_NE(thrown, nullptr);
  ASSERT_EQ(thrown->name(), "GreenBeaker");
  AimAt(player->transform()->position() + engine::Vec3(0, 0, 1.0f));
  Press(engine::TouchControls::kThrow);
  Seconds(0.4);  // past the throw's own delay: the beaker flies
  EXPECT_EQ(inventory->assignedItem, (std::vector<std::string>{"RedBeaker"}));
  EXPECT_EQ(Held(), nullptr);
  Seconds(0.3);
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "RedBeaker");
  EXPECT_TRUE(Held()->activeInHierarchy());
  EXPECT_TRUE(player->objectInHand);
}

// A revive replaces the characters, not the level: the script keeps its steps and goes on from them.
TEST_F(MissionLevelsTest, AReviveLeavesTheLevelScriptsProgressAsItWas) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(9));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"See:House/Lab/BoardFormula", "Use:RedBeaker"}));
  const engine::Ref<MissionLevel> before(script);
  const std::vector<std::string> steps = script->StepsDone();
  const int advanced = script->subObjectivesAdvanced();
  ASSERT_FALSE(steps.empty());

  manager->Respawn();
  for (engine::GameObject* other : {manager->enemyCharacter.Get(), manager->dogCharacter.Get()})
    if (other) other->SetActive(false);
  Seconds(0.5);
  player = manager->playerCharacter->GetComponentInChildren<PlayerController>(true);
  ASSERT_NE(player, nullptr);

  ASSERT_EQ(before.Get(), script);
  EXPECT_EQ(manager->currentLevelObject->GetComponent<MissionLevel>(), script);
  EXPECT_EQ(script->StepsDone(), steps);
  EXPECT_EQ(script->subObjectivesAdvanced(), advanced);
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:GreenBeaker"}));
  EXPECT_EQ(script->subObjectivesAdvanced(), advanced + 1);
}

struct ThrowCase {
  int level;
  Actions take;
  std::string indicator;  // the thrown item's marker field
};

class ThrowTest : public MissionLevelsTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTest, AThrownMissionItemShowsItsMarkerAgain) {
  const ThrowCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.take));
  engine::GameObject* marker = script->ObjectField(c.indicator);
  ASSERT_NE(marker, nullptr) << c.indicator;
  auto* indicator = marker->GetComponent<engine::TargetIndicator>();
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->enabled()) << "taken, its marker is hidden";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Throw"}));
  EXPECT_TRUE(indicator->enabled());
  EXPECT_TRUE(panel->isReveal);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ThrowTest,
    ::testing::Values(ThrowCase{1, {"Use:SerumX"}, "SerumXTarget"},
                      ThrowCase{2, {"Use:WireCutter"}, "wireCutterTarget"},
                      ThrowCase{3, {"Use:Gloves", "Use:CookingOil"}, "cookingOilTarget"},
                      ThrowCase{4, {"Use:BlueCard"}, "blueCardTarget"},
                      ThrowCase{5, {"Use:InkBottle"}, "inkBottleTarget"},
                      ThrowCase{6, {"Use:Hammer"}, "hammerTarget"},
                      ThrowCase{8, {"Use:PipeRanch"}, "ranchTarget"},
                      ThrowCase{9, {"See:House/Lab/BoardFormula", "Use:RedBeaker"}, "redBeakerTarget"},
                      ThrowCase{10, {"Use:ItchingPowder"}, "itchingPowderTarget"},
                      ThrowCase{11, {"Use:StoneSlab"}, "stoneTarget"},
                      ThrowCase{12, {"Use:BlueCard"}, "blueCardTarget"},
                      ThrowCase{13, {"Use:CementPack"}, "cementTarget"},
                      ThrowCase{14, {"Use:EvilBook"}, "evilBookTarget"},
                      ThrowCase{15, {"Use:House/Utility/CircuitOff", "Use:Gloves", "Use:WireCutter"},
                                    "wireCutterTarget"},
                      ThrowCase{16, {"Use:BlueCard"}, "blueCardTarget"},
                      ThrowCase{17, {"Use:House/Utility/CircuitOff", "See:House/Lab/BoardFormula",
                                         "Use:WaterBottle"},
                                    "waterTarget"},
                      ThrowCase{18, {"Use:Gloves", "Use:House/Utility/CircuitOff", "Use:RedBeaker"},
                                    "redBeakerTarget"},
                      ThrowCase{19, {"Use:House/Utility/CircuitOff", "See:House/Garage/Car", "Use:WireCutter"},
                                    "wireCutterTarget"}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

struct RetagCase {
  int level;
  Actions take;       // the mission item, then another item
  std::string item;   // the mission item's name
  std::string other;  // the other item's name
  std::string slot;   // the target that accepts the mission item
};

class RetagTest : public MissionLevelsTest, public ::testing::WithParamInterface<RetagCase> {};

TEST_P(RetagTest, SelectingTheFittingItemTagsItsTarget) {
  const RetagCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  // A lock pick of the tool shelf lies on the kitchen table as the other item.
  ASSERT_NE(Spawn("LockPick", {-104.5f, 4.4f, -243.5f}), nullptr);
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.take));
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Use:LockPick"}));
  EXPECT_EQ(Thing(c.slot)->tag(), "Untagged") << "the lock pick fits no target";
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Select:" + c.item}));
  EXPECT_EQ(Thing(c.slot)->tag(), "MissionObject");
  ASSERT_NO_FATAL_FAILURE(PlayActions({"Select:LockPick"}));
  EXPECT_EQ(Thing(c.slot)->tag(), "Untagged");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RetagTest,
    ::testing::Values(RetagCase{1, {"Use:SerumX"}, "SerumX", "LockPick", "House/Kitchen/CoffeeCup"},
                      RetagCase{2, {"Use:WireCutter"}, "WireCutter", "LockPick",
                                "House/Lab/NoiseMachine/NoiseWires/RedWireNoise/Wire_1"},
                      RetagCase{4, {"Use:BlueCard"}, "BlueCard", "LockPick", "House/Lab/BiometricMachine/CardSlot"},
                      RetagCase{5, {"Use:InkBottle"}, "InkBottle", "LockPick",
                                "House/Bathroom/BathtubBody/Bathtub_WaterPlain"},
                      RetagCase{6, {"Use:Hammer"}, "Hammer", "LockPick", "House/ControlRoom/MonitorsPanel"},
                      RetagCase{8, {"Use:PipeRanch"}, "PipeRanch", "LockPick", "House/Utility/MainValve/Valve"},
                      RetagCase{9, {"See:House/Lab/BoardFormula", "Use:RedBeaker"}, "RedBeaker", "LockPick",
                                "House/Lab/Beaker"}),
    [](const auto& param) { return "Level" + std::to_string(param.param.level); });

}  // namespace
}  // namespace game::mission_testing
