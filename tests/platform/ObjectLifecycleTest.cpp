/*
 * Pins down the order in which a World calls component hooks, by having recorder components and a
 * system append names to one shared journal. A test builds objects, ticks the world and compares
 * the journal with the exact list expected. The cases cover scene loading, fixed steps, objects
 * made in the middle of a frame, enabling and disabling, and application events. Small counting
 * components stand in where a number says more than a sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/World.h"

namespace engine {
namespace {

using test::FrameRecorder;
using test::HookJournal;
using test::LifecycleRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the system hooks into the same journal as the components, to check where they run.
class JournalSystem : public EngineSystem {
 public:
  // Keeps a reference, so the journal has to outlive the system.
  explicit JournalSystem(HookJournal& journal) : journal_(journal) {}
  void FixedStep(double) override { journal_.push_back("System.FixedStep"); }
  void Update(double) override { journal_.push_back("System.Update"); }
  void LateUpdate() override { journal_.push_back("System.LateUpdate"); }

 private:
  HookJournal& journal_;
};

// A frame recorder that also runs a routine noting each frame it resumes in.
class RoutineRecorder : public FrameRecorder {
 public:
  using FrameRecorder::FrameRecorder;
  // Calls the base first so that the Start entry is still recorded, then starts the routine.
  void Start() override {
    FrameRecorder::Start();
    StartCoroutine(EveryFrame());
  }

 private:
  // Suspends before its first note, so nothing is recorded in the frame that starts it; the first
  // entry comes one frame later. The loop has no end of its own.
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      Note("Routine");
    }
  }
};

class ObjectLifecycleTest : public ::testing::Test {
 protected:
  // Clears the journal first, so the result holds only hooks of this tick, and leaves it empty for
  // the next check. The default of 0.02 s is exactly one fixed step, which gives one FixedUpdate
  // per call.
  HookJournal TickAndTake(double dt = 0.02) {
    journal.clear();
    world.Tick(dt);
    return std::exchange(journal, {});
  }

  HookJournal journal;  // outlives the world, whose teardown still records hooks
  World world;
};

TEST_F(ObjectLifecycleTest, SceneLoadWakesEveryComponentBeforeAnyStartAndRunsTheFrameInOrder) {
  // Starts at a value the builder cannot produce here, so a builder that never ran is not mistaken
  // for an empty journal.
  size_t journalInsideBuilder = 99;
  world.scenes().Register("Level", [&](World& w, Scene&, std::string&) {
    GameObject* root = w.CreateGameObject("Root");
    root->AddComponent<RoutineRecorder>(&journal);
    w.CreateGameObject("Child", root->transform())->AddComponent<FrameRecorder>(&journal);
    w.CreateGameObject("Quiet")->AddComponent<LifecycleRecorder>(&journal);
    journalInsideBuilder = journal.size();
    return true;
  });
  world.AddSystem<JournalSystem>(journal);

  ASSERT_TRUE(world.scenes().LoadScene("Level"));
  EXPECT_EQ(journalInsideBuilder, 0u) << "nothing wakes while the scene is being built";
  // Each component gets Awake and OnEnable as a pair, in creation order. No Start appears, because
  // that waits for the first tick.
  EXPECT_THAT(journal, ElementsAre("Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable", "Quiet.Awake",
                                   "Quiet.OnEnable"));

  // All pending Starts run before the first fixed step. Within each phase the components go first
  // and the system follows. Quiet takes no part after its Start, since its recorder type has no
  // per-frame hooks.
  EXPECT_THAT(TickAndTake(),
              ElementsAre("Root.Start", "Child.Start", "Quiet.Start", "Root.FixedUpdate", "Child.FixedUpdate",
                          "System.FixedStep", "Root.Update", "Child.Update", "System.Update", "Root.LateUpdate",
                          "Child.LateUpdate", "System.LateUpdate"));
  // Start is not repeated. The routine resumes after every component's Update but before the
  // system's Update.
  EXPECT_THAT(TickAndTake(),
              ElementsAre("Root.FixedUpdate", "Child.FixedUpdate", "System.FixedStep", "Root.Update",
                          "Child.Update", "Root.Routine", "System.Update", "Root.LateUpdate", "Child.LateUpdate",
                          "System.LateUpdate"));
}

class FixedCounter : public Component {
 public:
  void FixedUpdate() override {
    ++steps;
    // Read inside the step, so the test can check that deltaTime is the fixed step there and not
    // the frame's length.
    deltaInStep = world().time().deltaTime();
  }
  int steps = 0;
  double deltaInStep = 0;
};

struct AccumulatorCase {
  double frameSeconds;
  double timeScale;
  // Its length also decides how many frames the test ticks.
  std::vector<int> stepsPerFrame;
  // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter.
  friend void PrintTo(const AccumulatorCase& c, std::ostream* os) {
    *os << c.frameSeconds << " s frames at scale " << c.timeScale;
  }
};

class FixedStepCountTest : public ::testing::TestWithParam<AccumulatorCase> {};

TEST_P(FixedStepCountTest, StepsPerFrameFollowTheAccumulator) {
  const AccumulatorCase& c = GetParam();
  World world;
  world.time().SetTimeScale(c.timeScale);
  auto* counter = world.CreateGameObject("Counter")->AddComponent<FixedCounter>();
  std::vector<int> steps;
  for (size_t frame = 0; frame < c.stepsPerFrame.size(); ++frame) {
    const int before = counter->steps;
    world.Tick(c.frameSeconds);
    steps.push_back(counter->steps - before);
  }
  EXPECT_EQ(steps, c.stepsPerFrame);
  // At time scale 0 no step runs and deltaInStep keeps its initial 0, so there is nothing to
  // compare.
  if (counter->steps > 0) {
    EXPECT_DOUBLE_EQ(counter->deltaInStep, world.time().fixedDeltaTime());
  }
}

// The step is 0.02 s and unused time carries over. Frames of 0.05 s run 2 steps and keep 0.01,
// then have 0.06 and run 3. With the stall row each frame adds 0.3333: 16 steps leave 0.0133, the
// next frame has 0.3467 and runs 17, leaving 0.0067, the third has 0.34 for another 17 and nothing
// left, so the fourth is back at 16.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepCountTest,
                         ::testing::Values(AccumulatorCase{0.02, 1, {1, 1, 1, 1}},
                                           AccumulatorCase{0.01, 1, {0, 1, 0, 1}},
                                           AccumulatorCase{0.05, 1, {2, 3, 2, 3}},
                                           AccumulatorCase{0.03, 1, {1, 2, 1, 2}},
                                           AccumulatorCase{0.04, 0.5, {1, 1, 1, 1}},
                                           AccumulatorCase{0.04, 0, {0, 0, 0, 0}},
                                           // A stall counts as the longest frame (1/3 s), not a burst.
                                           AccumulatorCase{1.0, 1, {16, 17, 17, 16}}));

class LateOnly : public Component {
 public:
  void LateUpdate() override { ++lateUpdates; }
  int lateUpdates = 0;
};

// Overrides nothing itself, to show that hooks are also detected when they come from a base.
class DerivedRecorder : public FrameRecorder {
 public:
  using FrameRecorder::FrameRecorder;
};

TEST_F(ObjectLifecycleTest, PerFrameHooksAreListedOnlyForTypesThatOverrideThem) {
  // Awake, Start and the other one-time hooks are not part of this mask, so a type with only those
  // has 0.
  EXPECT_EQ(TypeOf<LifecycleRecorder>().hooks, 0u);
  EXPECT_EQ(TypeOf<LateOnly>().hooks, uint32_t{kHookLateUpdate});
  EXPECT_EQ(TypeOf<FrameRecorder>().hooks, uint32_t{kHookUpdate | kHookFixedUpdate | kHookLateUpdate});
  // An override inherited from a base counts for the derived type.
  EXPECT_EQ(TypeOf<DerivedRecorder>().hooks, TypeOf<FrameRecorder>().hooks);

  auto* late = world.CreateGameObject("Late")->AddComponent<LateOnly>();
  world.CreateGameObject("Derived")->AddComponent<DerivedRecorder>(&journal);
  world.Tick(0.02);
  world.Tick(0.02);
  EXPECT_EQ(late->lateUpdates, 2);
  EXPECT_EQ(test::OnlyHook(journal, "Update"), (HookJournal{"Derived.Update", "Derived.Update"}));
}

// Makes an object on its first Update, through the given factory.
class Spawner : public Component {
 public:
  // May be empty; Update then only writes its journal entry.
  std::function<void(World&)> spawn;
  // Has to be set before the first tick, because Update uses it without a check.
  HookJournal* journal = nullptr;
  void Update() override {
    journal->push_back("Spawner.Update");
    // The function is taken out of the member before it is called, so it runs once and later
    // frames find it empty.
    if (spawn) std::exchange(spawn, nullptr)(world());
  }
};

TEST_F(ObjectLifecycleTest, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
  using Factory = std::function<void(World&, const GameObject&)>;
  const std::vector<std::pair<const char*, Factory>> factories = {
      {"created", [&](World& w, const GameObject&) {
         w.CreateGameObject("Spawned")->AddComponent<FrameRecorder>(&journal);
       }},
      {"instantiated", [&](World& w, const GameObject& prefab) { w.Instantiate(prefab); }},
  };
  for (const auto& [how, factory] : factories) {
    SCOPED_TRACE(how);
    // A fresh world for each factory, so objects from the first round cannot add hooks to the
    // second.
    World w;
    std::unique_ptr<GameObject> prefab = w.CreateTemplate("Spawned");
    // The world of the previous round has been destroyed by now and its teardown may have written
    // hooks.
    journal.clear();
    // The template does not wake: this call comes after the clear, yet the journal checked below
    // begins with Spawner.Update.
    prefab->AddComponent<FrameRecorder>(&journal);
    auto* spawner = w.CreateGameObject("Spawner")->AddComponent<Spawner>();
    spawner->journal = &journal;
    spawner->spawn = [&, f = factory](World& inner) { f(inner, *prefab); };

    w.Tick(0.02);
    // The new object wakes in the middle of the frame but gets neither Update nor LateUpdate in
    // it, because it has not started.
    EXPECT_THAT(journal, ElementsAre("Spawner.Update", "Spawned.Awake", "Spawned.OnEnable"));
    journal.clear();
    w.Tick(0.02);
    EXPECT_THAT(journal, ElementsAre("Spawned.Start", "Spawned.FixedUpdate", "Spawner.Update", "Spawned.Update",
                                     "Spawned.LateUpdate"));
  }
}

TEST_F(ObjectLifecycleTest, ComponentDisabledBeforeWakingGetsAwakeOnlyUntilEnabled) {
  FrameRecorder* recorder = nullptr;
  {
    // Holds back waking until the scope ends. Without it AddComponent would wake the recorder at
    // once, and OnEnable would come before the SetEnabled call.
    World::Batch batch(world);
    recorder = world.CreateGameObject("Lamp")->AddComponent<FrameRecorder>(&journal);
    recorder->SetEnabled(false);
  }
  EXPECT_THAT(journal, ElementsAre("Lamp.Awake"));
  EXPECT_FALSE(recorder->isActiveAndEnabled());
  EXPECT_THAT(TickAndTake(), IsEmpty());

  recorder->SetEnabled(true);
  // OnEnable comes straight from SetEnabled, without a tick, while Start waits for the next frame.
  EXPECT_THAT(journal, ElementsAre("Lamp.OnEnable"));
  EXPECT_THAT(TickAndTake(), ElementsAre("Lamp.Start", "Lamp.FixedUpdate", "Lamp.Update", "Lamp.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, DisablingARunningComponentPausesItsFrameHooksAndKeepsItStarted) {
  auto* recorder = world.CreateGameObject("Fan")->AddComponent<FrameRecorder>(&journal);
  world.Tick(0.02);
  journal.clear();

  recorder->SetEnabled(false);
  // The repeated call changes nothing, so only one OnDisable is recorded.
  recorder->SetEnabled(false);
  EXPECT_THAT(journal, ElementsAre("Fan.OnDisable"));
  EXPECT_THAT(TickAndTake(), IsEmpty());

  recorder->SetEnabled(true);
  // No second Start. The OnEnable from the line above was recorded as well, but TickAndTake
  // cleared it before the tick.
  EXPECT_THAT(TickAndTake(), ElementsAre("Fan.FixedUpdate", "Fan.Update", "Fan.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
  auto* recorder = world.CreateGameObject("Bell")->AddComponent<FrameRecorder>(&journal);
  // The recorder is already awake here, unlike in the batch case; only its Start is outstanding
  // and has to survive the pause.
  recorder->SetEnabled(false);
  EXPECT_THAT(TickAndTake(), IsEmpty());
  recorder->SetEnabled(true);
  EXPECT_THAT(TickAndTake(), ElementsAre("Bell.Start", "Bell.FixedUpdate", "Bell.Update", "Bell.LateUpdate"));
}

TEST_F(ObjectLifecycleTest, ComponentsAddedByRegisteredTypeWakeLikeAnyOther) {
  Log::Capture capture;
  world.types().Register<FrameRecorder>("FrameRecorder");
  GameObject* o = world.CreateGameObject("Crate");
  const TypeInfo* recorder = world.types().Find("FrameRecorder");
  ASSERT_NE(recorder, nullptr);
  Component* added = o->AddComponent(*recorder);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(o->GetComponent<FrameRecorder>(), added);
  EXPECT_TRUE(added->isActiveAndEnabled());
  // The component reports the very TypeInfo the registry handed out, so the pointers can be
  // compared.
  EXPECT_EQ(&added->type(), recorder);

  // This request and the next are refused with nullptr and one log line each naming the object,
  // which makes the count of 2 below. The component list stays at the transform and the recorder.
  EXPECT_EQ(o->AddComponent(*world.types().Find("Transform")), nullptr);
  EXPECT_EQ(o->AddComponent(TypeOf<Color>()), nullptr);
  EXPECT_EQ(o->components().size(), 2u);
  EXPECT_EQ(capture.Count("Crate"), 2u);
}

class FocusListener : public Component {
 public:
  void OnApplicationFocus(bool focus) override { events.push_back(focus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string> events;
};

TEST_F(ObjectLifecycleTest, ApplicationEventsReachRunningComponentsOnly) {
  auto* active = world.CreateGameObject("Active")->AddComponent<FocusListener>();
  GameObject* hidden = world.CreateGameObject("Hidden");
  auto* inactive = hidden->AddComponent<FocusListener>();
  hidden->SetActive(false);

  // These events are delivered during the call, so no tick is needed before the checks.
  world.SendApplicationFocus(false);
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  EXPECT_THAT(active->events, ElementsAre("blur", "pause", "resume"));
  EXPECT_THAT(inactive->events, IsEmpty());
}

}  // namespace
}  // namespace engine
