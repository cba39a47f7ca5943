/*
 * Checks the in-memory notification schedule against a wall clock that moves only when a test
 * advances it. Schedule computes when a request is due, a world tick moves due requests from
 * Pending to Shown, and CancelAll empties what is pending.
 */
#include "platform/services/notifications/MemoryNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

class MemoryNotificationsTest : public ::testing::Test {
 protected:
  MemoryNotificationsTest() {
    auto c = std::make_unique<FixedWallClock>(*ParseIsoUtc("2026-03-01T12:00:00Z"));
    // Kept as a borrowed pointer before ownership goes to the world, so that Pass can move the
    // clock later.
    clock = c.get();
    world.SetWallClock(std::move(c));
  }
  // The clock jumps by the whole span while the frame stays 0.02 s, so delivery has to follow wall
  // time and not game time. The tick comes second because it is what notices the due requests.
  void Pass(double seconds) {
    clock->Advance(std::chrono::duration<double>(seconds));
    world.Tick(0.02);
  }
  static NotificationRequest Request(std::string id, double delay) {
    return {id, "Prankhouse", "Come back! " + id, delay, "data-" + id, "icon_0", "icon_large_1"};
  }

  World world;
  FixedWallClock* clock = nullptr;
  // Declared after world, which it refers to, so it is destroyed first.
  MemoryNotifications notifications{world};
};

TEST_F(MemoryNotificationsTest, ShowsEachWhenItsTimeComesAndTheSameIdReplaces) {
  EXPECT_TRUE(notifications.Schedule(Request("first", 60)));
  EXPECT_TRUE(notifications.Schedule(Request("later", 3660)));
  // Moves "first" from 60 s to 120 s instead of adding a third entry, which is why nothing is
  // shown at 119 s.
  EXPECT_TRUE(notifications.Schedule(Request("first", 120)));
  ASSERT_EQ(notifications.Pending().size(), 2u);
  EXPECT_EQ(notifications.Pending()[0].request.id, "first");

  Pass(119);
  EXPECT_TRUE(notifications.Shown().empty());
  Pass(1);
  ASSERT_EQ(notifications.Shown().size(), 1u);
  EXPECT_EQ(notifications.Shown()[0].text, "Come back! first");
  EXPECT_EQ(notifications.Shown()[0].data, "data-first");
  // 119 + 1 + 3540 is 3660 s, exactly when "later" is due.
  Pass(3540);
  ASSERT_EQ(notifications.Shown().size(), 2u);
  EXPECT_EQ(notifications.Shown()[1].id, "later");
  EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(MemoryNotificationsTest, CancelAllBeforeTheFirstIsDueShowsNothing) {
  for (int i = 0; i < 10; ++i) notifications.Schedule(Request("n" + std::to_string(i), 60 + i * 3600.0));
  Pass(30);
  notifications.CancelAll();
  EXPECT_TRUE(notifications.Pending().empty());
  // The last request was due after 60 + 9 * 3600 = 32460 s; a whole day passes that.
  Pass(24 * 3600);
  EXPECT_TRUE(notifications.Shown().empty());
}

TEST_F(MemoryNotificationsTest, RefusesDelaysThatAreNotTimes) {
  struct Case {
    double delay;
    bool accepted;
  };
  const Case cases[] = {{-1, false},
                        {std::nan(""), false},
                        {std::numeric_limits<double>::infinity(), false},
                        {1e12, false},
                        {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // A new capture for each case keeps the warning counts apart.
    Log::Capture log;
    EXPECT_EQ(notifications.Schedule(Request("x", c.delay)), c.accepted);
    EXPECT_EQ(log.Count("[warning] [notifications]"), c.accepted ? 0u : 1u);
  }
  world.Tick(0.02);
  // Of the five requests only the one with delay 0 was accepted, and it is due at the next tick.
  EXPECT_EQ(notifications.Shown().size(), 1u);
}

TEST_F(MemoryNotificationsTest, TheOpeningNotificationsDataIsEmptyUnlessSet) {
  EXPECT_EQ(notifications.LastOpenedData(), "");
  notifications.SetLastOpenedData("from-reminder-3");
  EXPECT_EQ(notifications.LastOpenedData(), "from-reminder-3");
}

}  // namespace
}  // namespace engine
