/*
 * Exercises a tree of transforms inside a real World: poses, reparenting, child order, lookup by
 * path, Euler conversion and change watching. Most tests start from a fixture with a Parent and
 * one Child, write through a setter on one of them and read the derived value back from the other.
 * Comparisons allow for float error, and rotations are compared as rotations rather than as four
 * numbers. The watching tests use their own fixture, because the list of changed transforms has to
 * outlive the world that writes to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr float kEps = 1e-4f;

// Bounds the length of the difference, not each axis by itself, so the three errors together must
// stay within kEps.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0, kEps) << "actual (" << actual.x << ", " << actual.y << ", "
                                                        << actual.z << "), expected (" << expected.x << ", "
                                                        << expected.y << ", " << expected.z << ")";
}
void ExpectSameRotation(const Quat& a, const Quat& b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, kEps); }

class TransformTest : public ::testing::Test {
 protected:
  std::vector<std::string> ChildNames(const Transform& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i)->gameObject()->name());
    return out;
  }

  // Members initialize in declaration order: the world must come before the objects it creates,
  // and parent before the child made under it.
  World world;
  Transform* parent = world.CreateGameObject("Parent")->transform();
  Transform* child = world.CreateGameObject("Child", parent)->transform();
};

// One parent pose and one point: childLocal is given in the parent's space, childWorld is where
// that point must land.
struct PoseCase {
  Vec3 parentPosition, parentEuler, parentScale;
  Vec3 childLocal;
  Vec3 childWorld;
  friend void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << "parent euler (" << c.parentEuler.x << ", " << c.parentEuler.y << ", " << c.parentEuler.z << ")";
  }
};

class TransformPoseTest : public TransformTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(TransformPoseTest, LocalAndWorldValuesConvertBothWays) {
  const PoseCase& c = GetParam();
  parent->SetPosition(c.parentPosition);
  parent->SetEulerAngles(c.parentEuler);
  parent->SetLocalScale(c.parentScale);
  child->SetLocalPosition(c.childLocal);
  // The same point is checked three ways: as the child's derived position, through the parent's
  // forward conversion, and back through its inverse.
  ExpectNear(child->position(), c.childWorld);
  ExpectNear(parent->TransformPoint(c.childLocal), c.childWorld);
  ExpectNear(parent->InverseTransformPoint(c.childWorld), c.childLocal);

  // A world position has to be converted into the parent's space before it is stored, so reading
  // it back tests the inverse under each rotation and scale in the table.
  child->SetPosition(c.childWorld + Vec3(0, 1, 0));
  ExpectNear(child->position(), c.childWorld + Vec3(0, 1, 0));
  const Quat wanted = QuatFromEuler({10, 20, 30});
  child->SetRotation(wanted);
  ExpectSameRotation(child->rotation(), wanted);
  // The child's own scale is untouched, so only the parent's shows. With parent scale {1, 3, 1}
  // and a tilted child the answer is still {1, 3, 1}: scales multiply axis by axis, whereas
  // lengths taken from the world matrix would mix the axes.
  ExpectNear(child->lossyScale(), c.parentScale);
}

// Scale applies first, then rotation, then translation. In the third row {1, 0, 0} doubles to {2,
// 0, 0}, yaw turns it to {0, 0, -2}, and adding {1, 2, 3} gives {1, 2, 1}. In the fourth, {0, 1,
// 0} stretches to {0, 3, 0} and pitch 90 tips it to {0, 0, 3}.
INSTANTIATE_TEST_SUITE_P(
    Parents, TransformPoseTest,
    ::testing::Values(PoseCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
                      PoseCase{{1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
                      // Yaw 90 turns +X onto -Z (right-handed, Y up).
                      PoseCase{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 1}},
                      PoseCase{{0, 0, 0}, {90, 0, 0}, {1, 3, 1}, {0, 1, 0}, {0, 0, 3}},
                      PoseCase{{0, 5, 0}, {0, 180, 0}, {1, 1, 1}, {0, 0, -2}, {0, 5, 2}}));

// A watched transform lists itself on its watcher's list when it or an ancestor moves, once until
// the watcher takes the change; copies are not watched, and a destroyed one leaves the list.
class TransformWatchTest : public ::testing::Test {
 protected:
  std::vector<Transform*> changed;  // declared first: the world's transforms leave it as they go
  World world;
  Transform* parent = world.CreateGameObject("Parent")->transform();
  Transform* child = world.CreateGameObject("Child", parent)->transform();
};

TEST_F(TransformWatchTest, ListsItselfOncePerChangeAndLeavesTheListWhenItGoes) {
  // A new transform counts as changed, so without this reset WatchChanges would list the child at
  // once, as it does for Other further down.
  child->hasChanged = false;
  child->WatchChanges(&changed);
  EXPECT_TRUE(changed.empty()) << "nothing changed since it was last taken";
  parent->SetPosition({1, 0, 0});
  child->SetLocalRotation(glm::angleAxis(0.5f, kUp));
  EXPECT_THAT(changed, ElementsAre(child)) << "moved through its parent, then itself: listed once";
  // Taking the change lets the transform list itself again; emptying the list is the watcher's own
  // job. The scale below then gives one fresh entry.
  child->TakeChange();
  child->hasChanged = false;
  changed.clear();
  child->SetLocalScale({2, 2, 2});
  EXPECT_THAT(changed, ElementsAre(child));

  GameObject* copy = world.Instantiate(*child->gameObject());
  copy->transform()->SetPosition({5, 0, 0});
  EXPECT_THAT(changed, ElementsAre(child)) << "the copy is watched by nobody";

  Transform* other = world.CreateGameObject("Other")->transform();
  other->WatchChanges(&changed);  // it has changed since it was made: listed at once
  EXPECT_THAT(changed, ElementsAre(child, other));
  world.Destroy(other->gameObject());
  world.Tick(0.02);  // destruction happens at the end of the frame
  EXPECT_THAT(changed, ElementsAre(child));
  // Passing null stops the watching and also removes the entry still waiting on the list.
  child->WatchChanges(nullptr);
  EXPECT_TRUE(changed.empty());
}

TEST_F(TransformTest, MovingAParentMovesItsDescendants) {
  Transform* grandchild = world.CreateGameObject("Grandchild", child)->transform();
  child->SetLocalPosition({0, 1, 0});
  grandchild->SetLocalPosition({0, 0, 1});
  ExpectNear(grandchild->position(), {0, 1, 1});
  // Cleared after the grandchild's own setup, so the flag seen below can only come from the
  // parent's move two levels up.
  grandchild->hasChanged = false;

  parent->SetPosition({10, 0, 0});
  ExpectNear(grandchild->position(), {10, 1, 1});
  EXPECT_TRUE(grandchild->hasChanged);
  parent->SetEulerAngles({0, 180, 0});
  // The offset {0, 1, 1} from the parent turns by 180 degrees to {0, 1, -1}, then the parent's
  // {10, 0, 0} is added. Forward is -Z, so it ends up as +Z.
  ExpectNear(grandchild->position(), {10, 1, -1});
  ExpectNear(grandchild->forward(), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  // The new parent differs in position, rotation and scale, so keeping the world pose and keeping
  // the local values give clearly different results.
  Transform* other = world.CreateGameObject("Other")->transform();
  other->SetPosition({0, 0, 10});
  other->SetEulerAngles({0, 90, 0});
  other->SetLocalScale({2, 2, 2});
  child->SetLocalPosition({1, 0, 0});
  child->SetLocalEulerAngles({0, 45, 0});

  for (bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
    // Each round starts again under the first parent with the local values reset, because the
    // previous round left the child under Other with a different pose.
    child->SetParent(parent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalEulerAngles({0, 45, 0});
    child->SetLocalScale({1, 1, 1});
    const Vec3 worldBefore = child->position();
    const Quat rotationBefore = child->rotation();

    child->SetParent(other, worldPositionStays);
    EXPECT_EQ(child->parent(), other);
    if (worldPositionStays) {
      ExpectNear(child->position(), worldBefore);
      ExpectSameRotation(child->rotation(), rotationBefore);
      // Under a parent scaled by 2 the child's local scale has to become 0.5 for its world scale
      // to stay 1.
      ExpectNear(child->lossyScale(), {1, 1, 1});
    } else {
      ExpectNear(child->localPosition(), {1, 0, 0});
      // The kept local point {1, 0, 0} doubles, turns to {0, 0, -2} and lands at {0, 0, 8}.
      ExpectNear(child->position(), other->TransformPoint({1, 0, 0}));
      ExpectNear(child->lossyScale(), {2, 2, 2});
    }
  }
}

TEST_F(TransformTest, UnparentingMakesARootOfTheSameScene) {
  child->SetParent(nullptr);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(child->root(), child);
  // Looking the child up from the active scene shows that it still belongs there after losing its
  // parent.
  EXPECT_EQ(world.scenes().activeScene()->Find("Child"), child->gameObject());
}

TEST_F(TransformTest, ImpossibleMovesAreRefusedWithALogLine) {
  // The test owns each template through a unique_ptr. An object created under a template's
  // transform becomes part of that template, not of the scene.
  std::unique_ptr<GameObject> prefab = world.CreateTemplate("Prefab");
  Transform* part = world.CreateGameObject("Part", prefab->transform())->transform();
  std::unique_ptr<GameObject> otherPrefab = world.CreateTemplate("Other");
  struct Case {
    const char* what;
    Transform* moved;
    Transform* to;
    const char* logged;
  };
  const Case cases[] = {
      {"under its own child", parent, child, "own child"},
      {"a live object into a template", child, part, "between a template and a scene"},
      {"a template part into a scene", part, parent, "between a template and a scene"},
      {"a template part out of its template", part, nullptr, "out of its template"},
      {"a template root under another template", otherPrefab->transform(), part, "template root"},
  };
  // The refusals below are expected, so their lines are kept off stderr while Capture still sees
  // them. The loop uses only EXPECT checks, which do not return early, so the setting is always
  // restored after it.
  Log::SetStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows start from different parents, some from none, so a refusal is recognized by the
    // parent staying what it was.
    Transform* before = c.moved->parent();
    Log::Capture capture;
    c.moved->SetParent(c.to);
    EXPECT_EQ(c.moved->parent(), before);
    EXPECT_TRUE(capture.Contains(c.logged));
  }
  Log::SetStderr(true);
  // The checks in the loop look upward from the moved object; these look downward, so a refused
  // move must not have disturbed the child lists either.
  EXPECT_EQ(prefab->transform()->Find("Part"), part);
  EXPECT_EQ(parent->Find("Child"), child);
}

struct EulerCase {
  Vec3 degrees;
  Vec3 expected;  // what EulerFromQuat reports: each angle in [0, 360)
  friend void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")";
  }
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, EulerAnglesSurviveARoundTripThroughAQuaternion) {
  const EulerCase& c = GetParam();
  const Quat q = QuatFromEuler(c.degrees);
  const Vec3 back = EulerFromQuat(q);
  // Compared for each row, because several sets of angles can describe one rotation. At pitch 90
  // or 270 yaw and roll turn about the same axis, and the split between them is arbitrary.
  ExpectSameRotation(QuatFromEuler(back), q);
  if (c.expected.x == 90 || c.expected.x == 270) return;  // gimbal lock: only the rotation is unique
  // The difference is not wrapped, so where 0 is expected a result of 359.999 would fail: rounding
  // noise just below zero has to come back as 0.
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(back[axis], c.expected[axis], 1e-2) << "axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 0, 0}, {30, 0, 0}},
                                           EulerCase{{0, 45, 0}, {0, 45, 0}}, EulerCase{{0, 0, 60}, {0, 0, 60}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-30, -90, -10}, {330, 270, 350}},
                                           EulerCase{{10, 200, 350}, {10, 200, 350}},
                                           EulerCase{{0, 360, 720}, {0, 0, 0}},
                                           EulerCase{{89, 10, 0}, {89, 10, 0}},
                                           EulerCase{{90, 30, 0}, {90, 30, 0}},
                                           EulerCase{{-90, 0, 40}, {270, 0, 40}}));

// Each pair of angles is chosen so that the reverse order gives another vector. Yaw before pitch
// would send forward to -X, which pitch leaves alone; yaw before roll would send right to -Z,
// which roll leaves alone.
TEST(EulerOrderTest, RollThenPitchThenYaw) {
  // Pitch 90 then yaw 90: forward (-Z) first tips to +Y and stays there.
  ExpectNear(QuatFromEuler({90, 90, 0}) * kForward, {0, 1, 0});
  // Roll 90 then yaw 90: right (+X) first rolls to +Y.
  ExpectNear(QuatFromEuler({0, 90, 90}) * kRight, {0, 1, 0});
  ExpectNear(QuatFromEuler({0, 90, 0}) * kForward, {-1, 0, 0});
}

TEST_F(TransformTest, LookAtTurnsForwardTowardThePoint) {
  parent->SetPosition({1, 0, 1});
  // Seen from {1, 0, 1} the targets lie straight ahead, to the side, behind and above, and
  // diagonally below. The third is {0, 3, 4} away, so forward must be {0, 0.6, 0.8}.
  for (const Vec3& target : {Vec3(1, 0, -5), Vec3(4, 0, 1), Vec3(1, 3, 5), Vec3(2, -1, 0)}) {
    parent->LookAt(target);
    ExpectNear(parent->forward(), glm::normalize(target - parent->position()));
    EXPECT_NEAR(parent->right().y, 0, kEps) << "no roll";
  }
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames) {
  Transform* leaf = world.CreateGameObject("Leaf", child)->transform();
  // A second Leaf directly under the parent shows that a plain name matches a direct child, while
  // the one under Child needs the full path.
  world.CreateGameObject("Leaf", parent);
  EXPECT_EQ(parent->Find("Child"), child);
  EXPECT_EQ(parent->Find("Child/Leaf"), leaf);
  EXPECT_EQ(parent->Find("Leaf")->parent(), parent);
  for (const char* missing : {"", "Leaf/Child", "Child/Leaf/Nothing", "Nope"})
    EXPECT_EQ(parent->Find(missing), nullptr) << '"' << missing << '"';
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
  for (const char* name : {"B", "C"}) world.CreateGameObject(name, parent);
  EXPECT_THAT(ChildNames(*parent), ElementsAre("Child", "B", "C"));
  EXPECT_EQ(parent->Find("C")->GetSiblingIndex(), 2);

  parent->Find("C")->SetAsFirstSibling();
  EXPECT_THAT(ChildNames(*parent), ElementsAre("C", "Child", "B"));
  child->SetAsLastSibling();
  EXPECT_THAT(ChildNames(*parent), ElementsAre("C", "B", "Child"));
  // An index past the end is clamped to the last place, and the other children close the gap.
  parent->Find("C")->SetSiblingIndex(99);
  EXPECT_THAT(ChildNames(*parent), ElementsAre("B", "Child", "C"));
  parent->Find("C")->SetSiblingIndex(1);
  EXPECT_THAT(ChildNames(*parent), ElementsAre("B", "C", "Child"));
  // Three children make 0 to 2 the valid indices; on either side GetChild returns null.
  EXPECT_EQ(parent->GetChild(3), nullptr);
  EXPECT_EQ(parent->GetChild(-1), nullptr);
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
  parent->SetEulerAngles({0, 90, 0});
  // Without a space argument the step follows the object's own axes: yaw 90 turns {0, 0, -1} into
  // {-1, 0, 0}. The World step below ignores the rotation.
  parent->Translate({0, 0, -1});
  ExpectNear(parent->position(), {-1, 0, 0});
  parent->Translate({0, 0, -1}, Space::World);
  ExpectNear(parent->position(), {-1, 0, -1});

  child->SetLocalEulerAngles({0, 0, 0});
  // The child already inherits yaw 90 from its parent, so another 90 about the world axis makes
  // 180.
  child->Rotate({0, 90, 0}, Space::World);
  ExpectSameRotation(child->rotation(), QuatFromEuler({0, 180, 0}));
  child->SetLocalEulerAngles({0, 0, 0});
  child->Rotate({90, 0, 0}, Space::Self);
  ExpectSameRotation(child->localRotation(), QuatFromEuler({90, 0, 0}));
}

}  // namespace
}  // namespace engine
