/*
 * Checks raycasts against known solids: which object is hit, where, and under which masks, flags
 * and states. Most tests shoot along -Z from the origin at boxes whose front face gives the
 * expected distance, so a box at z -5 with depth 2 is hit at 4. Several pin down when a change
 * becomes visible: at once for size, enabling and activation, but after a tick or an explicit sync
 * for transforms. The final test compares hundreds of random rays with a plain search over all
 * spheres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "PhysicsFixture.h"
#include "platform/Random.h"

namespace engine::testing {
namespace {

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, ReturnsTheNearestHitWithPointNormalAndDistance) {
  GameObject* near = Box("Near", {0, 0, -5}, {2, 2, 2});
  Box("Far", {0, 0, -10}, {2, 2, 2});
  auto hit = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, near);
  EXPECT_EQ(hit->collider, near->GetComponent<Collider>());
  EXPECT_NEAR(hit->distance, 4.0f, 1e-4);
  EXPECT_NEAR(hit->point.z, -4.0f, 1e-4);
  EXPECT_NEAR(hit->normal.z, 1.0f, 1e-4);
}

TEST_F(RaycastTest, StopsAtMaxDistanceAndIgnoresDegenerateRays) {
  Box("Wall", {0, 0, -5}, {2, 2, 2});
  // The face is 4 m away, so 3.9 falls just short and 4.1 just reaches it.
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 3.9f));
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 4.1f));
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}, 10));
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, -1));
  // Every ordered comparison with NaN is false, so a check such as "distance <= 0" would not catch
  // it. It needs handling of its own.
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, NAN));
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, -7}, PhysicsSystem::kInfinity)) << "direction need not be unit";
}

TEST_F(RaycastTest, LayerMaskSelectsWhatTheRaySees) {
  GameObject* player = Box("Player", {0, 0, -3}, {1, 1, 1});
  player->SetLayer(Layers::kPlayer);
  GameObject* wall = Box("Wall", {0, 0, -6}, {1, 1, 1});
  GameObject* ignored = Box("Ignored", {0, 0, -1.5f}, {0.5f, 0.5f, 0.5f});
  ignored->SetLayer(Layers::kIgnoreRaycast);

  // From the origin the order is ignored box, player, wall. Each mask removes or admits one of the
  // nearer ones, which shows that the ray goes on past what it can't see.
  struct Case {
    uint32_t mask;
    GameObject* expected;
  } cases[] = {
      {PhysicsSystem::kDefaultRaycastLayers, player},
      {~Layers::Bit(Layers::kPlayer) & PhysicsSystem::kDefaultRaycastLayers, wall},
      {Layers::kAll, ignored},
      {Layers::Bit(Layers::kPlayer), player},
      {0, nullptr},
  };
  for (const Case& c : cases) {
    auto hit = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20, c.mask);
    EXPECT_EQ(hit ? hit->gameObject : nullptr, c.expected) << "mask " << std::hex << c.mask;
  }
}

TEST_F(RaycastTest, TriggersAreHitOnlyWhenAsked) {
  GameObject* zone = Box("Zone", {0, 0, -3}, {1, 1, 1}, true);
  GameObject* wall = Box("Wall", {0, 0, -6}, {1, 1, 1});
  EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)->gameObject, wall);
  // The zone stands in front of the wall, so asking for triggers changes the nearest hit.
  EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20, Layers::kAll, true)->gameObject, zone);
}

TEST_F(RaycastTest, DestroyedColliderIsNoLongerHitAfterTheEndOfTheFrame) {
  GameObject* front = Box("Front", {0, 0, -3}, {1, 1, 1});
  GameObject* back = Box("Back", {0, 0, -6}, {1, 1, 1});
  world.Destroy(front);
  // The object lives to the end of the frame, like every destroyed object.
  EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)->gameObject, front);
  world.Tick(0.02);
  auto hit = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, back);

  // Destroying just the component must remove the shape as well, again after the frame ends, while
  // its GameObject lives on.
  world.Destroy(back->GetComponent<BoxCollider>());
  world.Tick(0.02);
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
}

TEST_F(RaycastTest, DisabledAndDeactivatedCollidersAreSkippedUntilBack) {
  GameObject* wall = Box("Wall", {0, 0, -3}, {1, 1, 1});
  // No tick comes between these changes and the rays: enabling and activation must act on the
  // physics world at once.
  wall->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
  wall->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
  wall->SetActive(false);
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
  wall->SetActive(true);
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
}

TEST_F(RaycastTest, MovedCollidersAreSeenAfterTheNextStep) {
  GameObject* wall = Box("Wall", {0, 0, -3}, {1, 1, 1});
  wall->transform()->SetPosition({10, 0, -3});
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)) << "not synced yet";
  world.Tick(0.02);
  EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
  wall->transform()->SetPosition({0, 0, -3});
  // An explicit sync makes the move visible to queries without advancing the world.
  physics().SyncTransforms();
  EXPECT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20));
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
  // Created out of order on purpose, so that the expected A, B, C can only come from sorting by
  // distance.
  Box("C", {0, 0, -9}, {1, 1, 1});
  Box("A", {0, 0, -3}, {1, 1, 1});
  Box("B", {0, 0, -6}, {1, 1, 1});
  Box("Beside", {5, 0, -6}, {1, 1, 1});
  auto hits = physics().RaycastAll({0, 0, 0}, {0, 0, -1}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "A");
  EXPECT_EQ(hits[1].gameObject->name(), "B");
  EXPECT_EQ(hits[2].gameObject->name(), "C");
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4);
}

// Every shape, posed and scaled, against the same ray along -Z from the origin.
TEST_F(RaycastTest, HitsEachShapeOnItsSurface) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> make;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
    float distance;
  };
  // Distances follow from the shapes. A 2 m box scaled by 3 in depth reaches 3 m toward the ray,
  // from 5 to 2. A unit box turned by 45 degrees shows an edge half a diagonal, about 0.707, from
  // its centre.
  const Case cases[] = {
      {"box", [](GameObject* o) { o->AddComponent<BoxCollider>()->SetSize({2, 2, 2}); }, {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, 4},
      {"box scaled", [](GameObject* o) { o->AddComponent<BoxCollider>()->SetSize({2, 2, 2}); }, {0, 0, -5}, {0, 0, 0}, {1, 1, 3}, 2},
      {"box turned 45", [](GameObject* o) { o->AddComponent<BoxCollider>(); }, {0, 0, -5}, {0, 45, 0}, {1, 1, 1}, 5 - std::sqrt(0.5f)},
      {"box off centre", [](GameObject* o) { o->AddComponent<BoxCollider>()->SetCenter({0, 0, 1}); }, {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, 3.5f},
      {"sphere", [](GameObject* o) { o->AddComponent<SphereCollider>()->SetRadius(1); }, {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, 4},
      {"sphere scaled by largest axis", [](GameObject* o) { o->AddComponent<SphereCollider>()->SetRadius(1); }, {0, 0, -5}, {0, 0, 0}, {2, 1, 1}, 3},
      {"capsule side", [](GameObject* o) { o->AddComponent<CapsuleCollider>(); }, {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, 4.5f},
      {"capsule end on", [](GameObject* o) {
         auto* c = o->AddComponent<CapsuleCollider>();
         c->SetDirection(CapsuleDirection::Z);
         // The height includes the round ends: 4 m along Z puts the near tip 2 m in front of the
         // centre, at distance 3.
         c->SetHeight(4);
       }, {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, 3},
      {"mesh quad", [](GameObject* o) {
         // Two triangles share the diagonal from corner 0 to corner 2, and the ray meets the quad
         // exactly on it. A hit there must not slip between the triangles.
         o->AddComponent<MeshCollider>()->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
       }, {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = world.CreateGameObject(c.name);
    // The pose is set before the collider is added, so the shape starts out in place and the ray
    // needs no tick or sync first.
    o->transform()->SetPosition(c.position);
    o->transform()->SetEulerAngles(c.euler);
    o->transform()->SetLocalScale(c.scale);
    c.make(o);
    auto hit = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, o);
    EXPECT_NEAR(hit->distance, c.distance, 2e-3);
    // The limit is loose because of the turned box, where a face normal has a z of only about
    // 0.707.
    EXPECT_GT(hit->normal.z, 0.5f) << "normal faces the ray";
    // The shape has to be gone before the next case, which uses the same spot.
    world.Destroy(o);
    world.Tick(0.02);
  }
}

TEST_F(RaycastTest, RayStartingInsideAColliderPassesOut) {
  // The origin is inside the room, and the ray must report neither its inner nor its outer side.
  Box("Room", {0, 0, 0}, {4, 4, 4});
  GameObject* wall = Box("Wall", {0, 0, -6}, {1, 1, 1});
  auto hit = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, wall);
}

TEST_F(RaycastTest, ChildColliderOfABodyReportsItselfAndTheBody) {
  GameObject* crate = world.CreateGameObject("Crate");
  crate->transform()->SetPosition({0, 0, -5});
  auto* body = crate->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  GameObject* lid = world.CreateGameObject("Lid", crate->transform());
  lid->transform()->SetLocalPosition({0, 1, 0});
  auto* lidBox = lid->AddComponent<BoxCollider>();
  // The crate's own box covers y -0.5 to 0.5 and the lid's 0.5 to 1.5, so rays at heights 0 and 1
  // tell the two apart although one body carries both.
  crate->AddComponent<BoxCollider>();

  auto hit = physics().Raycast({0, 1, 0}, {0, 0, -1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, lidBox);
  EXPECT_EQ(hit->gameObject, lid);
  EXPECT_EQ(hit->rigidbody, body);
  EXPECT_EQ(lidBox->attachedRigidbody(), body);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
  auto low = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->gameObject, crate);
}

TEST_F(RaycastTest, ResizedColliderIsHitAtItsNewSize) {
  GameObject* wall = Box("Wall", {0, 0, -5}, {1, 1, 1});
  wall->GetComponent<BoxCollider>()->SetSize({1, 1, 4});
  EXPECT_NEAR(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)->distance, 3.0f, 1e-4);
  // Scale belongs to the transform, so unlike SetSize it needs the tick. The depth becomes 4 times
  // 2, and the face moves to 5 - 4 = 1.
  wall->transform()->SetLocalScale({1, 1, 2});
  world.Tick(0.02);
  EXPECT_NEAR(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)->distance, 1.0f, 1e-4);
}

// Spheres are simple enough to find the nearest one by hand: the ray index must agree on every
// ray, with all spheres in its tree, and after some moved (then listed apart) or went.
TEST_F(RaycastTest, NearestHitAgreesWithASearchOfEverySphere) {
  // The test's own record of a sphere. A null object marks one that was destroyed, and the center
  // must be changed together with the transform.
  struct Ball {
    GameObject* object;
    Vec3 center;
    float radius;
  };
  std::vector<Ball> balls;
  // Fixed seeds repeat the same spheres and rays on each run, so a reported ray number can be
  // looked at again.
  Random random(7);
  for (int i = 0; i < 400; ++i) {
    const Vec3 c{random.Range(-20.0f, 20.0f), random.Range(-5.0f, 5.0f), random.Range(-20.0f, 20.0f)};
    const float r = random.Range(0.2f, 1.5f);
    GameObject* o = world.CreateGameObject("Ball" + std::to_string(i));
    o->transform()->SetPosition(c);
    o->AddComponent<SphereCollider>()->SetRadius(r);
    balls.push_back({o, c, r});
  }
  auto expected = [&](const Vec3& origin, const Vec3& dir, float length) -> const Ball* {
    const Ball* best = nullptr;
    // Starting at the ray's length makes the distance comparison below reject spheres beyond its
    // end too.
    float bestT = length;
    for (const Ball& b : balls) {
      if (!b.object) continue;
      // Solves t*t + 2*half*t + c = 0 for a unit direction. With the origin at 0, direction -Z and
      // a radius 1 sphere at z -5: m is (0, 0, 5), c = 24, half = -5, disc = 1, and t = 5 - 1 = 4.
      const Vec3 m = origin - b.center;
      const float c = glm::dot(m, m) - b.radius * b.radius;
      const float half = glm::dot(m, dir);
      const float disc = half * half - c;
      // Skips spheres that hold the origin (c <= 0), as a raycast does, those behind it (half >
      // 0), and those the line misses (disc < 0).
      if (c <= 0 || half > 0 || disc < 0) continue;
      const float t = -half - std::sqrt(disc);
      if (t <= bestT) {
        bestT = t;
        best = &b;
      }
    }
    return best;
  };
  auto check = [&](const char* phase) {
    SCOPED_TRACE(phase);
    // Seeded anew on each call, so both phases shoot the same 300 rays.
    Random rays(11);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
      const Vec3 origin{rays.Range(-20.0f, 20.0f), rays.Range(-5.0f, 5.0f), rays.Range(-20.0f, 20.0f)};
      // The search above assumes a unit direction; otherwise its t would not be a distance.
      const Vec3 dir = glm::normalize(Vec3{rays.Range(-1.0f, 1.0f), rays.Range(-1.0f, 1.0f), rays.Range(-1.0f, 1.0f)});
      const Ball* want = expected(origin, dir, 15);
      auto hit = physics().Raycast(origin, dir, 15);
      ASSERT_EQ(hit.has_value(), want != nullptr) << "ray " << i;
      if (!want) continue;
      ++hits;
      EXPECT_EQ(hit->gameObject, want->object) << "ray " << i;
      auto all = physics().RaycastAll(origin, dir, 15);
      ASSERT_FALSE(all.empty());
      EXPECT_EQ(all.front().gameObject, want->object) << "ray " << i;
    }
    // Without a minimum number of hits, the two sides could agree merely because nearly every ray
    // missed.
    EXPECT_GT(hits, 50);
  };
  check("in the tree");
  // Moves spheres 0, 9, 18 and so on, while the next loop removes 4, 13, 22 and so on. The two
  // sets never overlap, so no moved sphere is also destroyed.
  for (size_t i = 0; i < balls.size(); i += 9) {
    balls[i].center += Vec3(0.5f, 0, 0);
    balls[i].object->transform()->SetPosition(balls[i].center);
  }
  for (size_t i = 4; i < balls.size(); i += 9) {
    world.Destroy(balls[i].object);
    balls[i].object = nullptr;
  }
  // One tick brings both the moves and the removals into the physics world before the rays are
  // repeated.
  world.Tick(0.02);
  check("after moves and removals");
}

}  // namespace
}  // namespace engine::testing
