/*
 * Checks what happens between a request to destroy something and the end of the frame that carries
 * it out. Small helper components make requests, start routines or spawn objects from inside their
 * own hooks, while other tests call world.Destroy directly. TickAndTake() runs one frame and
 * returns the hooks recorded in it, and Ref handles show when an object is really gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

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
using ::testing::UnorderedElementsAre;

// Destroys its target from Update and checks, in LateUpdate, that handles still read non-null.
class Killer : public Component {
 public:
  Object* target = nullptr;
  Ref<GameObject> watched;
  bool watchedDuringLateUpdate = false;
  void Update() override {
    if (target) Destroy(std::exchange(target, nullptr));
  }
  // Overwritten each frame, so it has to be read right after the frame of interest; one frame
  // later the handle is already empty and this turns false.
  void LateUpdate() override { watchedDuringLateUpdate = static_cast<bool>(watched); }
};

// Destroys another object from its own OnDestroy.
class TakesAlong : public LifecycleRecorder {
 public:
  using LifecycleRecorder::LifecycleRecorder;
  Ref<GameObject> companion;
  void OnDestroy() override {
    // This override replaces the recording one, so without the base call "First.OnDestroy" would
    // be missing from the journal.
    LifecycleRecorder::OnDestroy();
    if (companion) Destroy(companion.Get());
  }
};

// Runs a routine noting every frame it resumes in, from Awake on.
class Busy : public LifecycleRecorder {
 public:
  using LifecycleRecorder::LifecycleRecorder;
  void Awake() override {
    LifecycleRecorder::Awake();
    StartCoroutine(EveryFrame());
  }

 private:
  // The loop has no exit, so the routine ends only when it is stopped from outside. It waits
  // before its first note, so a component that dies in the frame it woke in leaves no "Routine"
  // entry.
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      Note("Routine");
    }
  }
};

// Makes a copy of `prefab` under itself from its OnDestroy.
class SpawnsOnDestroy : public Component {
 public:
  const GameObject* prefab = nullptr;
  // The copy is placed under an object already being destroyed. `prefab` is borrowed and read
  // without a null check, so it must be set and still alive when this runs.
  void OnDestroy() override { world().Instantiate(*prefab, transform()); }
};

class DestroyTest : public ::testing::Test {
 protected:
  HookJournal TickAndTake() {
    // Drops what was recorded before the frame, such as Awake from AddComponent. Tests call
    // Destroy before this, so the OnDisable entries they expect have to come from the frame
    // itself, not from the Destroy call.
    journal.clear();
    world.Tick(0.02);
    return std::exchange(journal, {});
  }
  // A missing entry gives j.size(), which is larger than any real index. A "less than" check thus
  // fails when the first entry is missing but passes when the second is, so check that both are
  // present beforehand.
  static ptrdiff_t IndexOf(const HookJournal& j, const std::string& entry) {
    return std::find(j.begin(), j.end(), entry) - j.begin();
  }

  HookJournal journal;  // outlives the world, whose teardown still records hooks
  World world;
};

TEST_F(DestroyTest, DestroyedObjectStopsAtOnceAndItsHandlesClearAtTheEndOfTheFrame) {
  // Killer is created before Victim and its Update must run first: the expected journal has
  // Victim's FixedUpdate but no Update.
  auto* killer = world.CreateGameObject("Killer")->AddComponent<Killer>();
  GameObject* victim = world.CreateGameObject("Victim");
  Ref<FrameRecorder> recorder = victim->AddComponent<FrameRecorder>(&journal);
  world.Tick(0.02);

  killer->target = victim;
  killer->watched = victim;
  EXPECT_THAT(TickAndTake(), ElementsAre("Victim.FixedUpdate", "Victim.OnDisable", "Victim.OnDestroy"));
  EXPECT_TRUE(killer->watchedDuringLateUpdate) << "the handle reads non-null until the end of the frame";
  EXPECT_FALSE(killer->watched);
  EXPECT_FALSE(recorder);
  EXPECT_THAT(TickAndTake(), IsEmpty());
}

TEST_F(DestroyTest, ObjectMarkedForDestructionIsNoLongerFound) {
  GameObject* victim = world.CreateGameObject("Victim");
  victim->SetTag("Prop");
  victim->AddComponent<LifecycleRecorder>();
  // No frame runs in this test, so the victim still exists and can be queried, while lookups must
  // already pass over it.
  world.Destroy(victim);
  EXPECT_TRUE(victim->isBeingDestroyed());
  EXPECT_EQ(world.Find("Victim"), nullptr);
  EXPECT_EQ(world.FindWithTag("Prop"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<LifecycleRecorder>(), nullptr);
  EXPECT_EQ(victim->GetComponent<LifecycleRecorder>(), nullptr);
}

TEST_F(DestroyTest, DestroyingAParentDisablesThenDestroysTheWholeTree) {
  GameObject* parent = world.CreateGameObject("Parent");
  GameObject* child = world.CreateGameObject("Child", parent->transform());
  GameObject* hidden = world.CreateGameObject("Hidden", child->transform());
  for (GameObject* o : {parent, child, hidden}) o->AddComponent<LifecycleRecorder>(&journal);
  // Hidden woke when its recorder was added and is disabled only now, before the journal is
  // cleared. It therefore still gets OnDestroy in the frame below, but no OnDisable there.
  hidden->SetActive(false);
  Ref<GameObject> childRef = child;
  Ref<Transform> hiddenTransform = hidden->transform();
  world.Tick(0.02);

  world.Destroy(parent);
  // The repeated request must change nothing: the exact list below would fail on a doubled hook.
  world.Destroy(parent);
  const HookJournal frame = TickAndTake();
  EXPECT_THAT(frame, UnorderedElementsAre("Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy",
                                          "Child.OnDestroy", "Hidden.OnDestroy"));
  for (const char* name : {"Parent", "Child"})
    EXPECT_LT(IndexOf(frame, std::string(name) + ".OnDisable"), IndexOf(frame, std::string(name) + ".OnDestroy"));
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(hiddenTransform);
  EXPECT_EQ(world.scenes().activeScene()->rootCount(), 0);
}

TEST_F(DestroyTest, ComponentThatNeverWokeGetsNoOnDestroy) {
  GameObject* sleeper = world.CreateGameObject("Sleeper");
  // The order matters: deactivated before it gets its recorder, the object never wakes, unlike
  // Hidden in the test above.
  sleeper->SetActive(false);
  sleeper->AddComponent<LifecycleRecorder>(&journal);
  world.Destroy(sleeper);
  EXPECT_THAT(TickAndTake(), IsEmpty());
}

TEST_F(DestroyTest, DelayedDestroyCountsGameTime) {
  struct Case {
    double delay, timeScale;
    int goneAfterFrame;  // 0: still there after the frames run
  };
  // At 0.02 s a frame, 0.1 s takes 5 frames and 0.2 s takes 10. At half speed a frame adds 0.01 s
  // of game time, so 0.1 s takes 10 frames. At scale 0 game time stands still and the object
  // outlasts the 20 frames.
  for (const Case& c : {Case{0.1, 1, 5}, Case{0.2, 1, 10}, Case{0.1, 0.5, 10}, Case{0.1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " at scale " << c.timeScale);
    // A fresh world per case keeps the clock and time scale of one case out of the next.
    World w;
    w.time().SetTimeScale(c.timeScale);
    GameObject* o = w.CreateGameObject("Fuse");
    Ref<GameObject> ref = o;
    o->AddComponent<LifecycleRecorder>()->Destroy(o, c.delay);
    int goneAfter = 0;
    for (int frame = 1; frame <= 20 && !goneAfter; ++frame) {
      w.Tick(0.02);
      if (!ref) goneAfter = frame;
    }
    EXPECT_EQ(goneAfter, c.goneAfterFrame);
  }
}

TEST_F(DestroyTest, DestroyRequestedInsideOnDestroyHappensInTheSameFrame) {
  GameObject* first = world.CreateGameObject("First");
  GameObject* second = world.CreateGameObject("Second");
  second->AddComponent<LifecycleRecorder>(&journal);
  first->AddComponent<TakesAlong>(&journal)->companion = second;
  Ref<GameObject> secondRef = second;
  world.Tick(0.02);

  world.Destroy(first);
  // Second is requested only from First.OnDestroy, so its hooks come last, but still within this
  // frame.
  EXPECT_THAT(TickAndTake(), ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
  EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, ObjectPutUnderADyingObjectByItsHooksDiesWithIt) {
  std::unique_ptr<GameObject> prefab = world.CreateTemplate("Spark");
  prefab->AddComponent<Busy>(&journal);
  GameObject* host = world.CreateGameObject("Host");
  host->AddComponent<SpawnsOnDestroy>()->prefab = prefab.get();
  world.Tick(0.02);

  world.Destroy(host);
  // Spark lives its whole life inside one frame: it wakes as Host is destroyed and goes down with
  // it, before any Start or routine step. Host has no recorder and so leaves no entries.
  EXPECT_THAT(TickAndTake(), ElementsAre("Spark.Awake", "Spark.OnEnable", "Spark.OnDisable", "Spark.OnDestroy"));
  EXPECT_EQ(world.FindObjectOfType<Busy>(true), nullptr);
  // Busy's routine never finishes by itself, so a count of zero shows that it was stopped along
  // with its component.
  EXPECT_EQ(world.routines().Count(), 0u);
  EXPECT_THAT(TickAndTake(), IsEmpty());
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
  GameObject* o = world.CreateGameObject("Robot");
  Ref<LifecycleRecorder> removed = o->AddComponent<LifecycleRecorder>(&journal);
  auto* kept = o->AddComponent<FrameRecorder>(&journal);
  world.Tick(0.02);

  world.Destroy(removed.Get());
  // FrameRecorder derives from LifecycleRecorder, so the lookup by base type still has a match
  // once the first recorder is passed over.
  EXPECT_EQ(o->GetComponent<LifecycleRecorder>(), kept) << "the destroyed one is no longer found";
  // Both recorders write under the name "Robot". The three frame hooks can only come from `kept`,
  // as the removed one overrides none; the last two are the removed one's.
  EXPECT_THAT(TickAndTake(), ElementsAre("Robot.FixedUpdate", "Robot.Update", "Robot.LateUpdate", "Robot.OnDisable",
                                         "Robot.OnDestroy"));
  EXPECT_FALSE(removed);
  // What remains is `kept` and the object's Transform.
  EXPECT_EQ(o->components().size(), 2u);
  EXPECT_THAT(TickAndTake(), ElementsAre("Robot.FixedUpdate", "Robot.Update", "Robot.LateUpdate"));
}

TEST_F(DestroyTest, TransformsAndTemplatesAreRefusedWithALogLine) {
  Log::Capture capture;
  GameObject* o = world.CreateGameObject("Crate");
  std::unique_ptr<GameObject> prefab = world.CreateTemplate("Prefab");
  world.Destroy(o->transform());
  world.Destroy(prefab.get());
  auto* part = prefab->AddComponent<LifecycleRecorder>();
  world.Destroy(part);
  world.Destroy(nullptr);
  // Destruction is carried out during a frame, so the checks below would prove little without
  // running one first.
  world.Tick(0.02);
  EXPECT_EQ(world.Find("Crate"), o);
  EXPECT_FALSE(prefab->isBeingDestroyed());
  EXPECT_EQ(prefab->GetComponent<LifecycleRecorder>(), part);
  EXPECT_TRUE(capture.Contains("Transform cannot be destroyed"));
  EXPECT_TRUE(capture.Contains("templates cannot be destroyed"));
  EXPECT_TRUE(capture.Contains("component of the template"));
}

}  // namespace
}  // namespace engine
