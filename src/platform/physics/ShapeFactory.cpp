/*
 * Turns collider geometry and a scale into a Bullet shape, a matching primitive for ray tests and
 * a scaled centre offset. Both forms are built from the same corrected sizes, so ray tests and
 * collisions agree on the dimensions. Meshes take a separate path that copies their triangles, and
 * may yield a null shape that callers must handle.
 */
#include "platform/physics/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine {

namespace {

constexpr btScalar kMinExtent = btScalar(1e-3);
// Bullet rounds box edges by the margin, inside the box; thin boxes get a thinner one.
constexpr btScalar kBoxMargin = btScalar(0.04);

// Replaces NaN or infinity with the fallback, drops the sign and lifts tiny values to kMinExtent:
// -2 becomes 2 and 0 becomes 0.001.
btScalar Sane(float value, float fallback, std::string_view what, std::string_view objectName) {
  if (!std::isfinite(value)) {
    Log::Warning("physics", "'", objectName, "': ", what, " is not a number; using ", fallback);
    return fallback;
  }
  return std::max(btScalar(std::fabs(value)), kMinExtent);
}

// Owns its triangles: Bullet's mesh shape only points at them.
class OwnedMeshShape final : public btBvhTriangleMeshShape {
 public:
  // The base is initialised before mesh_, so mesh.get() is read before the move empties the
  // argument. The base builds its tree here, so the triangles must already be in the mesh.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

std::unique_ptr<btCollisionShape> BuildMesh(const ColliderShape& g, const btVector3& scale,
                                            std::string_view objectName) {
  if (!g.vertices || !g.indices || g.indices->empty()) return nullptr;  // not set yet
  const auto& v = *g.vertices;
  const auto& idx = *g.indices;
  if (idx.size() % 3 != 0)
    Log::Warning("physics", "'", objectName, "': mesh index count ", idx.size(), " is not a multiple of 3; the rest is skipped");
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  size_t skipped = 0;
  // Whole triples only: with 7 indices, triangles start at 0 and 3 and the last index is left out.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) {
      ++skipped;
      continue;
    }
    // Scale is baked into the vertices with its sign, so a negative axis mirrors the mesh.
    auto at = [&](uint32_t k) {
      const Vec3& p = v[k];
      return btVector3(p.x, p.y, p.z) * scale;
    };
    mesh->addTriangle(at(idx[i]), at(idx[i + 1]), at(idx[i + 2]), false);
  }
  if (skipped > 0)
    Log::Warning("physics", "'", objectName, "': ", skipped, " mesh triangles index past the ", v.size(), " vertices; skipped");
  if (mesh->getNumTriangles() == 0) {
    Log::Warning("physics", "'", objectName, "': the mesh collider has no triangles; it collides with nothing");
    return nullptr;
  }
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& g, const btVector3& rawScale, std::string_view objectName) {
  BuiltShape out;
  // Sizes use the absolute scale, but the offset keeps the sign: at x scale -2, a centre at x 1
  // moves to -2 while a box's width doubles.
  const btVector3 scale = rawScale.absolute();
  const btVector3 center(g.center.x, g.center.y, g.center.z);
  out.offset = center * rawScale;
  switch (g.kind) {
    case ColliderShape::Kind::Box: {
      btVector3 half(Sane(g.size.x, 1, "box size", objectName), Sane(g.size.y, 1, "box size", objectName),
                     Sane(g.size.z, 1, "box size", objectName));
      half = (half * scale * btScalar(0.5));
      // Applied again after scaling, because a zero or tiny scale can flatten a size that Sane had
      // accepted.
      half.setMax(btVector3(kMinExtent, kMinExtent, kMinExtent));
      auto box = std::make_unique<btBoxShape>(half);
      // A quarter of the thinnest half extent, up to the usual margin: 0.02 gives 0.005, while 0.5
      // would give 0.125 and is held to 0.04.
      box->setMargin(std::min(kBoxMargin, half[half.minAxis()] * btScalar(0.25)));
      out.shape = std::move(box);
      out.ray.kind = RayShape::Kind::Box;
      out.ray.halfExtents = half;
      break;
    }
    case ColliderShape::Kind::Sphere: {
      const btScalar r = std::max(Sane(g.radius, 0.5f, "sphere radius", objectName) * scale[scale.maxAxis()], kMinExtent);
      out.shape = std::make_unique<btSphereShape>(r);
      out.ray.kind = RayShape::Kind::Sphere;
      out.ray.radius = r;
      break;
    }
    case ColliderShape::Kind::Capsule: {
      int axis = g.axis;
      if (axis < 0 || axis > 2) {
        Log::Warning("physics", "'", objectName, "': capsule direction ", axis, " is not 0, 1 or 2; using Y");
        axis = 1;
      }
      // The two axes across the capsule; the remainder wraps the index, so axis 2 uses 0 and 1.
      const btScalar radiusScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const btScalar r = std::max(Sane(g.radius, 0.5f, "capsule radius", objectName) * radiusScale, kMinExtent);
      const btScalar h = Sane(g.height, 2, "capsule height", objectName) * scale[axis];
      // The height includes both round ends, but Bullet wants the distance between their centres.
      // Height 2 with radius 0.5 leaves 1; height 0.6 would go negative, so it becomes 0 and the
      // capsule is a ball.
      const btScalar segment = std::max(h - 2 * r, btScalar(0));
      if (axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, segment);
      else if (axis == 2)
        out.shape = std::make_unique<btCapsuleShapeZ>(r, segment);
      else
        out.shape = std::make_unique<btCapsuleShape>(r, segment);
      out.ray.kind = RayShape::Kind::Capsule;
      out.ray.radius = r;
      out.ray.halfHeight = segment / 2;
      out.ray.axis = axis;
      break;
    }
    case ColliderShape::Kind::Mesh:
      // Takes the signed scale to keep mirroring; out.ray stays at its default, as there is no
      // primitive for a mesh.
      out.shape = BuildMesh(g, rawScale, objectName);
      break;
  }
  return out;
}

}  // namespace engine
