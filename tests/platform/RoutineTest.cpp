/*
 * Checks coroutine routines that components start and the world resumes once a frame.
 * StartCoroutine runs a routine at once up to its first wait; later ticks resume it when the wait
 * is over. Probes held as locals count the live routine frames, so the tests can tell a freed
 * routine from one that is merely no longer resumed. They cover the ways a routine ends, nesting,
 * exceptions, each kind of wait, and starts that come mid-frame or on an inactive object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Counts live instances: a routine's locals are destroyed exactly when its frame is.
class Probe {
 public:
  // Keeps a reference, so the counter must outlive every routine frame that holds a probe.
  explicit Probe(int& alive) : alive_(alive) { ++alive_; }
  ~Probe() { --alive_; }
  // A copy would not raise the count but would still lower it when destroyed.
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

 private:
  int& alive_;
};

// Counts after each wait, so frames equals the number of times it was resumed and stays 0 right
// after the start.
Routine CountFrames(int& alive, int& frames) {
  Probe probe(alive);
  for (;;) {
    co_await NextFrame();
    ++frames;
  }
}

// The wait is taken by value, so it lives in the routine's own frame while suspended; done is a
// reference and must outlive the routine.
Routine WaitThenMark(WaitAwaiter wait, bool& done) {
  co_await wait;
  done = true;
}

class Host : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.02);
  }

  // Declared before the world: routines still running when a test ends are freed with it.
  int alive = 0;
  int frames = 0;
  World world;
  // Members are initialised in declaration order, so the world exists before the object, and the
  // object before its host.
  GameObject* object = world.CreateGameObject("Host");
  Host* host = object->AddComponent<Host>();
};

struct EndCase {
  const char* how;
  std::function<void(World&, Host&, RoutineHandle)> end;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.how; }
};

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsTheRoutineAndFreesItsLocalsAtOnce) {
  const RoutineHandle handle = host->StartCoroutine(CountFrames(alive, frames));
  ASSERT_TRUE(handle);
  Ticks(2);
  ASSERT_EQ(frames, 2);
  ASSERT_EQ(alive, 1);

  // Becomes empty if the case destroys the object, in which case the reactivation below is
  // skipped.
  const Ref<GameObject> objectRef = object;
  GetParam().end(world, *host, handle);
  // Checked before any further tick: the locals must be freed inside the ending call itself, not
  // in the next frame.
  EXPECT_EQ(alive, 0);
  Ticks(3);
  if (objectRef) objectRef->SetActive(true);  // reactivation does not bring a routine back
  Ticks(2);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(world.routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEndTest,
    ::testing::Values(EndCase{"StopAllCoroutines", [](World&, Host& h, RoutineHandle) { h.StopAllCoroutines(); }},
                      EndCase{"StopCoroutine", [](World&, Host& h, RoutineHandle r) { h.StopCoroutine(r); }},
                      EndCase{"Deactivate", [](World&, Host& h, RoutineHandle) { h.gameObject()->SetActive(false); }},
                      EndCase{"DeactivateParent",
                              [](World& w, Host& h, RoutineHandle) {
                                GameObject* parent = w.CreateGameObject("Parent");
                                // Parented first, so that the deactivation reaches the host
                                // through its parent while the object's own flag stays untouched.
                                h.transform()->SetParent(parent->transform());
                                parent->SetActive(false);
                              }},
                      EndCase{"DestroyObject", [](World& w, Host& h, RoutineHandle) { w.Destroy(h.gameObject()); }},
                      EndCase{"DestroyComponent", [](World& w, Host& h, RoutineHandle) { w.Destroy(&h); }}),
    [](const auto& param) { return std::string(param.param.how); });

TEST_F(RoutineTest, DisablingTheComponentLeavesItsRoutinesRunning) {
  host->StartCoroutine(CountFrames(alive, frames));
  host->SetEnabled(false);
  Ticks(2);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(alive, 1);
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthersRunning) {
  int otherAlive = 0, otherFrames = 0;
  const RoutineHandle first = host->StartCoroutine(CountFrames(alive, frames));
  host->StartCoroutine(CountFrames(otherAlive, otherFrames));
  Ticks(1);
  host->StopCoroutine(first);
  Ticks(2);
  EXPECT_EQ(frames, 1);
  // One frame before the other routine was stopped and two after it.
  EXPECT_EQ(otherFrames, 3);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(otherAlive, 1);
  host->StopAllCoroutines();
  EXPECT_EQ(otherAlive, 0);
}

// Ends itself while it is running, when its frame cannot yet be freed. The code therefore goes on
// to the next wait and stops there for good; after the destroy, the owner is not used again.
Routine StopsItself(Component& owner, int& alive, std::vector<std::string>& log, bool destroyOwner) {
  Probe probe(alive);
  log.push_back("first");
  co_await NextFrame();
  if (destroyOwner)
    owner.Destroy(owner.gameObject());
  else
    owner.StopAllCoroutines();
  co_await NextFrame();
  log.push_back("never");
}

TEST_F(RoutineTest, RoutineThatStopsOrDestroysItsOwnerEndsAtItsNextWait) {
  for (bool destroyOwner : {false, true}) {
    SCOPED_TRACE(destroyOwner ? "destroys its object" : "stops itself");
    std::vector<std::string> log;
    World w;
    auto* owner = w.CreateGameObject("Owner")->AddComponent<Host>();
    owner->StartCoroutine(StopsItself(*owner, alive, log, destroyOwner));
    EXPECT_THAT(log, ElementsAre("first")) << "a routine runs at once up to its first wait";
    // The first tick resumes the routine, which then ends itself; the other two would expose a
    // wrongful second resume.
    for (int i = 0; i < 3; ++i) w.Tick(0.02);
    EXPECT_THAT(log, ElementsAre("first"));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(w.routines().Count(), 0u);
  }
}

Routine Inner(std::vector<std::string>& log, int& alive, int waits) {
  Probe probe(alive);
  log.push_back("inner begins");
  // With 0 waits the routine never suspends and finishes within its caller's step.
  for (int i = 0; i < waits; ++i) co_await NextFrame();
  log.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& log, int& alive, int innerWaits) {
  Probe probe(alive);
  log.push_back("outer begins");
  co_await Inner(log, alive, innerWaits);
  log.push_back("outer resumes");
  co_await Inner(log, alive, 0);
  co_await WaitForSeconds(0.04);
  log.push_back("outer ends");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
  std::vector<std::string> log;
  host->StartCoroutine(Outer(log, alive, 2));
  EXPECT_THAT(log, ElementsAre("outer begins", "inner begins"));
  // One probe belongs to the outer routine and one to the inner.
  EXPECT_EQ(alive, 2);
  Ticks(1);
  // The first tick only uses up the first of the inner routine's two waits.
  EXPECT_EQ(log.size(), 2u);
  Ticks(1);
  // The second tick ends the inner routine, and the outer goes on in that same tick: it runs the
  // inner one with no waits straight through, then begins its wait of 0.04 s, which takes the next
  // two ticks.
  EXPECT_THAT(log, ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes", "inner begins",
                               "inner ends"));
  EXPECT_EQ(alive, 1) << "a finished inner routine is freed when its caller goes on";
  Ticks(1);
  EXPECT_EQ(log.size(), 6u);
  Ticks(1);
  EXPECT_EQ(log.back(), "outer ends");
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineFreesTheInnerOneItWaitsOn) {
  std::vector<std::string> log;
  // Five waits keep the inner routine suspended through the two ticks that follow.
  host->StartCoroutine(Outer(log, alive, 5));
  Ticks(2);
  ASSERT_EQ(alive, 2);
  host->StopAllCoroutines();
  EXPECT_EQ(alive, 0);
  Ticks(5);
  EXPECT_THAT(log, ElementsAre("outer begins", "inner begins"));
}

Routine Throws(int& alive) {
  Probe probe(alive);
  // Waiting first makes the exception come out during a tick rather than inside StartCoroutine.
  co_await NextFrame();
  throw std::runtime_error("broken prop");
}

Routine CallsThrowing(std::vector<std::string>& log, int& alive) {
  Probe probe(alive);
  co_await Throws(alive);
  log.push_back("went on after the inner routine threw");
}

TEST_F(RoutineTest, ExceptionInANestedRoutineStopsTheWholeRoutineWithALogLine) {
  Log::Capture capture;
  std::vector<std::string> log;
  host->StartCoroutine(CallsThrowing(log, alive));
  Ticks(3);
  EXPECT_TRUE(capture.Contains("threw"));
  // An empty log shows that the outer routine was not resumed after its inner one threw.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(world.routines().Count(), 0u);
}

struct WaitCase {
  const char* name;
  // A factory rather than a ready wait, so each test makes its own after the time scale is set.
  std::function<WaitAwaiter()> wait;
  double timeScale;
  int resumesInFrame;  // 0: not within the frames run
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  world.time().SetTimeScale(c.timeScale);
  bool done = false;
  host->StartCoroutine(WaitThenMark(c.wait(), done));
  ASSERT_FALSE(done);
  int resumedIn = 0;
  // Stops at the first resume; if none comes within 30 frames, resumedIn stays 0, which is what
  // the cases that never resume expect.
  for (int frame = 1; frame <= 30 && !resumedIn; ++frame) {
    world.Tick(0.02);
    if (done) resumedIn = frame;
  }
  EXPECT_EQ(resumedIn, c.resumesInFrame);
}

// At 0.02 s a tick, 0.1 s takes 5 frames, or 10 at half speed, where each tick adds 0.01 s.
// Real-time waits ignore the scale. Ten summed ticks can miss 0.2 by a rounding error and must
// still count as reaching it in frame 10, not 11. Even a wait of zero seconds lasts until the next
// frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", [] { return NextFrame(); }, 1, 1},
                      WaitCase{"ZeroSeconds", [] { return WaitForSeconds(0); }, 1, 1},
                      WaitCase{"GameSeconds", [] { return WaitForSeconds(0.1); }, 1, 5},
                      WaitCase{"GameSecondsSummed", [] { return WaitForSeconds(0.2); }, 1, 10},
                      WaitCase{"GameSecondsAtHalfSpeed", [] { return WaitForSeconds(0.1); }, 0.5, 10},
                      WaitCase{"GameSecondsPaused", [] { return WaitForSeconds(0.1); }, 0, 0},
                      WaitCase{"RealSecondsPaused", [] { return WaitForSecondsRealtime(0.1); }, 0, 5},
                      WaitCase{"RealSecondsAtDoubleSpeed", [] { return WaitForSecondsRealtime(0.1); }, 2, 5},
                      WaitCase{"UntilTrue", [] { return WaitUntil([] { return true; }); }, 1, 1},
                      WaitCase{"WhileTrue", [] { return WaitWhile([] { return true; }); }, 1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoutineTest, WaitUntilChecksOnceAFrameAndResumesInTheFrameItHolds) {
  int checks = 0;
  bool open = false, done = false;
  host->StartCoroutine(WaitThenMark(WaitUntil([&] {
                                      ++checks;
                                      return open;
                                    }),
                                    done));
  Ticks(3);
  // Three ticks give three checks, so the condition is not tested when the routine starts.
  EXPECT_EQ(checks, 3);
  EXPECT_FALSE(done);
  open = true;
  Ticks(1);
  EXPECT_TRUE(done);
  Ticks(2);
  // The fourth check held, and the two ticks after it add no more.
  EXPECT_EQ(checks, 4);
}

// Starts a routine from its first Update.
class StartsInUpdate : public Component {
 public:
  bool* done = nullptr;
  void Update() override {
    // The exchange hands the pointer on and clears the member, so later updates start nothing.
    if (done) StartCoroutine(WaitThenMark(NextFrame(), *std::exchange(done, nullptr)));
  }
};

TEST_F(RoutineTest, RoutineStartedDuringAFrameResumesInTheNextOne) {
  bool done = false;
  object->AddComponent<StartsInUpdate>()->done = &done;
  // Waiting routines resume after Update in the same frame, so one started in Update must be
  // passed over until the next tick.
  Ticks(1);
  EXPECT_FALSE(done);
  Ticks(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithALogLine) {
  Log::Capture capture;
  // The host itself stays enabled; the inactive object alone is enough for the start to be
  // refused.
  object->SetActive(false);
  EXPECT_FALSE(host->StartCoroutine(CountFrames(alive, frames)));
  EXPECT_EQ(alive, 0) << "the refused routine's frame is freed without running";
  EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace
}  // namespace engine
