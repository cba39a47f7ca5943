/*
 * Cuts meshes with a plane and checks the halves by measuring them. The enclosed volume shows
 * whether the cut was capped properly, and the vertical range shows where it lies. The last test
 * cuts a whole game object and follows its pieces through the world: look, mesh, collider, rigid
 * body and fall.
 */
#include "platform/slicer/MeshSlicer.h"

#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Volume enclosed by a triangle mesh (divergence theorem); a hole or a flipped cap shows up here.
double Volume(const MeshData& m) {
  // Each triangle and the origin span a tetrahedron of signed volume dot(a, cross(b, c)) / 6. With
  // outward winding the sum is the enclosed volume; a flipped triangle counts with the wrong sign.
  double v = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
               c = m.vertices[m.indices[i + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return v;
}

std::pair<float, float> RangeY(const MeshData& m) {
  // Starting values beyond any test mesh, so the first vertex replaces both. A mesh without
  // vertices returns them unchanged.
  float lo = 1e9f, hi = -1e9f;
  for (const Vertex& v : m.vertices) {
    lo = std::min(lo, v.position.y);
    hi = std::max(hi, v.position.y);
  }
  return {lo, hi};
}

TEST(MeshSlicerTest, CutsABoxIntoTwoClosedHalves) {
  struct Case {
    float height;
    double frontVolume;
  };
  // The front is the side the normal points to. The box spans y from -0.5 to 0.5 with volume 1, so
  // a cut at 0.25 leaves 0.25 in front and 0.75 behind.
  for (const Case& c : {Case{0.0f, 0.5}, Case{0.25f, 0.25}, Case{-0.4f, 0.9}}) {
    auto halves = SliceMesh(MakePrimitive(PrimitiveShape::Box), {{0, c.height, 0}, {0, 1, 0}});
    ASSERT_TRUE(halves) << c.height;
    EXPECT_NEAR(Volume(halves->front), c.frontVolume, 1e-4) << c.height;
    EXPECT_NEAR(Volume(halves->back), 1.0 - c.frontVolume, 1e-4) << c.height;
    EXPECT_NEAR(RangeY(halves->front).first, c.height, 1e-5);
    EXPECT_NEAR(RangeY(halves->back).second, c.height, 1e-5);
  }
}

TEST(MeshSlicerTest, ASlantedCutOfACylinderStaysClosed) {
  const MeshData cylinder = MakePrimitive(PrimitiveShape::Cylinder, 32);
  auto halves = SliceMesh(cylinder, {{0, 0.2f, 0}, glm::normalize(Vec3(1, 2, 0.5f))});
  ASSERT_TRUE(halves);
  // Compared with the volume of the same mesh, not of an ideal cylinder, so its flat facets do not
  // matter.
  EXPECT_NEAR(Volume(halves->front) + Volume(halves->back), Volume(cylinder), 1e-3);
  EXPECT_GT(Volume(halves->front), 0);
  EXPECT_GT(Volume(halves->back), 0);
}

TEST(MeshSlicerTest, APlaneThatMissesCutsNothing) {
  const MeshData box = MakePrimitive(PrimitiveShape::Box);
  EXPECT_FALSE(SliceMesh(box, {{0, 2, 0}, {0, 1, 0}}));
  // A zero normal describes no plane, and the result is empty, as for a miss.
  EXPECT_FALSE(SliceMesh(box, {{0, 0, 0}, {0, 0, 0}}));
}

TEST(MeshSlicerTest, SlicedObjectBecomesTwoFallingPieces) {
  World world;
  GameObject* log = world.CreateGameObject("Log");
  log->transform()->SetPosition({0, 1, 0});
  log->transform()->SetLocalScale({2, 1, 1});
  log->AddComponent<MeshRenderer>()->material.color = {0.5f, 0.3f, 0.1f, 1};
  // Tests false once the object is destroyed, which is how the test sees the original go.
  Ref<GameObject> original = log;

  // A vertical cut at world x = 0.5: the front piece spans local x 0.25..0.5 (world 0.5..1).
  auto [front, back] = SliceObject(world, *log, {{0.5f, 1, 0}, {1, 0, 0}});
  ASSERT_TRUE(front && back);
  for (GameObject* piece : {front, back}) {
    auto* r = piece->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->material.color, (Color{0.5f, 0.3f, 0.1f, 1}));
    ASSERT_TRUE(RuntimeMesh(world, r->mesh));
    EXPECT_TRUE(piece->GetComponent<BoxCollider>());
    EXPECT_TRUE(piece->GetComponent<Rigidbody>());
  }
  // Collider sizes are in local units: 0.25 and 0.75 add up to the unit box, while the scale of 2
  // makes them 0.5 and 1.5 in the world.
  EXPECT_NEAR(front->GetComponent<BoxCollider>()->size().x, 0.25f, 1e-4);
  EXPECT_NEAR(back->GetComponent<BoxCollider>()->size().x, 0.75f, 1e-4);
  world.Tick(0.02);
  // Checked after a tick, by which time the original must have been removed.
  EXPECT_FALSE(original);
  for (int i = 0; i < 10; ++i) world.Tick(0.02);
  EXPECT_LT(front->transform()->position().y, 1.0f);  // the pieces fall
}

}  // namespace
}  // namespace engine
