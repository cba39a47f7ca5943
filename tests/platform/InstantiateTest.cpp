/*
 * Checks that copying an object tree, from a template or from a live object, gives a separate tree
 * whose inner references point at its own parts, while references to outside objects stay as they
 * were. Fill() wires up a tree with Linker components, and ExpectLinksInside() compares those
 * links by address, on the copy and often on the source too. Recorders and values noted in
 * Linker::Awake show what was already in place when a copy woke.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LifecycleRecorder.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

using test::HookJournal;
using test::LifecycleRecorder;
using ::testing::ElementsAre;

// A plain struct, not a component, that carries a reference. Linker holds one directly and more in
// a vector, so remapping has to reach references nested inside described values.
struct Pivot {
  Ref<GameObject> around;
  float angle = 0;
  static void Describe(TypeBuilder<Pivot>& t) {
    t.Field("around", &Pivot::around);
    t.Field("angle", &Pivot::angle);
  }
};

// Has no data; it gives Linker's Ref<Component> something to point at whose type differs from the
// handle's.
class Marker : public Component {};

// Holds one reference of every kind the engine remaps.
class Linker : public Component {
 public:
  Ref<GameObject> object;
  Ref<Transform> transformRef;
  Ref<Component> component;
  Ref<Linker> linker;
  std::vector<Ref<Transform>> list;
  Pivot pivot;
  std::vector<Pivot> pivots;
  int count = 0;

  bool awakeSawItsOwnTree = false;
  Vec3 positionInAwake{0};
  void Awake() override {
    // False when `object` is unset or lies in another tree. If a copy woke before remapping,
    // `object` would still be the source's part, with a different root.
    awakeSawItsOwnTree = object && object->transform()->root() == transform()->root();
    positionInAwake = transform()->position();
  }

  // The two values noted in Awake are not listed as fields; a component that wakes writes its own.
  static void Describe(TypeBuilder<Linker>& t) {
    t.Field("object", &Linker::object);
    t.Field("transform", &Linker::transformRef);
    t.Field("component", &Linker::component);
    t.Field("linker", &Linker::linker);
    t.Field("list", &Linker::list);
    t.Field("pivot", &Linker::pivot);
    t.Field("pivots", &Linker::pivots);
    t.Field("count", &Linker::count);
  }
};

class Uncopyable : public Component {
 public:
  // Has to be spelled out: declaring any copy constructor, even a deleted one, stops the compiler
  // from supplying a default constructor.
  Uncopyable() = default;
  Uncopyable(const Uncopyable&) = delete;
  std::unique_ptr<int> owned;
};

// Crate (Linker, recorder) ─ Lid (Marker, Linker back to Crate, recorder) ─ Hinge.
// The crate's links point inside the tree, except the ones to the outside Anchor.
class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switch is static and so outlives this fixture, which is why TearDown turns it back on.
    Log::SetStderr(false);
    // Must come before Fill(), which takes the anchor's transform for the links that lead outside.
    anchor = world.CreateGameObject("Anchor");
    prefab = world.CreateTemplate("Crate");
    Fill(*prefab);
  }
  void TearDown() override { Log::SetStderr(true); }

  // Works on a template and on a live object alike. On a live one the recorders wake as they are
  // added, so a test that watches the journal has to clear it afterwards.
  void Fill(GameObject& crate) {
    GameObject* lid = world.CreateGameObject("Lid", crate.transform());
    GameObject* hinge = world.CreateGameObject("Hinge", lid->transform());
    auto* crateLinks = crate.AddComponent<Linker>();
    crate.AddComponent<LifecycleRecorder>(&journal);
    auto* marker = lid->AddComponent<Marker>();
    auto* lidLinks = lid->AddComponent<Linker>();
    lid->AddComponent<LifecycleRecorder>(&journal);
    crateLinks->object = lid;
    crateLinks->transformRef = hinge->transform();
    crateLinks->component = marker;
    crateLinks->linker = lidLinks;
    // Mixes two targets inside the tree with one outside, so a copy must replace the first two
    // entries and keep the third.
    crateLinks->list = {crate.transform(), lid->transform(), anchor->transform()};
    crateLinks->pivot = {hinge, 30};
    crateLinks->pivots = {{lid, 10}, {anchor, 20}};
    crateLinks->count = 7;
    lidLinks->object = &crate;
    // The two Linkers point at each other, so whichever is copied first refers to one that has no
    // copy yet.
    lidLinks->linker = crateLinks;
  }

  // Checks that the links of `crate` point into `crate`'s own tree (and the outside ones outside).
  void ExpectLinksInside(const GameObject& crate) {
    // The results of Find are used without a null check, so the tree must contain Lid with Hinge
    // below it.
    GameObject* lid = crate.transform()->Find("Lid")->gameObject();
    GameObject* hinge = crate.transform()->Find("Lid/Hinge")->gameObject();
    const auto* links = crate.GetComponent<Linker>();
    const auto* lidLinks = lid->GetComponent<Linker>();
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(links && lidLinks);
    EXPECT_EQ(links->object.Get(), lid);
    EXPECT_EQ(links->transformRef.Get(), hinge->transform());
    EXPECT_EQ(links->component.Get(), lid->GetComponent<Marker>());
    EXPECT_EQ(links->linker.Get(), lidLinks);
    EXPECT_THAT(links->list, ElementsAre(Ref<Transform>(crate.transform()), Ref<Transform>(lid->transform()),
                                         Ref<Transform>(anchor->transform())));
    EXPECT_EQ(links->pivot.around.Get(), hinge);
    EXPECT_FLOAT_EQ(links->pivot.angle, 30);
    ASSERT_EQ(links->pivots.size(), 2u);
    EXPECT_EQ(links->pivots[0].around.Get(), lid);
    EXPECT_EQ(links->pivots[1].around.Get(), anchor);
    EXPECT_EQ(links->count, 7);
    EXPECT_EQ(lidLinks->object.Get(), &crate);
    EXPECT_EQ(lidLinks->linker.Get(), links);
  }

  // The journal outlives the world: its components still write to it while the world ends.
  HookJournal journal;
  World world;
  GameObject* anchor = nullptr;
  // Declared after the world and so destroyed before it, since members go in reverse order.
  std::unique_ptr<GameObject> prefab;
};

TEST_F(InstantiateTest, CopyOfATemplateClonesTheTreeAndRemapsInsideReferences) {
  GameObject* copy = world.Instantiate(*prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_EQ(copy->scene(), world.scenes().activeScene());
  ExpectLinksInside(*copy);
  // The source is checked as well: remapping must write to the copy's fields and leave the
  // template's links alone.
  ExpectLinksInside(*prefab);
  EXPECT_TRUE(copy->GetComponent<Linker>()->awakeSawItsOwnTree) << "references are remapped before Awake";
}

TEST_F(InstantiateTest, TemplateNeverWakesAndEveryCopyWakesBeforeAnyStarts) {
  world.Tick(0.02);
  EXPECT_TRUE(journal.empty());
  world.Instantiate(*prefab);
  // No frame has run yet, so Awake and OnEnable happen inside Instantiate itself, parent before
  // child; Start waits for the tick. Hinge has no recorder and does not show up.
  EXPECT_THAT(journal, ElementsAre("Crate.Awake", "Crate.OnEnable", "Lid.Awake", "Lid.OnEnable"));
  journal.clear();
  world.Tick(0.02);
  EXPECT_THAT(journal, ElementsAre("Crate.Start", "Lid.Start"));
  EXPECT_FALSE(prefab->GetComponent<LifecycleRecorder>()->isActiveAndEnabled());
  EXPECT_FALSE(prefab->GetComponent<Linker>()->awakeSawItsOwnTree);
}

TEST_F(InstantiateTest, CopyOfALiveObjectRemapsToTheCopyAndLeavesTheOriginal) {
  GameObject* live = world.CreateGameObject("Crate");
  Fill(*live);
  journal.clear();
  GameObject* copy = world.Instantiate(*live);
  ASSERT_NE(copy, live);
  ExpectLinksInside(*copy);
  ExpectLinksInside(*live);
  EXPECT_THAT(journal, ElementsAre("Crate.Awake", "Crate.OnEnable", "Lid.Awake", "Lid.OnEnable"));
  // Two Linkers per tree, in the original and the copy, make four; the template's own two are not
  // counted.
  EXPECT_EQ(world.FindObjectsOfType<Linker>().size(), 4u);
}

TEST_F(InstantiateTest, HandlesKeepPointingAtTheOriginalWhenACopyDies) {
  GameObject* live = world.Instantiate(*prefab);
  Ref<GameObject> original = live;
  Ref<Linker> originalLinks = live->GetComponent<Linker>();
  GameObject* copy = world.Instantiate(*live);
  world.Destroy(copy);
  world.Tick(0.02);
  EXPECT_EQ(original.Get(), live);
  EXPECT_EQ(originalLinks.Get(), live->GetComponent<Linker>());
  ExpectLinksInside(*live);
}

TEST_F(InstantiateTest, TypedOverloadReturnsTheCopysComponent) {
  const Linker* original = prefab->GetComponent<Linker>();
  // Passing a component copies its whole object and returns the matching component of the copy.
  Linker* copy = world.Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->gameObject()->name(), "Crate");
  EXPECT_FALSE(copy->gameObject()->isTemplate());
}

TEST_F(InstantiateTest, PlacementUnderAParentAndAtAPoseIsSetBeforeAwake) {
  GameObject* shelf = world.CreateGameObject("Shelf");
  // The shelf is off the origin to tell world from local placement: a pose taken as local would
  // put the copy at (11, 2, 3) instead of (1, 2, 3).
  shelf->transform()->SetPosition({10, 0, 0});
  const Quat turn = QuatFromEuler({0, 90, 0});
  GameObject* copy = world.Instantiate(*prefab, Vec3{1, 2, 3}, turn, shelf->transform());
  EXPECT_EQ(copy->parent(), shelf);
  EXPECT_EQ(shelf->transform()->Find("Crate"), copy->transform());
  const Vec3 position = copy->transform()->position();
  EXPECT_NEAR(glm::distance(position, Vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(copy->GetComponent<Linker>()->positionInAwake, Vec3(1, 2, 3)), 0, 1e-5);
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
  // the absolute value accepts both.
  EXPECT_NEAR(std::abs(glm::dot(copy->transform()->rotation(), turn)), 1, 1e-5);
}

TEST_F(InstantiateTest, CopyOfAChildPlacedAtTheRootKeepsItsWorldPose) {
  GameObject* parent = world.CreateGameObject("Parent");
  parent->transform()->SetPosition({5, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* child = world.CreateGameObject("Child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  GameObject* copy = world.Instantiate(*child);
  EXPECT_EQ(copy->parent(), nullptr);
  // The child stands at 5 + 2 * 1 = 7 with a world scale of 2. With no parent to supply them, the
  // copy has to carry both values itself.
  EXPECT_NEAR(glm::distance(copy->transform()->position(), Vec3(7, 0, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(copy->transform()->lossyScale(), Vec3(2, 2, 2)), 0, 1e-5);
}

TEST_F(InstantiateTest, InactivePartsOfTheOriginalStayInactiveAndAsleep) {
  prefab->transform()->Find("Lid")->gameObject()->SetActive(false);
  GameObject* copy = world.Instantiate(*prefab);
  GameObject* lid = copy->transform()->Find("Lid")->gameObject();
  EXPECT_FALSE(lid->activeSelf());
  EXPECT_FALSE(lid->activeInHierarchy());
  EXPECT_THAT(journal, ElementsAre("Crate.Awake", "Crate.OnEnable"));
  lid->SetActive(true);
  // The journal was not cleared, so this lists the crate's two earlier entries followed by Lid's
  // first wake.
  EXPECT_THAT(journal, ElementsAre("Crate.Awake", "Crate.OnEnable", "Lid.Awake", "Lid.OnEnable"));
}

TEST_F(InstantiateTest, BadCopiesAreReportedNotFatal) {
  Log::Capture capture;
  prefab->AddComponent<Uncopyable>();
  GameObject* copy = world.Instantiate(*prefab);
  ASSERT_NE(copy, nullptr);
  // Only the component that cannot be copied is left out; the rest of the object still comes
  // through.
  EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
  EXPECT_NE(copy->GetComponent<Linker>(), nullptr);
  EXPECT_TRUE(capture.Contains("cannot be copied"));

  std::unique_ptr<GameObject> other = world.CreateTemplate("Other");
  EXPECT_EQ(world.Instantiate(*prefab, other->transform()), nullptr);
  EXPECT_TRUE(capture.Contains("into a template"));
  // A refused copy must not leave a child behind in the template.
  EXPECT_EQ(other->transform()->childCount(), 0);
}

}  // namespace
}  // namespace engine
