/*
 * Runs desktop notifications with no reachable message bus and checks that scheduling keeps
 * working while delivery is given up after one warning. Each round ticks the world to make
 * notifications due, then waits for the delivery work before looking at the state.
 */
#include "desktop/services/LibnotifyNotifications.h"

#include <gtest/gtest.h>

#include "../../helpers/ScopedEnv.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include "../../helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

using ScopedVariable = test::ScopedEnv;

TEST(LibnotifyNotificationsTest, WithoutANotificationServiceItLogsOnceAndCarriesOn) {
  test::TempFolder folder;
  // The socket path lies in a fresh folder and does not exist, so connecting fails even on a
  // machine with a running desktop session.
  const std::string bus = "unix:path=" + (folder / "no-bus").string();
  ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", bus.c_str());
  ScopedVariable display("DISPLAY", std::nullopt);

  World world;
  Log::Capture log;
  {
    LibnotifyNotifications notifications(world, "Prankhouse tests");
    notifications.Initialize();
    EXPECT_TRUE(notifications.Schedule({"a", "Prankhouse", "first", 0, "", "icon_0", ""}));
    EXPECT_TRUE(notifications.Schedule({"b", "Prankhouse", "second", 0, "", "icon_0", ""}));
    world.Tick(0.02);
    notifications.WaitIdle();
    EXPECT_FALSE(notifications.available());
    EXPECT_TRUE(notifications.Pending().empty());

    // Later notifications are dropped quietly; the schedule itself still works.
    EXPECT_TRUE(notifications.Schedule({"c", "Prankhouse", "third", 0, "", "", ""}));
    world.Tick(0.02);
    notifications.WaitIdle();
    notifications.CancelAll();
  }
  // Counted after the inner scope has destroyed the object, so warnings from its shutdown would be
  // included.
  EXPECT_EQ(log.Count("[warning] [notifications]"), 1u);
  EXPECT_TRUE(log.Contains("notifications are off"));
}

}  // namespace
}  // namespace engine
