/*
 * Checks the analytics that keeps events in memory for other code to inspect. Both ways of logging
 * feed one ordered list, and reading by channel filters it.
 */
#include "platform/services/analytics/MemoryAnalytics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemoryAnalyticsTest, KeepsBothChannelsInOrderAndDropsWhileDisabled) {
  MemoryAnalytics analytics;
  analytics.LogEvent("Level_Start", {{"level", int64_t{2}}});
  analytics.CustomEvent("Level Started: 2");
  // Level_Failed is dropped for good: turning collection on again does not bring it back.
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent("Level_Failed");
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("Level_Completed", {{"level_end", " Level Completed: 2"}});

  EXPECT_EQ(analytics.Names(AnalyticsRecord::kServiceChannel),
            (std::vector<std::string>{"Level_Start", "Level_Completed"}));
  EXPECT_EQ(analytics.Names(AnalyticsRecord::kEngineChannel), std::vector<std::string>{"Level Started: 2"});
  const auto records = analytics.Records();
  ASSERT_EQ(records.size(), 3u);
  // Index 2 counts across both channels, and the leading space shows that text is kept untrimmed.
  EXPECT_EQ(std::get<std::string>(records[2].parameters[0].value), " Level Completed: 2");

  // Starting from Available proves that the callback ran, and that it did so before
  // CheckDependencies returned.
  AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
  analytics.SetDependencyStatus(AnalyticsDependencyStatus::Unavailable);
  analytics.CheckDependencies([&](AnalyticsDependencyStatus s) { status = s; });
  EXPECT_EQ(status, AnalyticsDependencyStatus::Unavailable);
  analytics.Clear();
  EXPECT_TRUE(analytics.Records().empty());
}

}  // namespace
}  // namespace engine
