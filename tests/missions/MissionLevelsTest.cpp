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
  void Play(const Actions& actions) {
    for (const std::string& action : actions) {
      SCOPED_TRACE(action);
      const size_t colon = action.find(':');
      const std::string verb = action.substr(0, colon);
      const std::string name = colon == std::string::npos ? "" : action.substr(colon + 1);
      if (verb == "Use") {
        ASSERT_NO_FATAL_FAILURE(Use(name));
      } else if (verb == "See") {
        ASSERT_NO_FATAL_FAILURE(Face(Thing(name)));
        Seconds(0.2);
      } else if (verb == "Select") {
        const auto& items = inventory->assignedItem;
        const auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name << " is not in the inventory";
        inventory->SelectItem(static_cast<int>(it - items.begin()));
        Seconds(0.5);
      } else if (verb == "Throw") {
        Throw();
      } else {
        FAIL() << "unknown action " << action;
      }
    }
  }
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
  ASSERT_NO_FATAL_FAILURE(Play(c.actions));
  engine::GameObject* prank = Thing(c.prank);
  ASSERT_NE(prank, nullptr);
  EXPECT_EQ(prank->tag(), "LevelCompleted");
  EXPECT_TRUE(manager->objectiveComplete);
  ASSERT_NE(manager->objectiveTransform.Get(), nullptr);
  EXPECT_EQ(script->subObjectivesAdvanced(), c.advances);
  EXPECT_FALSE(script->failedByWrongStep());
  Seconds(0.5);
  EXPECT_FALSE(Failed());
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
