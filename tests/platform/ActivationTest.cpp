/*
 * Checks how an object's own active flag and the activity of its parents together decide which
 * lifecycle hooks run. SetUp builds a small tree whose recorders write into one shared journal.
 * The tests switch or reparent objects, then compare the journal through Take(), which also
 * empties it, so an expectation covers just the hooks since the last Take(). Where hook order
 * matters the tests use ElementsAre, elsewhere UnorderedElementsAre.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <utility>

#include "LifecycleRecorder.h"
#include "platform/World.h"

namespace engine {
namespace {

using test::FrameRecorder;
using test::HookJournal;
using test::LifecycleRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Root ─ Mid ─ Leaf, plus Root ─ Off (inactive itself, never woken), all recording.
class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = world.CreateGameObject("Root");
    mid = world.CreateGameObject("Mid", root->transform());
    leaf = world.CreateGameObject("Leaf", mid->transform());
    off = world.CreateGameObject("Off", root->transform());
    // Off has to be inactive before its recorder is added: added to an active object, the recorder
    // would wake at once, and the later checks for "Off.Awake" would find nothing.
    off->SetActive(false);
    for (GameObject* o : {root, mid, leaf, off}) o->AddComponent<LifecycleRecorder>(&journal);
    // This frame uses up the Start calls of Root, Mid and Leaf, so a Start seen in a test belongs
    // to something that test did.
    world.Tick(0.02);
    journal.clear();
  }
  HookJournal Take() { return std::exchange(journal, {}); }

  HookJournal journal;  // outlives the world, whose teardown still records hooks
  World world;
  GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *off = nullptr;
};

TEST_F(ActivationTest, DeactivatingAParentStopsTheSubtreeAndReactivatingRestartsIt) {
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_FALSE(off->activeInHierarchy());

  // Off sits under Root too, but was never enabled, so it must not add a fourth OnDisable.
  root->SetActive(false);
  EXPECT_THAT(Take(), UnorderedElementsAre("Root.OnDisable", "Mid.OnDisable", "Leaf.OnDisable"));
  for (GameObject* o : {root, mid, leaf}) EXPECT_FALSE(o->activeInHierarchy()) << o->name();
  EXPECT_TRUE(mid->activeSelf());
  EXPECT_FALSE(leaf->GetComponent<LifecycleRecorder>()->isActiveAndEnabled());

  root->SetActive(true);
  EXPECT_THAT(Take(), UnorderedElementsAre("Root.OnEnable", "Mid.OnEnable", "Leaf.OnEnable"));
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_FALSE(off->activeInHierarchy()) << "an inactive child stays inactive under an active parent";

  world.Tick(0.02);
  EXPECT_THAT(Take(), IsEmpty()) << "Start runs once per component, not once per activation";
}

TEST_F(ActivationTest, AwakeWaitsForTheFirstActivation) {
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_THAT(test::OnlyHook(Take(), "Awake"), IsEmpty());

  off->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Off.Awake", "Off.OnEnable"));
  world.Tick(0.02);
  EXPECT_THAT(Take(), ElementsAre("Off.Start"));
}

TEST_F(ActivationTest, ActivatingAChildOfAnInactiveParentOnlySetsItsOwnFlag) {
  root->SetActive(false);
  // Throws away the three OnDisable entries so that the next check sees only what switching Off
  // causes.
  Take();
  off->SetActive(true);
  EXPECT_TRUE(off->activeSelf());
  EXPECT_FALSE(off->activeInHierarchy());
  EXPECT_THAT(Take(), IsEmpty());

  root->SetActive(true);
  EXPECT_THAT(Take(), UnorderedElementsAre("Root.OnEnable", "Mid.OnEnable", "Leaf.OnEnable", "Off.Awake",
                                           "Off.OnEnable"));
}

TEST_F(ActivationTest, ObjectCreatedUnderAnInactiveParentDoesNotWake) {
  // Late's own flag is never cleared; Off above it is all that keeps it asleep. Turning Off on
  // therefore wakes both, the parent finishing Awake and OnEnable before the child begins.
  GameObject* late = world.CreateGameObject("Late", off->transform());
  late->AddComponent<LifecycleRecorder>(&journal);
  EXPECT_FALSE(late->activeInHierarchy());
  EXPECT_THAT(Take(), IsEmpty());
  off->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Off.Awake", "Off.OnEnable", "Late.Awake", "Late.OnEnable"));
}

TEST_F(ActivationTest, ReparentingFollowsTheNewParentsActivity) {
  leaf->transform()->SetParent(off->transform());
  EXPECT_THAT(Take(), ElementsAre("Leaf.OnDisable"));
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(leaf->activeSelf());

  // Leaf becomes a root object here. It woke back in SetUp, so it gets OnEnable without a second
  // Awake.
  leaf->transform()->SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("Leaf.OnEnable"));
  EXPECT_TRUE(leaf->activeInHierarchy());

  // An object that never woke wakes when moved under an active parent.
  GameObject* sleeper = world.CreateGameObject("Sleeper", off->transform());
  sleeper->AddComponent<LifecycleRecorder>(&journal);
  sleeper->transform()->SetParent(root->transform());
  EXPECT_THAT(Take(), ElementsAre("Sleeper.Awake", "Sleeper.OnEnable"));
}

TEST_F(ActivationTest, ComponentLookupsInTheTreeSkipInactiveObjectsUnlessAsked) {
  auto name = [](const Component* c) { return c ? c->name() : std::string("none"); };
  auto names = [](const std::vector<LifecycleRecorder*>& list) {
    std::vector<std::string> out;
    for (const Component* c : list) out.push_back(c->name());
    return out;
  };
  // The order is depth first: Leaf comes before Off although Off is nearer the root.
  EXPECT_THAT(names(root->GetComponentsInChildren<LifecycleRecorder>()), ElementsAre("Root", "Mid", "Leaf"));
  EXPECT_THAT(names(root->GetComponentsInChildren<LifecycleRecorder>(true)), ElementsAre("Root", "Mid", "Leaf", "Off"));
  // The inactive rule covers the object the search starts from, so Off does not find its own
  // recorder without the flag.
  EXPECT_EQ(name(off->GetComponentInChildren<LifecycleRecorder>()), "none");
  EXPECT_EQ(name(off->GetComponentInChildren<LifecycleRecorder>(true)), "Off");
  EXPECT_EQ(name(leaf->GetComponentInParent<LifecycleRecorder>()), "Leaf");
  EXPECT_EQ(name(world.CreateGameObject("Bare", leaf->transform())->GetComponentInParent<LifecycleRecorder>()),
            "Leaf");
  // Leaf's own flag is still set, yet it drops out along with Mid, because the lookup goes by
  // activity in the hierarchy.
  mid->SetActive(false);
  EXPECT_THAT(names(root->GetComponentsInChildren<LifecycleRecorder>()), ElementsAre("Root"));
}

// Deactivates another object from its Update.
class Switcher : public Component {
 public:
  GameObject* target = nullptr;
  void Update() override {
    // The target is cleared as it is used, so one assignment causes one SetActive(false) and later
    // frames do nothing.
    if (target) std::exchange(target, nullptr)->SetActive(false);
  }
};

TEST_F(ActivationTest, ObjectDeactivatedDuringAFrameGetsNoMoreHooksThatFrame) {
  // Switch is created before Lamp, and the expected journal relies on its Update coming first:
  // Lamp has had FixedUpdate by then, but must get neither Update nor LateUpdate.
  auto* switcher = world.CreateGameObject("Switch")->AddComponent<Switcher>();
  GameObject* lamp = world.CreateGameObject("Lamp");
  lamp->AddComponent<FrameRecorder>(&journal);
  world.Tick(0.02);
  Take();

  switcher->target = lamp;
  world.Tick(0.02);
  EXPECT_THAT(Take(), ElementsAre("Lamp.FixedUpdate", "Lamp.OnDisable"));
  world.Tick(0.02);
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace engine
