/*
 * Finds which sides of a placed unit box an eye can see, and world-aligned texture coordinates for
 * points on them.
 */
#include "render/BoxSides.h"

#include <array>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

unsigned BoxSidesToward(const Mat4& model, const Vec3& eye) {
  constexpr std::array<int, 6> kAxis = {2, 2, 0, 0, 1, 1};
  constexpr std::array<float, 6> kSign = {1, -1, 1, -1, 1, -1};
  const Vec3 local = Vec3(glm::affineInverse(model) * Vec4(eye, 1));
  unsigned sides = 0;
  // The test is strict: an eye inside the box, or exactly on a side's plane, does not get that
  // side.
  for (size_t side = 0; side < 6; ++side)
    if (kSign[side] * local[kAxis[side]] > 0.5f) sides |= 1u << side;
  return sides;
}

Vec2 WorldUv(const Vec3& position, const Vec3& normal, float tiling) {
  const Vec3 a = glm::abs(normal);
  const int across = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
  const int u = across == 0 ? 2 : 0, v = across == 1 ? 2 : 1;
  return Vec2(position[u], -position[v]) / tiling;
}

}  // namespace engine
