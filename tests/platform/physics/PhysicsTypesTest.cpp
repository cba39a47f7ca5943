/*
 * Checks that physics and walker components built from content, by type name and named fields,
 * behave properly in a running world. SetUp registers the types with the world's registry, Add
 * looks up a type and reads its fields, and a batch holds back waking until the fields are in
 * place. Raycasts and a few ticks then show that the values reached the simulation and not just
 * the members.
 */
#include "platform/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ContentValue.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/walker/CharacterWalker.h"
#include "platform/walker/WalkerTypes.h"

namespace engine {
namespace {

ContentValue Number(double d) { return ContentValue{d}; }
ContentValue Vector(double x, double y, double z) { return ContentValue{ContentValue::Array{Number(x), Number(y), Number(z)}}; }
ContentValue Text(std::string s) { return ContentValue{std::move(s)}; }

// Builds components the way content does: by type name, fields read before the object wakes.
class PhysicsTypesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration has to come before any Add or Find, and each test's new World needs it again.
    RegisterPhysicsTypes(world.types());
    RegisterWalkerTypes(world.types());
  }
  Component* Add(GameObject* o, const std::string& type, const std::vector<std::pair<std::string, ContentValue>>& fields) {
    const TypeInfo* info = world.types().Find(type);
    // The ASSERT macros return without a value and can't be used in a function that returns a
    // pointer. The failure is recorded with EXPECT, and the explicit checks then avoid using a
    // null.
    EXPECT_NE(info, nullptr) << type;
    if (!info) return nullptr;
    Component* c = o->AddComponent(*info);
    for (const auto& [name, value] : fields) {
      const FieldInfo* f = info->FindField(name);
      EXPECT_NE(f, nullptr) << type << "." << name;
      std::string error;
      // An unknown field is reported and skipped, so the remaining fields are still tried.
      if (!f) continue;
      EXPECT_TRUE(f->read(c, value, nullptr, error)) << type << "." << name << ": " << error;
    }
    return c;
  }

  World world;
};

TEST_F(PhysicsTypesTest, ContentBuildsWorkingCollidersBodiesAndWalkers) {
  GameObject* wall;
  GameObject* crate;
  GameObject* player;
  CapsuleCollider* pipe;
  {
    World::Batch batch(world);
    wall = world.CreateGameObject("Wall");
    wall->transform()->SetPosition({0, 0, -5});
    // The object is at z -5 and the centre offset moves the box to -4. With a depth of 2 its front
    // face is at -3, which gives the ray distance of 3 below.
    Add(wall, "BoxCollider", {{"size", Vector(4, 4, 2)}, {"center", Vector(0, 0, 1)}});
    GameObject* pipeObject = world.CreateGameObject("Pipe");
    pipeObject->transform()->SetPosition({10, 0, -5});
    pipe = static_cast<CapsuleCollider*>(
        Add(pipeObject, "CapsuleCollider", {{"radius", Number(0.25)}, {"height", Number(3)}, {"direction", Text("Z")}}));
    crate = world.CreateGameObject("Crate");
    crate->transform()->SetPosition({20, 5, 0});
    Add(crate, "SphereCollider", {{"radius", Number(0.5)}, {"isTrigger", ContentValue{true}}});
    Add(crate, "Rigidbody", {{"mass", Number(3)}, {"isKinematic", ContentValue{true}}});
    player = world.CreateGameObject("Player");
    player->transform()->SetPosition({30, 2, 0});
    Add(player, "CharacterWalker", {{"movementSpeed", Number(9)}, {"radius", Number(0.3)}, {"height", Number(1.2)}});
    // A mesh with no vertices must be read without error and must not stop the batch from waking.
    Add(world.CreateGameObject("Nothing"), "MeshCollider", {{"vertices", ContentValue{ContentValue::Array{}}}});
  }
  auto& physics = PhysicsSystem::Get(world);
  EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, -1}, 20)->distance, 3, 1e-3);
  EXPECT_EQ(pipe->direction(), CapsuleDirection::Z);
  // Lying along Z, the 3 m pipe reaches 1.5 m toward the ray, from -5 to -3.5. Had the direction
  // been ignored, its 0.25 radius would give 4.75.
  EXPECT_NEAR(physics.Raycast({10, 0, 0}, {0, 0, -1}, 20)->distance, 3.5f, 1e-3);
  EXPECT_FALSE(physics.Raycast({20, 10, 0}, {0, -1, 0}, 20)) << "a trigger";
  EXPECT_TRUE(crate->GetComponent<Rigidbody>()->isKinematic());
  // Ten ticks are enough for gravity to show: the kinematic crate must hold its height while the
  // walker drops.
  for (int i = 0; i < 10; ++i) world.Tick(0.02);
  EXPECT_FLOAT_EQ(crate->transform()->position().y, 5);
  EXPECT_FLOAT_EQ(player->GetComponent<CharacterWalker>()->movementSpeed, 9);
  EXPECT_LT(player->transform()->position().y, 2) << "falls";
  // The ray comes down on top of the walker, half of its 1.2 m height above its centre.
  EXPECT_NEAR(physics.Raycast({30, 10, 0}, {0, -1, 0}, 20)->point.y, player->transform()->position().y + 0.6f, 1e-3);
}

TEST_F(PhysicsTypesTest, EveryKitComponentHasItsContentName) {
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody",
                           "CharacterWalker", "WalkerCameraController", "TurnTowardCamera", "SmoothPosition"}) {
    const TypeInfo* info = world.types().Find(name);
    // ASSERT stops the test at the first missing name, since the lines below read through the
    // pointer.
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name, name);
    EXPECT_TRUE(info->create && info->clone) << name;
  }
}

}  // namespace
}  // namespace engine
