#include "render/BoxSides.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/Math.h"
#include "platform/graphics/MeshData.h"

namespace engine {
namespace {

constexpr unsigned kPosZ = 1, kNegZ = 2, kPosX = 4, kNegX = 8, kPosY = 16, kNegY = 32;

Mat4 Place(Vec3 position, float yawDegrees, Vec3 scale) {
  Mat4 m = glm::translate(Mat4(1), position);
  m = glm::rotate(m, glm::radians(yawDegrees), Vec3(0, 1, 0));
  return glm::scale(m, scale);
}

TEST(BoxSidesToward, SelectsTheSidesTheEyeSees) {
  struct Case {
    const char* name;
    Mat4 model;
    Vec3 eye;
    unsigned sides;
  };
  const Case cases[] = {
      {"in front", Mat4(1), {0, 0, 5}, kPosZ},
      {"behind", Mat4(1), {0, 0, -5}, kNegZ},
      {"above a corner", Mat4(1), {3, 4, 5}, kPosX | kPosY | kPosZ},
      {"below, left", Mat4(1), {-3, -4, 0.2f}, kNegX | kNegY},
      {"inside", Mat4(1), {0.1f, 0.2f, -0.3f}, 0},
      // Scaled: 4 m wide, so an eye 1.5 m to the side is still level with the +Z side only.
      {"scaled", Place({0, 0, 0}, 0, {4, 1, 1}), {1.5f, 0, 3}, kPosZ},
      // Turned a quarter to the left: the box's +X side now faces world -Z.
      {"turned", Place({10, 0, 0}, 90, {1, 1, 1}), {10, 0, -6}, kPosX},
      {"moved", Place({10, 0, 0}, 0, {1, 1, 1}), {0, 0, 0}, kNegX},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxSidesToward(c.model, c.eye), c.sides) << c.name;
}

TEST(BoxSidesToward, MatchesTheWindingOfTheBuiltBox) {
  // A side is selected exactly when its triangles are front-facing to the eye, which is what the
  // rasteriser keeps: the merged geometry must not lose or add a side.
  const MeshData box = MakePrimitive(PrimitiveShape::Box);
  const Mat4 model = Place({2, 1, -3}, 33, {1.5f, 0.7f, 2.2f});
  const Vec3 eyes[] = {{0, 3, 4}, {9, -2, -3}, {2, 8, -3}, {-5, 0.5f, -9}};
  for (const Vec3& eye : eyes) {
    const unsigned sides = BoxSidesToward(model, eye);
    for (unsigned side = 0; side < 6; ++side) {
      const Vec3 a = Vec3(model * Vec4(box.vertices[box.indices[side * 6]].position, 1));
      const Vec3 b = Vec3(model * Vec4(box.vertices[box.indices[side * 6 + 1]].position, 1));
      const Vec3 c = Vec3(model * Vec4(box.vertices[box.indices[side * 6 + 2]].position, 1));
      const bool front = glm::dot(glm::cross(b - a, c - a), eye - a) > 0;
      EXPECT_EQ((sides >> side) & 1u, front ? 1u : 0u) << "side " << side;
    }
  }
}

TEST(WorldUv, BoxesSideBySideContinueOnePatternAtTheWorldsScale) {
  const struct {
    const char* side;
    Vec3 normal;
    Vec3 a, b;   // two points on that side
    Vec2 step;   // their difference in repeats at 2 m a repeat
  } cases[] = {
      {"floor", {0, 1, 0}, {1, 0, 1}, {3, 0, 5}, {1, -2}},
      {"wall facing z", {0, 0, -1}, {1, 1, 7}, {2, 3, 7}, {0.5f, -1}},
      {"wall facing x", {1, 0, 0}, {4, 1, 2}, {4, 2, 6}, {2, -0.5f}},
      {"a side turned a little off x", {0.9f, 0, 0.3f}, {0, 0, 0}, {0, 2, 2}, {1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    const Vec2 d = WorldUv(c.b, c.normal, 2) - WorldUv(c.a, c.normal, 2);
    EXPECT_NEAR(d.x, c.step.x, 1e-5);
    EXPECT_NEAR(d.y, c.step.y, 1e-5);
  }
  // The seam of two boxes meeting at x = 1: the same point has the same coordinates on both.
  const Mat4 left = Place({0.5f, 0, 0}, 0, {1, 0.2f, 1}), right = Place({2, 0, 0}, 0, {2, 0.2f, 1});
  const Vec3 seamLeft = Vec3(left * Vec4(0.5f, 0.5f, 0.5f, 1)), seamRight = Vec3(right * Vec4(-0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(WorldUv(seamLeft, {0, 1, 0}, 1.5f), WorldUv(seamRight, {0, 1, 0}, 1.5f));
}

}  // namespace
}  // namespace engine
