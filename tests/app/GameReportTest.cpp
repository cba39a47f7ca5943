/*
 * Sends sound states through the running game's manager and reads the game report after each one,
 * comparing its count and its list of recent cues with the names sent so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../hud/GameRun.h"
#include "core/SoundState.h"
#include "platform/Enum.h"

namespace game::hud_testing {
namespace {

using GameReportTest = GameRun;

// The report keeps the count of sound cues and the last ten, oldest first, however many came.
TEST_F(GameReportTest, SoundCuesKeepTheLastTenInOrder) {
  const auto values = engine::EnumValues<SoundState>();
  ASSERT_GE(values.size(), 13u);
  nlohmann::json before;
  // The game may have counted cues before the test begins, so later counts are compared with this
  // starting value.
  app_->gameReport()->AddTo(before);
  const uint64_t count = before["sound_cues"]["count"];
  std::vector<std::string> sent;
  for (size_t i = 1; i <= 13; ++i) {
    Manager()->ChangeState(values[i].value);
    sent.emplace_back(values[i].name);
    nlohmann::json report;
    app_->gameReport()->AddTo(report);
    EXPECT_EQ(report["sound_cues"]["count"], count + i);
    const std::vector<std::string> last = report["sound_cues"]["last"];
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.size(), std::min<size_t>(10, count + i));
    EXPECT_EQ(last.back(), sent.back()) << "after " << i;
    if (i >= 10) {
      // From the tenth cue on, older ones have dropped out: after 13, the list holds cues 4 to 13.
      EXPECT_EQ(last, std::vector<std::string>(sent.end() - 10, sent.end())) << "after " << i;
    }
  }
}

}  // namespace
}  // namespace game::hud_testing
