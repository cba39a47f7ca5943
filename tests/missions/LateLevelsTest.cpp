// Levels 10 to 19 played in the real house on their own templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionWorld.h"
#include "enemy/ElectricTrapsHandler.h"
#include "gameplay/InteractableObjects.h"

namespace game::mission_testing {
namespace {

using Actions = std::vector<std::string>;

constexpr const char* kTreeRed = "House/LivingRoom/ChristmasTree/TreeWires/RedWireTree/Wire_1";
constexpr const char* kTreeBlue = "House/LivingRoom/ChristmasTree/TreeWires/BlueWireTree/Wire_2";
constexpr const char* kCarRed = "House/Garage/Car/EngineWires/RedWireCar/Wire_1";
constexpr const char* kCarBlue = "House/Garage/Car/EngineWires/BlueWireCar/Wire_2";

struct ChainCase {
  int level;
  Actions actions;
  std::string prank;             // tagged "LevelCompleted" when the chain is done
  int advances;                  // sub-objective steps, each once
  std::vector<std::string> shown;  // what the finished prank shows (objects now active)
};

class LateChainTest : public MissionWorld, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LateChainTest, TheChainInOrderFinishesThePrankShowsItAndSendsTheScientist) {
  const ChainCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
  ASSERT_NO_FATAL_FAILURE(PlayActions(c.actions));
  engine::GameObject* prank = Thing(c.prank);
  ASSERT_NE(prank, nullptr);
  EXPECT_EQ(prank->tag(), "LevelCompleted");
  EXPECT_TRUE(manager->objectiveComplete);
  ASSERT_NE(manager->objectiveTransform.Get(), nullptr) << "the scientist is sent to the prank";
  EXPECT_EQ(script->subObjectivesAdvanced(), c.advances);
  EXPECT_LE(static_cast<size_t>(script->subObjectivesAdvanced()), LevelManager::Instance(world)->GetLevel(c.level)->hints.size())
      << "no more steps than the level has sub-objectives";
  EXPECT_FALSE(panel->isLevelFailedByStep);
  Seconds(1.0);
  EXPECT_FALSE(Failed());
  for (const std::string& name : c.shown) {
    engine::GameObject* shown = Thing(name);
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_TRUE(shown->activeInHierarchy()) << name << " shows the prank";
  }
}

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
