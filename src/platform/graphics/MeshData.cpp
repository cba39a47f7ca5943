/*
 * Generates the vertices and triangles of the unit shapes. Box and plane are put together from
 * separate quads; sphere, capsule and cylinder are profiles, listed from bottom to top, that
 * Revolve turns around the Y axis. MakePrimitive picks the recipe and derives the number of
 * profile steps from `segments`. Every builder has to keep triangles counter-clockwise seen from
 * outside.
 */
#include "platform/graphics/MeshData.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The corners must run counter-clockwise seen from the side `n` points to. Each quad adds four
// vertices of its own and two triangles, 0-1-2 and 0-2-3, counted from `base`.
void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({a, n, {0, 0}});
  m.vertices.push_back({b, n, {1, 0}});
  m.vertices.push_back({c, n, {1, 1}});
  m.vertices.push_back({d, n, {0, 1}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Faces share no vertices, since each corner needs three different normals: 24 vertices and 36
// indices.
MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  AddQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  AddQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  return m;
}

MeshData Plane() {
  MeshData m;
  AddQuad(m, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
  return m;
}

// A surface of revolution around Y from a profile of (radius, y, normal radial part, normal y).
MeshData Revolve(const std::vector<Vec4>& profile, int segments) {
  MeshData m;
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      // `s` runs up to and including `segments`: the last column repeats the first one's position
      // with u = 1, so a texture closes at the seam instead of running backwards.
      const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      // The minus on the sine sets the direction of travel that makes the triangles below face
      // outward for a profile going upward.
      const float cx = std::cos(a), sz = -std::sin(a);
      const Vec4& p = profile[static_cast<size_t>(r)];
      // The tiny y added keeps a zero normal from being normalized. v follows the ring's index,
      // not its height, and needs at least two rings.
      m.vertices.push_back({{p.x * cx, p.y, p.x * sz},
                            glm::normalize(Vec3(p.z * cx, p.w, p.z * sz) + Vec3(0, 1e-6f, 0)),
                            {static_cast<float>(s) / static_cast<float>(segments),
                             static_cast<float>(r) / static_cast<float>(rings - 1)}});
    }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r + 1 < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // With 24 segments the stride is 25, so r = 1, s = 2 gives i0 = 27 and i1 = 52, and the
      // triangles 27-28-53 and 27-53-52.
      const uint32_t i0 = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
      const uint32_t i1 = i0 + stride;
      m.indices.insert(m.indices.end(), {i0, i0 + 1, i1 + 1, i0, i1 + 1, i1});
    }
  return m;
}

// A quarter circle of steps + 1 points, from pole to equator or equator to pole. The cosine and
// sine serve as the normal as well, because it points straight away from the centre. `steps` is a
// divisor and must be at least 1.
std::vector<Vec4> HemisphereProfile(float radius, float centreY, bool top, int steps) {
  std::vector<Vec4> out;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float phi = top ? t * kPi / 2 : -kPi / 2 + t * kPi / 2;  // bottom: -90..0, top: 0..90
    out.push_back({radius * std::cos(phi), centreY + radius * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  return out;
}

}  // namespace

MeshData MakePrimitive(PrimitiveShape shape, int segments) {
  switch (shape) {
    case PrimitiveShape::Box:
    // Mesh has no unit shape of its own here and gets the box.
    case PrimitiveShape::Mesh: return Box();
    case PrimitiveShape::Plane: return Plane();
    case PrimitiveShape::Sphere: {
      std::vector<Vec4> profile = HemisphereProfile(0.5f, 0, false, segments / 2);
      auto top = HemisphereProfile(0.5f, 0, true, segments / 2);
      // Skips the top's first point, which is the equator already ending the bottom half. With 24
      // segments that makes 13 + 12 = 25 rings.
      profile.insert(profile.end(), top.begin() + 1, top.end());
      return Revolve(profile, segments);
    }
    case PrimitiveShape::Capsule: {
      std::vector<Vec4> profile = HemisphereProfile(0.5f, -0.5f, false, segments / 4);
      auto top = HemisphereProfile(0.5f, 0.5f, true, segments / 4);
      // Here both equators stay: they lie at y = -0.5 and y = 0.5, and the band between them is
      // the straight side. The poles reach -1 and 1.
      profile.insert(profile.end(), top.begin(), top.end());
      return Revolve(profile, segments);
    }
    case PrimitiveShape::Cylinder: {
      // Caps get their own rings so their normals are flat.
      MeshData m = Revolve({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1},
                            {0, 1, 0, 1}},
                           segments);
      return m;
    }
  }
  // Reached only by a value outside the enumerators.
  return Box();
}

}  // namespace engine
