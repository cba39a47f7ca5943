/*
 * Checks that the mission routing and the level scripts agree with each other. The first two tests
 * load no scene: they compare the steps and scripts that MissionRouting names with the operations
 * in a bare world's type registry, and the level numbers with script names. The last test starts
 * level 7 in the house through MissionWorld and reads the log after step calls that do and do not
 * resolve.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameTypes.h"
#include "gameplay/MissionRouting.h"
#include "platform/EngineTypes.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace game {
namespace {

// Level scripts whose classes are not written yet; each leaves this list as its class lands.
const std::set<std::string, std::less<>> kScriptsToCome = {};

TEST(RoutingStepsTest, EveryStepTheRoutingNamesIsAnOperationOfItsScript) {
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  RegisterGameTypes(world.types());
  const auto steps = MissionRouting::NamedSteps();
  // Without this floor, an empty or badly shortened step table would let the loop below pass with
  // little or nothing checked.
  ASSERT_GT(steps.size(), 60u);
  for (const MissionRouting::Step& step : steps) {
    const engine::TypeInfo* type = world.types().Find(step.script);
    if (!type) {
      EXPECT_TRUE(kScriptsToCome.contains(step.script)) << step.script << " is not a registered level script";
      continue;
    }
    EXPECT_FALSE(kScriptsToCome.contains(step.script)) << step.script << " has landed: take it off the list";
    EXPECT_NE(type->FindOperation(step.step), nullptr) << step.script << " has no step " << step.step;
  }
}

TEST(RoutingStepsTest, EveryLevelNumberNamesAScriptTheRoutingKnows) {
  for (int level = 0; level < 20; ++level) EXPECT_FALSE(MissionRouting::LevelScriptOf(level).empty()) << level;
  EXPECT_TRUE(MissionRouting::LevelScriptOf(20).empty());
}

}  // namespace
}  // namespace game

#include "MissionWorld.h"
#include "platform/Log.h"

namespace game::mission_testing {
namespace {

TEST_F(MissionWorld, AStepThatDoesNotResolveIsAWarningAtTheDefaultLevel) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(7));
  engine::Log::SetLevel(engine::LogLevel::Info);
  // Made after StartLevel, so the count of 2 covers just the calls below: one resolves, one names
  // a missing step, one a script that level 7 lacks.
  engine::Log::Capture log;
  EXPECT_TRUE(MissionRouting::StepCall(world, "GiftBoxLevel", "TaskOneCompleted"));
  EXPECT_FALSE(MissionRouting::StepCall(world, "GiftBoxLevel", "TaskNineCompleted"));
  EXPECT_FALSE(MissionRouting::StepCall(world, "HotSeatLevel", "TaskOneCompleted"));
  EXPECT_EQ(log.Count("warning"), 2u);
  EXPECT_TRUE(log.Contains("GiftBoxLevel has no step TaskNineCompleted"));
  EXPECT_TRUE(log.Contains("the level has no HotSeatLevel for its step TaskOneCompleted"));
}

}  // namespace
}  // namespace game::mission_testing
