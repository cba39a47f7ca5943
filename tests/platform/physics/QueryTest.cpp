/*
 * Exercises the physics queries that use a volume instead of a thin ray: sphere overlap, sphere
 * cast, and the sweep and penetration test of an existing collider. Each test places a few solids
 * at known distances and compares the result with values worked out from their sizes. The last
 * test uses raycasts to check that instances of a template enter the physics world while the
 * template stays out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"

namespace engine::testing {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, OverlapSphereFindsWhatTouchesItByMaskAndTriggerFlag) {
  GameObject* near = Box("Near", {1.2f, 0, 0}, {1, 1, 1});
  GameObject* player = Box("Player", {0, 0, 1.2f}, {1, 1, 1});
  player->SetLayer(Layers::kPlayer);
  GameObject* zone = Box("Zone", {-1.2f, 0, 0}, {1, 1, 1}, true);
  Box("Far", {5, 0, 0}, {1, 1, 1});

  // Sorting the names keeps the test independent of the order in which the overlap lists its
  // finds.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"Near", "Player"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1, Layers::Bit(Layers::kPlayer))), (std::vector<std::string>{"Player"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 0}, 1, Layers::kAll, true)),
            (std::vector<std::string>{"Near", "Player", "Zone"}));
  // The nearest faces are 0.7 m from the origin (1.2 minus half a metre), so radius 1 reaches them
  // and 0.5 does not.
  EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, 0.5f).empty());
  EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, -1).empty());
  (void)near;
  (void)zone;
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
  Box("Wall", {0, 0, -5}, {4, 4, 1});
  // The post covers x 0.8 to 1.0, beside the ray but within the sphere's radius of 1. The sphere
  // touches its front edge after about 1.3 m, well before the wall at 3.5.
  GameObject* post = Box("Post", {0.9f, 0, -2}, {0.2f, 4, 0.2f});
  auto thin = physics().Raycast({0, 0, 0}, {0, 0, -1}, 20);
  ASSERT_TRUE(thin);
  EXPECT_EQ(thin->gameObject->name(), "Wall");
  auto fat = physics().SphereCast({0, 0, 0}, 1, {0, 0, -1}, 20);
  ASSERT_TRUE(fat);
  EXPECT_EQ(fat->gameObject, post) << "the ray misses the post, the sphere does not";
  EXPECT_LT(fat->distance, 2);
  EXPECT_FALSE(physics().SphereCast({0, 0, 0}, 1, {0, 0, -1}, 20, Layers::Bit(9)));
}

TEST_F(QueryTest, SweepOfAColliderSkipsItselfAndSurfacesItLeaves) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Box("Wall", {0, 1, -3}, {4, 2, 0.2f});
  GameObject* mover = world.CreateGameObject("Mover");
  mover->transform()->SetPosition({0, 1.0f, 0});
  auto* capsule = mover->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2);
  mover->AddComponent<Rigidbody>()->SetIsKinematic(true);

  // Starts 1 cm clear of the floor. The wall's face is at z -2.9 and the capsule's radius is 0.5,
  // so it can travel 2.4 m.
  auto ahead = physics().SweepCollider(*capsule, {0, 1.01f, 0}, {0, 1.01f, -5});
  ASSERT_TRUE(ahead);
  EXPECT_EQ(ahead->gameObject->name(), "Wall");
  EXPECT_NEAR(ahead->distance, 2.4f, 0.02f);
  EXPECT_GT(ahead->normal.z, 0.9f);
  // Resting on the floor: moving up leaves it, so nothing is in the way.
  EXPECT_FALSE(physics().SweepCollider(*capsule, {0, 1.0f, 0}, {0, 3, 0}));
  // The start pose is the one passed in, not the mover's own at y 1. The sweep goes through the
  // place where the capsule really stands and must not report it.
  auto down = physics().SweepCollider(*capsule, {0, 1.5f, 0}, {0, 0, 0});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 0.5f, 0.02f);

  // At y 0.8 the capsule's lower end is 0.2 m under the floor, and the result is the push that
  // lifts it out.
  auto push = physics().ComputePenetration(*capsule, {0, 0.8f, 0});
  ASSERT_TRUE(push);
  EXPECT_NEAR(push->y, 0.2f, 0.02f);
  EXPECT_FALSE(physics().ComputePenetration(*capsule, {0, 1.1f, 0}));
}

TEST_F(QueryTest, CopiesOfATemplateEachJoinTheWorld) {
  auto crate = world.CreateTemplate("Crate");
  crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* a = world.Instantiate(*crate, {0, 0, -3}, Quat(1, 0, 0, 0));
  GameObject* b = world.Instantiate(*crate, {0, 0, -6}, Quat(1, 0, 0, 0));
  world.Tick(0.02);
  EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)->gameObject, a);
  world.Destroy(a);
  world.Tick(0.02);
  EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, -1}, 20)->gameObject, b);
  // The template's collider never joins the physics world, so it can't be hit by a query.
  EXPECT_FALSE(crate->GetComponent<Collider>()->inPhysicsWorld());
}

}  // namespace
}  // namespace engine::testing
