/*
 * Tests calls scheduled by operation name on a component: delayed, repeating, cancelled and
 * refused. Alarm exposes its methods as named operations, and each one notes the frame it ran in,
 * so the expected strings state exact timing. Frames are mostly 0.02 seconds long, and a call runs
 * in the first frame whose scaled time has reached its due time. Calls made during a frame wait
 * for the next, and cancelling or destroying takes effect at once, even for calls due in the same
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Notes the frame each operation runs in.
class Alarm : public Component {
 public:
  void Ring() { Note("Ring@" + std::to_string(world().time().frameCount())); }
  void Beep() { Note("Beep@" + std::to_string(world().time().frameCount())); }
  void Snooze() {
    Note("Snooze");
    CancelInvoke("Beep");
  }
  // A template, so derived types share the operations.
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Operation("Ring", &Alarm::Ring);
    t.Operation("Beep", &Alarm::Beep);
    t.Operation("Snooze", &Alarm::Snooze);
  }
  std::vector<std::string>* calls = nullptr;

 private:
  void Note(std::string call) { calls->push_back(std::move(call)); }
};

// Invokes Ring from its Update, once armed.
class SelfInvoker : public Alarm {
 public:
  bool armed = false;
  void Update() override {
    // Reads and resets the flag in one step, so arming leads to one call and not one per frame.
    if (std::exchange(armed, false)) Invoke("Ring", 0);
  }
};

class InvokeTest : public ::testing::Test {
 protected:
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.02);
  }

  void SetUp() override { alarm->calls = &calls; }

  World world;
  // The initializer uses world, so world has to stay declared above it; members are initialized in
  // declaration order.
  Alarm* alarm = world.CreateGameObject("Clock")->AddComponent<Alarm>();
  std::vector<std::string> calls;
};

TEST_F(InvokeTest, DelayedCallRunsOnceInTheFirstFrameItIsDue) {
  // Frames end at 0.02, 0.04 and 0.06. The second is still short of 0.05, so the call falls in
  // frame 3.
  alarm->Invoke("Ring", 0.05);
  EXPECT_TRUE(alarm->IsInvoking("Ring"));
  EXPECT_FALSE(alarm->IsInvoking("Beep"));
  Ticks(6);
  EXPECT_THAT(calls, ElementsAre("Ring@3"));
  EXPECT_FALSE(alarm->IsInvoking());
}

TEST_F(InvokeTest, ZeroDelayRunsNextFrameNotTheFrameItWasMade) {
  Ticks(1);
  alarm->Invoke("Ring", 0);
  Ticks(2);
  EXPECT_THAT(calls, ElementsAre("Ring@2"));
}

TEST_F(InvokeTest, CallMadeDuringAFrameWaitsForTheNextOne) {
  auto* invoker = world.CreateGameObject("Invoker")->AddComponent<SelfInvoker>();
  invoker->calls = &calls;
  Ticks(1);
  // Frame 2 runs Update, which schedules Ring with no delay. It must not run in that same frame,
  // so it appears in frame 3.
  invoker->armed = true;
  Ticks(1);
  EXPECT_TRUE(calls.empty());
  Ticks(1);
  EXPECT_THAT(calls, ElementsAre("Ring@3"));
}

TEST_F(InvokeTest, RepeatingCallKeepsItsPeriodUntilCancelled) {
  // Due at 0.04, 0.14 and 0.24 seconds, which are frames 2, 7 and 12.
  alarm->InvokeRepeating("Beep", 0.04, 0.1);
  Ticks(12);
  EXPECT_THAT(calls, ElementsAre("Beep@2", "Beep@7", "Beep@12"));
  EXPECT_TRUE(alarm->IsInvoking("Beep"));
  alarm->CancelInvoke("Beep");
  EXPECT_FALSE(alarm->IsInvoking());
  Ticks(10);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(InvokeTest, AfterAStallARepeatingCallResumesItsPeriodInsteadOfCatchingUp) {
  alarm->InvokeRepeating("Beep", 0.1, 0.1);
  Ticks(5);
  // One long frame takes the clock from 0.1 to 1.1 and spans ten periods, yet yields a single call
  // in frame 6. The next follows a full period later, five short frames on, in frame 11.
  world.Tick(1.0);
  Ticks(5);
  EXPECT_THAT(calls, ElementsAre("Beep@5", "Beep@6", "Beep@11"));
}

TEST_F(InvokeTest, CancelByNameLeavesTheOtherOperationsAndCancelAllStopsEverything) {
  alarm->InvokeRepeating("Beep", 0.02, 0.02);
  alarm->Invoke("Ring", 0.06);
  alarm->CancelInvoke("Ring");
  Ticks(2);
  EXPECT_THAT(calls, ElementsAre("Beep@1", "Beep@2"));
  EXPECT_TRUE(alarm->IsInvoking("Beep"));
  EXPECT_FALSE(alarm->IsInvoking("Ring"));

  alarm->Invoke("Ring", 0.02);
  alarm->CancelInvoke();
  EXPECT_FALSE(alarm->IsInvoking());
  Ticks(3);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InvokeTest, CallCanCancelAnotherDueInTheSameFrame) {
  // Snooze and the repeating Beep are both due in frame 1, and Snooze was scheduled first. Its
  // cancel by name removes that Beep before its turn, along with the single one due in frame 2.
  alarm->Invoke("Snooze", 0.02);
  alarm->Invoke("Beep", 0.04);
  alarm->InvokeRepeating("Beep", 0.02, 0.02);
  Ticks(3);
  EXPECT_THAT(calls, ElementsAre("Snooze"));
  EXPECT_FALSE(alarm->IsInvoking());
}

TEST_F(InvokeTest, UnknownOperationIsRefusedWithALogLine) {
  Log::Capture capture;
  alarm->Invoke("Explode", 0.02);
  alarm->InvokeRepeating("Explode", 0.02, 1);
  EXPECT_FALSE(alarm->IsInvoking());
  EXPECT_EQ(capture.Count("Explode"), 2u);
  Ticks(3);
  EXPECT_TRUE(calls.empty());
}

TEST_F(InvokeTest, TemplatesNeverScheduleCalls) {
  Log::Capture capture;
  {
    // The inner block destroys the template before the ticks, which then confirm that nothing was
    // left scheduled.
    std::unique_ptr<GameObject> prefab = world.CreateTemplate("Prefab");
    auto* onTemplate = prefab->AddComponent<Alarm>();
    onTemplate->calls = &calls;
    onTemplate->Invoke("Ring", 0);
    onTemplate->InvokeRepeating("Beep", 0, 0.02);
    EXPECT_FALSE(onTemplate->IsInvoking());
  }
  Ticks(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(capture.Count("template"), 2u);
}

TEST_F(InvokeTest, TimeScaleZeroPausesDelayedCalls) {
  alarm->Invoke("Ring", 0.04);
  // At scale 0 the ten ticks add no time but still count as frames. The full 0.04 remains to be
  // waited afterwards, so Ring comes two frames later, in frame 12.
  world.time().SetTimeScale(0);
  Ticks(10);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(alarm->IsInvoking("Ring"));
  world.time().SetTimeScale(1);
  Ticks(2);
  EXPECT_THAT(calls, ElementsAre("Ring@12"));
}

TEST_F(InvokeTest, DestroyCancelsPendingCallsAtOnce) {
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
    World w;
    GameObject* o = w.CreateGameObject("Clock");
    auto* a = o->AddComponent<Alarm>();
    std::vector<std::string> log;
    a->calls = &log;
    a->InvokeRepeating("Beep", 0.02, 0.02);
    w.Tick(0.02);
    ASSERT_EQ(log.size(), 1u);
    // The cast gives both branches of the conditional a common type, since a GameObject and a
    // component pointer do not convert to each other.
    w.Destroy(wholeObject ? static_cast<Object*>(o) : a);
    // Asked before the next tick, to show that cancelling does not wait for the destruction to be
    // carried out.
    EXPECT_FALSE(a->IsInvoking());
    w.Tick(0.02);
    w.Tick(0.02);
    EXPECT_EQ(log.size(), 1u) << "not even in the frame it was destroyed in";
  }
}

}  // namespace
}  // namespace engine
