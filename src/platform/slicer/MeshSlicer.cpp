/*
 * Cuts a triangle mesh in two along a plane and can replace a world object with the two pieces.
 * SliceObject picks the source mesh, moves the plane into the object's space and passes both to
 * SliceMesh. That clips each triangle against both sides, gathers the points on the plane and has
 * AddCap close each half with them. The halves are then stored as named assets under the
 * "runtime/" prefix, which is how RuntimeMesh finds them when a piece is cut again.
 */
#include "platform/slicer/MeshSlicer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kOnPlane = 1e-5f;

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  // The tiny offset keeps normalize from dividing by zero when opposite normals cancel out
  // halfway.
  return {glm::mix(a.position, b.position, t), glm::normalize(glm::mix(a.normal, b.normal, t) + Vec3(1e-9f)),
          glm::mix(a.uv, b.uv, t)};
}

// Gives each triangle three vertices of its own, so a cap can meet the surface at a sharp edge
// without sharing normals.
void AddTriangle(MeshData& m, const Vertex& a, const Vertex& b, const Vertex& c) {
  const auto base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// Fans a cap over the cut points; `outward` is the cap's normal (pointing out of its half).
void AddCap(MeshData& m, std::vector<Vec3> points, const Vec3& outward) {
  if (points.size() < 3) return;
  Vec3 centre(0);
  for (const Vec3& p : points) centre += p;
  centre /= static_cast<float>(points.size());
  // Angles in the plane, seen from outside the half, so the fan winds counter-clockwise.
  const Vec3 u = glm::normalize(std::fabs(outward.y) < 0.9f ? glm::cross(outward, kUp) : glm::cross(outward, kRight));
  const Vec3 v = glm::cross(outward, u);
  std::sort(points.begin(), points.end(), [&](const Vec3& a, const Vec3& b) {
    return std::atan2(glm::dot(a - centre, v), glm::dot(a - centre, u)) <
           std::atan2(glm::dot(b - centre, v), glm::dot(b - centre, u));
  });
  // Triangles sharing an edge each add the same cut point. Sorting by angle puts such copies side
  // by side, which std::unique needs.
  points.erase(std::unique(points.begin(), points.end(),
                           [](const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-5f; }),
               points.end());
  const Vertex c{centre, outward, {0.5f, 0.5f}};
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3& a = points[i];
    const Vec3& b = points[(i + 1) % points.size()];
    AddTriangle(m, c, {a, outward, {0, 0}}, {b, outward, {1, 0}});
  }
}

}  // namespace

std::optional<SlicedMesh> SliceMesh(const MeshData& mesh, const SlicePlane& plane) {
  if (glm::length(plane.normal) < 1e-9f) return std::nullopt;
  const Vec3 n = glm::normalize(plane.normal);
  const float offset = glm::dot(n, plane.point);
  SlicedMesh out;
  std::vector<Vec3> cut;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                          &mesh.vertices[mesh.indices[i + 2]]};
    float d[3];
    for (int k = 0; k < 3; ++k) {
      d[k] = glm::dot(n, v[k]->position) - offset;
      // Snapping to exactly 0 makes a corner count as on the plane for both sides and avoids
      // sliver triangles beside it.
      if (std::fabs(d[k]) < kOnPlane) d[k] = 0;
    }
    // Clip the triangle against each side: a convex polygon per side, fanned into triangles.
    for (int side = 0; side < 2; ++side) {
      const float sign = side == 0 ? 1.0f : -1.0f;
      std::vector<Vertex> poly;
      for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        const float a = d[k] * sign, b = d[j] * sign;
        if (a >= 0) poly.push_back(*v[k]);
        if ((a > 0 && b < 0) || (a < 0 && b > 0)) {
          // The share of the way to the crossing: distances 3 and -1 give 3 / 4 = 0.75. Flipping
          // both signs gives the same value, so both halves meet at one point and only side 0
          // records it.
          const Vertex x = Lerp(*v[k], *v[j], a / (a - b));
          poly.push_back(x);
          if (side == 0) cut.push_back(x.position);
        }
      }
      // This side holds at most a corner or an edge of the triangle, which has no area.
      if (poly.size() < 3) continue;
      // Triangles lying in the plane belong to the front only.
      if (side == 1 && d[0] == 0 && d[1] == 0 && d[2] == 0) continue;
      MeshData& target = side == 0 ? out.front : out.back;
      // With distances 1, -1, -1 the front polygon has three points and gives one triangle; the
      // back has four and gives two.
      for (size_t k = 1; k + 1 < poly.size(); ++k) AddTriangle(target, poly[0], poly[k], poly[k + 1]);
    }
    // Corners lying on the plane belong to the cap's outline too, but the crossing test above
    // skips them.
    for (int k = 0; k < 3; ++k)
      if (d[k] == 0) cut.push_back(v[k]->position);
  }
  if (out.front.indices.empty() || out.back.indices.empty()) return std::nullopt;
  // The front half lies on the normal's side, so its cap faces the other way.
  AddCap(out.front, cut, -n);
  AddCap(out.back, cut, n);
  return out;
}

const MeshData* RuntimeMesh(const World& world, const std::string& name) {
  if (name.rfind("runtime/", 0) != 0) return nullptr;
  auto mesh = world.assets().Find<MeshData>(name);
  // The shared pointer ends here, so the result is valid only while another owner, such as the
  // world's assets, keeps the mesh.
  return mesh.get();
}

std::pair<GameObject*, GameObject*> SliceObject(World& world, GameObject& target, const SlicePlane& worldPlane) {
  auto* renderer = target.GetComponent<MeshRenderer>();
  if (!renderer) {
    Log::Warning("slicer", "'", target.name(), "' has no MeshRenderer to cut");
    return {nullptr, nullptr};
  }
  std::shared_ptr<MeshData> source;
  if (renderer->shape != PrimitiveShape::Mesh) {
    source = std::make_shared<MeshData>(MakePrimitive(renderer->shape));
  } else if (const MeshData* runtime = RuntimeMesh(world, renderer->mesh)) {
    source = std::make_shared<MeshData>(*runtime);
  } else {
    Log::Warning("slicer", "'", target.name(), "': only primitives and cut meshes can be cut");
    return {nullptr, nullptr};
  }
  // The plane in the object's own space, where the mesh lives.
  Transform* t = target.transform();
  const Mat4 toLocal = t->worldToLocalMatrix();
  SlicePlane local;
  local.point = Vec3(toLocal * Vec4(worldPlane.point, 1));
  // A plane's normal maps to local space by the transposed matrix, not the inverse one. With x
  // scaled by 2, world normal (1, 1, 0) becomes (2, 1, 0); SliceMesh normalises it.
  local.normal = glm::transpose(glm::mat3(t->localToWorldMatrix())) * worldPlane.normal;
  auto halves = SliceMesh(*source, local);
  if (!halves) return {nullptr, nullptr};

  auto make = [&](MeshData& half, const char* suffix) {
    std::string meshName;
    // The asset count is only a first guess at a free number: with 12 assets it tries
    // "runtime/slice-12", then 13 if that is taken.
    for (size_t n = world.assets().size();; ++n) {
      meshName = "runtime/slice-" + std::to_string(n);
      if (!world.assets().Find<MeshData>(meshName)) break;
    }
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vertex& v : half.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    // Moving empties `half`, so the bounds have to be measured before this.
    world.assets().Put(meshName, std::make_shared<MeshData>(std::move(half)));
    GameObject* piece = world.CreateGameObject(target.name() + suffix, t->parent());
    piece->SetTag(target.tag());
    piece->SetLayer(target.layer());
    // The cut vertices are still in the target's local space, so the same parent and local
    // transform leave each piece where it was.
    piece->transform()->SetLocalPosition(t->localPosition());
    piece->transform()->SetLocalRotation(t->localRotation());
    piece->transform()->SetLocalScale(t->localScale());
    auto* r = piece->AddComponent<MeshRenderer>();
    r->shape = PrimitiveShape::Mesh;
    r->mesh = meshName;
    r->material = renderer->material;
    auto* box = piece->AddComponent<BoxCollider>();
    box->SetCenter((lo + hi) * 0.5f);
    // A very thin half still gets a box with some thickness on each axis.
    box->SetSize(glm::max(hi - lo, Vec3(0.01f)));
    piece->AddComponent<Rigidbody>();
    return piece;
  };
  GameObject* front = make(halves->front, " (front)");
  GameObject* back = make(halves->back, " (back)");
  // Must come last: `make` reads the target, its transform and its renderer for both pieces.
  world.Destroy(&target);
  return {front, back};
}

}  // namespace engine
