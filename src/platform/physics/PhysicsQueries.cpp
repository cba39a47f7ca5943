/*
 * Answers ray, sweep, overlap and penetration queries against the colliders of a physics scene.
 * Rays are tested against the ray index first and then against the colliders of each body, with
 * closed-form shapes where the record has one. Sweeps walk the broadphase along the path, drop
 * candidates that a separating plane rules out, and leave the rest to Bullet's convex cast.
 * Overlap and penetration place a temporary probe object and collect its contacts. Sweeps and
 * probes share one filter, which follows either a layer mask or, for a query made on behalf of a
 * collider, that collider's row of the layer matrix.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/RayIndex.h"
#include "platform/physics/RayPrimitives.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// Rays longer than this are cut here: the broadphase needs an end point.
constexpr btScalar kLongestRay = 100000;

// The range check comes first because shifting a 32-bit value by a negative amount or by 32 and
// more is undefined.
bool OnMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

RaycastHit MakeHit(const ColliderRecord& r, const btVector3& point, const btVector3& normal, btScalar distance) {
  RaycastHit hit;
  hit.collider = r.collider;
  hit.gameObject = r.collider->gameObject();
  hit.rigidbody = r.rigidbody;
  hit.point = ToVec3(point);
  hit.normal = ToVec3(normal);
  hit.distance = float(distance);
  return hit;
}

// Tests the colliders along a ray exactly; keeps the nearest hit or all of them.
class RayVisitor final : public RayIndex::Visitor {
 public:
  RayVisitor(const btVector3& o, const btVector3& d, btScalar length, uint32_t m, bool t, bool a)
      : origin(o), direction(d), maxDistance(length), best(length), mask(m), triggers(t), all(a) {}

  // In nearest mode the limit shrinks with every hit kept, so later colliders are tested only up
  // to the best distance so far. When all hits are wanted it stays at the full length.
  btScalar Limit() const override { return all ? maxDistance : best; }
  void Visit(const ColliderRecord& r) override { Test(r, r.object->getWorldTransform()); }

  // Relies on children[i] and child i of the compound being the same collider; the two lists must
  // keep the same order. The child's world transform is the body's transform times the child's
  // local one.
  void VisitBodies(const std::vector<std::unique_ptr<BodyRecord>>& bodies) {
    for (const auto& b : bodies) {
      if (b->children.empty()) continue;
      const btBroadphaseProxy* proxy = b->body->getBroadphaseHandle();
      // The body's bounds are checked once, so a body the ray misses costs no test per collider.
      if (!proxy || !RayMeetsBox(proxy->m_aabbMin, proxy->m_aabbMax)) continue;
      const btTransform& world = b->body->getWorldTransform();
      for (size_t i = 0; i < b->children.size(); ++i)
        Test(*b->children[i], world * b->compound->getChildTransform(int(i)));
    }
  }

  void Test(const ColliderRecord& r, const btTransform& world) {
    if (r.trigger && !triggers) return;
    if (!OnMask(mask, r.collider->gameObject()->layer())) return;
    const btScalar limit = Limit();
    btScalar t;
    btVector3 normal;
    if (r.ray.kind != RayShape::Kind::None) {
      // The ray is moved into the shape's space instead of the shape into the world. The basis is
      // a pure rotation, so lengths are unchanged and t is already the world distance; only the
      // normal has to be rotated back.
      const btVector3 localOrigin = world.invXform(origin);
      const btVector3 localDirection = world.getBasis().transpose() * direction;
      if (!IntersectRay(r.ray, localOrigin, localDirection, limit, t, normal)) return;
      normal = world.getBasis() * normal;
    } else if (r.shape && r.object) {
      // Bullet's ray test takes an end point and answers with a fraction of the segment. With a
      // limit of 50, a fraction of 0.2 becomes a distance of 10.
      const btVector3 end = origin + direction * limit;
      btCollisionWorld::ClosestRayResultCallback cb(origin, end);
      cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
      btCollisionWorld::rayTestSingle(Translation(origin), Translation(end), r.object.get(), r.shape.get(), world, cb);
      if (!cb.hasHit()) return;
      t = cb.m_closestHitFraction * limit;
      normal = cb.m_hitNormalWorld.safeNormalize();
      // The reported normal has to face the ray's origin.
      if (normal.dot(direction) > 0) normal = -normal;
    } else {
      return;
    }
    if (all) {
      // A negative answer from Limit() never arises here, since every caller checks the length
      // first, so t can serve as the hit distance unchanged.
      hits.push_back(MakeHit(r, origin + direction * t, normal, t));
    } else if (t <= best) {
      // Lowering best also lowers Limit() for the colliders still to come. When two colliders give
      // the same distance, the one visited later is kept.
      best = t;
      nearest = MakeHit(r, origin + direction * t, normal, t);
    }
  }

  btVector3 origin, direction;
  btScalar maxDistance, best;
  uint32_t mask;
  bool triggers, all;
  std::optional<RaycastHit> nearest;
  std::vector<RaycastHit> hits;

 private:
  bool RayMeetsBox(const btVector3& lo, const btVector3& hi) const {
    // Slab test: the ray's stay inside the box is narrowed axis by axis and starts as the stretch
    // from 0 to the limit, which rules out boxes behind the origin or past the limit. For a ray
    // along X from 0 and a box from 4 to 6 on X, a limit of 10 gives near 4 and far 6, a meeting;
    // a limit of 3 gives far 3, a miss.
    btScalar near = 0, far = Limit();
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to this pair of faces would divide by almost zero, so it only has to start
      // between them.
      if (std::fabs(direction[i]) < btScalar(1e-12)) {
        if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
        continue;
      }
      btScalar t0 = (lo[i] - origin[i]) / direction[i], t1 = (hi[i] - origin[i]) / direction[i];
      if (t0 > t1) std::swap(t0, t1);
      near = std::max(near, t0);
      far = std::min(far, t1);
    }
    return near <= far;
  }
};

void WalkRay(const PhysicsScene& scene, RayVisitor& visitor) {
  // The index goes first, so in nearest mode its hit already shortens the ray for the box tests of
  // the bodies.
  scene.rayIndex().Walk(visitor.origin, visitor.direction, visitor);
  visitor.VisitBodies(scene.bodies());
}

// Skips what a cast of `self` must not meet: itself, its own body, what moves with it.
bool SkipsSelf(const ColliderRecord* self, const btCollisionObject* object) {
  if (!self) return false;
  if (object == self->object.get()) return true;
  if (self->body && object == self->body->body.get()) return true;
  const PhysicsFilter::ObjectInfo info = PhysicsFilter::InfoOf(object);
  // Without the null check, a collider that has no mover would skip every object that has none
  // either.
  return self->mover && info.mover == self->mover;
}

struct Filter {
  const PhysicsScene& scene;
  const ColliderRecord* self;  // casts of a collider use its layer's row of the matrix
  uint32_t mask;
  bool triggers;

  bool Accepts(const ColliderRecord& r) const {
    if (&r == self) return false;
    if (r.trigger && !triggers) return false;
    // For a collider's own query the mask is not read at all; the layer matrix decides, after
    // everything with the same mover is left out.
    if (self) {
      if (self->mover && r.mover == self->mover) return false;
      return scene.filter().LayersCollide(scene.CollisionLayer(*self), scene.CollisionLayer(r));
    }
    return OnMask(mask, r.collider->gameObject()->layer());
  }
};

// Whether a cast must test `object` in detail: a single collider the filter refuses (a trigger, a
// layer it ignores) is left out before the costly narrow phase. A body of several colliders is
// tested and its colliders filtered one by one afterwards.
bool Candidate(const Filter& filter, const btCollisionObject* object) {
  if (!PhysicsFilter::InfoOf(object).known || SkipsSelf(filter.self, object)) return false;
  const ColliderRecord* r = filter.scene.Resolve(object, -1);
  // No record here means that the object alone does not tell which collider is meant, so it is let
  // through and the result callbacks filter per child.
  return !r || filter.Accepts(*r);
}

struct SweepVisitor final : btCollisionWorld::ConvexResultCallback {
  SweepVisitor(const Filter& f, const btVector3& d, bool receding) : filter(f), direction(d), skipReceding(receding) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Candidate(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    // The index tells Resolve which child of a compound was hit; -1 stands for an object without
    // parts.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* r = filter.scene.Resolve(result.m_hitCollisionObject, child);
    // Returning the unchanged fraction makes a refused hit count for nothing, so the sweep goes on
    // to what lies behind it.
    if (!r || !filter.Accepts(*r)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Motion along or away from a surface is not blocked by it. A collider resting on a floor with
    // normal (0, 1, 0) and moving along (1, 0, 0) gives a dot product of 0, so the floor does not
    // stop it.
    if (skipReceding && normal.dot(direction) >= 0) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    hit = r;
    hitNormal = normal;
    hitPoint = result.m_hitPointLocal;
    return result.m_hitFraction;
  }

  const Filter& filter;
  btVector3 direction;
  bool skipReceding;
  const ColliderRecord* hit = nullptr;
  btVector3 hitNormal{0, 1, 0}, hitPoint{0, 0, 0};
};

struct ContactVisitor final : btCollisionWorld::ContactResultCallback {
  ContactVisitor(const Filter& f, const btCollisionObject& p) : filter(f), probe(p) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Candidate(filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may pass the probe as either side, so the other object, its child index and the
    // direction of the push all depend on this.
    const bool probeFirst = w0->getCollisionObject() == &probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const ColliderRecord* r = filter.scene.Resolve(other, probeFirst ? index1 : index0);
    // Bullet also reports points that are close but still apart; those have a positive distance
    // and are not overlaps.
    if (!r || !filter.Accepts(*r) || cp.getDistance() > 0) return 0;
    // A mesh or box can give several points for one collider, which is listed once.
    if (std::find(found.begin(), found.end(), r->collider) == found.end()) found.push_back(r->collider);
    const btScalar depth = -cp.getDistance();
    if (depth > deepest) {
      deepest = depth;
      // The normal on B points toward A, so it pushes the probe out as it is when the probe is A
      // and has to be negated when the probe is B.
      push = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    }
    return 0;
  }

  const Filter& filter;
  const btCollisionObject& probe;
  std::vector<Collider*> found;
  btScalar deepest = 0;
  btVector3 push{0, 0, 0};
};

bool Direction(const Vec3& direction, btVector3& unit) {
  const btVector3 d = ToBt(direction);
  const btScalar length = d.length();
  // Written as a negated comparison so that a NaN length is refused as well. On failure unit is
  // left unset, so callers must check the result before using it.
  if (!(length > btScalar(1e-9)) || !std::isfinite(length)) return false;
  unit = d / length;
  return true;
}

btScalar Length(float maxDistance) {
  // Zero tells the callers that there is nothing to search. An infinite distance passes this check
  // and is cut to kLongestRay below.
  if (std::isnan(maxDistance) || maxDistance <= 0) return 0;
  return std::min(btScalar(maxDistance), kLongestRay);
}

const btConvexShape* ConvexShapeOf(const ColliderRecord* r) {
  // Only convex shapes can be swept, so a triangle mesh gives null here.
  if (!r || !r->shape || !r->shape->isConvex()) return nullptr;
  return static_cast<const btConvexShape*>(r->shape.get());
}


// --- Shape sweeps ---------------------------------------------------------------------------------
// Bullet's convexSweepTest, with candidates that provably stay apart rejected before the costly
// conservative advancement (which answers "no hit" for them anyway, or none nearer than the
// nearest so far): a separating plane of a mesh triangle or a box face that the swept shape never
// comes near.

// Closer than this along a separating axis, the detailed test decides (it reports a hit within
// a millimetre).
constexpr btScalar kClearance = btScalar(0.004);

// A convex shape and its path, prepared for quick projections onto an axis. Both transforms must
// have the same rotation, because the projections read only the basis of the first. A radius of -1
// marks a shape without a closed form.
struct SweptShape {
  SweptShape(const btConvexShape& s, const btTransform& f, const btTransform& t) : shape(&s), from(f), to(t) {
    // Capsules and spheres reach along an axis in closed form; other shapes ask their support.
    if (s.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
      const auto& capsule = static_cast<const btCapsuleShape&>(s);
      spine = f.getBasis().getColumn(capsule.getUpAxis());
      halfLength = capsule.getHalfHeight();
      radius = capsule.getRadius();
    } else if (s.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      radius = static_cast<const btSphereShape&>(s).getRadius();
    }
  }

  // Whether the shape, along the first `fraction` of the sweep (a nearer hit makes the rest moot),
  // stays more than the clearance beyond [lo, hi] on `axis`.
  bool ClearOf(const btVector3& axis, btScalar lo, btScalar hi, btScalar fraction) const {
    // Take an upright capsule at height 5 with halfLength 0.5 and radius 0.5: on the Y axis it
    // reaches 1, so it spans 4 to 6. Moving down by 2 brings its bottom to 2, which is clear of a
    // box whose top is at 1. Moving down by 3 brings it to 1, not above 1.004, so the detailed
    // test has to decide.
    const btScalar centre = axis.dot(from.getOrigin());
    const btScalar shift = axis.dot(to.getOrigin() - from.getOrigin()) * fraction;
    btScalar bottom, top;
    if (radius >= 0) {
      const btScalar reach = std::fabs(axis.dot(spine)) * halfLength + radius;
      bottom = centre - reach;
      top = centre + reach;
    } else {
      const btMatrix3x3& basis = from.getBasis();
      // Multiplying the axis by the basis from the left turns it into the shape's space, where the
      // support point is looked up; the basis then turns that point back.
      bottom = centre + axis.dot(basis * shape->localGetSupportingVertex(-axis * basis));
      top = centre + axis.dot(basis * shape->localGetSupportingVertex(axis * basis));
    }
    // Taking the lower or higher of the start and end positions covers the whole path, whichever
    // way the shape moves along the axis.
    return std::min(bottom, bottom + shift) > hi + kClearance || std::max(top, top + shift) < lo - kClearance;
  }

  const btConvexShape* shape;
  btTransform from, to;
  btVector3 spine{0, 0, 0};
  btScalar halfLength = 0, radius = -1;
};

// True proves that the sweep misses the box. False proves nothing, since only the three face
// directions are tried and shapes can also be parted along other axes.
bool BoxClear(const SweptShape& swept, const btBoxShape& box, const btTransform& world, btScalar fraction) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = world.getBasis().getColumn(i);
    const btScalar centre = axis.dot(world.getOrigin());
    if (swept.ClearOf(axis, centre - half[i], centre + half[i], fraction)) return true;
  }
  return false;
}

// The triangle's plane, then the outward normals of its edges within that plane (which part a
// large floor's triangles outside the shape's reach).
bool TriangleClear(const SweptShape& swept, const btVector3 (&v)[3], btScalar margin, btScalar fraction) {
  const btVector3 normal = (v[1] - v[0]).cross(v[2] - v[0]);
  const btScalar length = normal.length();
  // A triangle without area has no usable plane, so it is passed on to the detailed test rather
  // than skipped.
  if (!(length > btScalar(1e-9))) return false;
  const btVector3 unit = normal / length;
  const btScalar plane = unit.dot(v[0]);
  if (swept.ClearOf(unit, plane - margin, plane + margin, fraction)) return true;
  for (int i = 0; i < 3; ++i) {
    const btVector3& a = v[i];
    const btVector3& b = v[(i + 1) % 3];
    const btVector3 out = (b - a).cross(unit);
    const btScalar outLength = out.length();
    if (!(outLength > btScalar(1e-9))) continue;
    const btVector3 axis = out / outLength;
    // Both ends of the edge project to the same value, so the edge and the opposite corner give
    // the triangle's full extent on this axis. For corners (0,0,0), (1,0,0), (0,1,0) the first
    // edge has the axis (0,-1,0) and the range -1 to 0.
    const btScalar edge = axis.dot(a), opposite = axis.dot(v[(i + 2) % 3]);
    if (swept.ClearOf(axis, std::min(edge, opposite) - margin, std::max(edge, opposite) + margin, fraction)) return true;
  }
  return false;
}

// Casts against one mesh's triangles, as Bullet does, skipping triangles whose plane separates.
struct MeshCast final : btTriangleConvexcastCallback {
  MeshCast(const SweptShape& s, btCollisionWorld::ConvexResultCallback& c, const btCollisionObject* o,
           const btTransform& world, btScalar margin)
      : btTriangleConvexcastCallback(s.shape, s.from, s.to, world, margin), swept(s), callback(c), object(o) {}

  void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
    // The triangle arrives in the mesh's space, while the swept shape is described in world space.
    const btVector3 world[3] = {m_triangleToWorld * triangle[0], m_triangleToWorld * triangle[1],
                                m_triangleToWorld * triangle[2]};
    if (TriangleClear(swept, world, m_triangleCollisionMargin, m_hitFraction)) return;
    btTriangleConvexcastCallback::processTriangle(triangle, partId, triangleIndex);
  }

  btScalar reportHit(const btVector3& normal, const btVector3& point, btScalar fraction, int partId,
                     int triangleIndex) override {
    // Triangles are not visited in order of distance, and the sweep's callback overwrites its hit
    // without comparing. A hit at 0.6 that comes after one at 0.3 therefore has to be dropped
    // here.
    if (fraction > callback.m_closestHitFraction) return fraction;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = partId;
    info.m_triangleIndex = triangleIndex;
    btCollisionWorld::LocalConvexResult result(object, &info, normal, point, fraction);
    return callback.addSingleResult(result, true);
  }

  const SweptShape& swept;
  btCollisionWorld::ConvexResultCallback& callback;
  const btCollisionObject* object;
};

void CastAgainst(const SweptShape& swept, const btCollisionObject& object, btCollisionWorld::ConvexResultCallback& callback) {
  const btCollisionShape* shape = object.getCollisionShape();
  const btTransform& world = object.getWorldTransform();
  if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
    auto* mesh = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(shape));
    // The mesh's triangle tree is in local space, so the path and the shape's bounds are taken
    // there; the cast itself works with the world transforms.
    const btTransform inverse = world.inverse();
    MeshCast cast(swept, callback, &object, world, mesh->getMargin());
    // Starts from the nearest hit of the objects tested before, so farther triangles can be ruled
    // out.
    cast.m_hitFraction = callback.m_closestHitFraction;
    cast.m_allowedPenetration = 0;
    btVector3 boxMin, boxMax;
    // The transform has no translation, so the bounds are relative to the shape's origin, as the
    // walk along the path expects.
    swept.shape->getAabb(btTransform(inverse.getBasis() * swept.to.getBasis()), boxMin, boxMax);
    mesh->performConvexcast(&cast, inverse * swept.from.getOrigin(), inverse * swept.to.getOrigin(), boxMin, boxMax);
    return;
  }
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE && BoxClear(swept, *static_cast<const btBoxShape*>(shape), world, callback.m_closestHitFraction))
    return;
  btCollisionWorld::objectQuerySingle(swept.shape, swept.from, swept.to, const_cast<btCollisionObject*>(&object),
                                      shape, world, callback, 0);
}

// Walks the broadphase along the path of the shape's origin and casts against each object that
// passes the filter. The base class only declares the inverse direction, signs and length that the
// tree walk reads, so the constructor has to fill them.
struct SweepWalk final : btBroadphaseRayCallback {
  SweepWalk(const SweptShape& s, btCollisionWorld::ConvexResultCallback& c) : swept(s), callback(c) {
    const btVector3 path = s.to.getOrigin() - s.from.getOrigin();
    const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge inverse instead of a division by zero.
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // The unit direction times the path is the path's length: for (3, 0, 4) the direction is (0.6,
    // 0, 0.8) and the result is 1.8 + 3.2 = 5.
    m_lambda_max = direction.dot(path);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // A hit at fraction 0 is at the very start, so nothing can be nearer and the walk can end.
    if (callback.m_closestHitFraction == 0) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (callback.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) CastAgainst(swept, *object, callback);
    return true;
  }

  const SweptShape& swept;
  btCollisionWorld::ConvexResultCallback& callback;
};

// The shape keeps its rotation along the sweep.
void SweepShape(const PhysicsScene& scene, const btConvexShape& shape, const btTransform& from, const btVector3& to,
                btCollisionWorld::ConvexResultCallback& callback) {
  const SweptShape swept(shape, from, btTransform(from.getBasis(), to));
  btVector3 lo, hi;
  // Bounds around the origin, with rotation but no position: the broadphase widens its boxes by
  // them while it follows the path as a thin ray.
  shape.getAabb(btTransform(from.getRotation()), lo, hi);
  SweepWalk walk(swept, callback);
  scene.dynamics().getBroadphase()->rayTest(from.getOrigin(), to, walk, lo, hi);
}

}  // namespace

std::optional<RaycastHit> PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  uint32_t layerMask, bool queryTriggers) const {
  btVector3 d;
  const btScalar length = Length(maxDistance);
  // A direction without a usable length or a distance of zero, below zero or NaN finds nothing.
  if (!Direction(direction, d) || length <= 0) return std::nullopt;
  const btVector3 from = ToBt(origin);
  RayVisitor visitor(from, d, length, layerMask, queryTriggers, false);
  WalkRay(scene_, visitor);
  return visitor.nearest;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                   uint32_t layerMask, bool queryTriggers) const {
  btVector3 d;
  const btScalar length = Length(maxDistance);
  if (!Direction(direction, d) || length <= 0) return {};
  const btVector3 from = ToBt(origin);
  RayVisitor visitor(from, d, length, layerMask, queryTriggers, true);
  WalkRay(scene_, visitor);
  // Hits come in visiting order, index before bodies. The stable sort puts the nearest first and
  // keeps that order between equal distances.
  std::stable_sort(visitor.hits.begin(), visitor.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return std::move(visitor.hits);
}

std::optional<RaycastHit> PhysicsQueries::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                     float maxDistance, uint32_t layerMask, bool queryTriggers) const {
  btVector3 d;
  const btScalar length = Length(maxDistance);
  if (!Direction(direction, d) || length <= 0 || !(radius > 0)) return std::nullopt;
  const btSphereShape sphere(radius);
  const btVector3 from = ToBt(origin), to = from + d * length;
  const Filter filter{scene_, nullptr, layerMask, queryTriggers};
  // Receding surfaces count here, so a sphere that starts in contact reports a hit even when it
  // moves away.
  SweepVisitor visitor(filter, d, false);
  SweepShape(scene_, sphere, Translation(from), to, visitor);
  if (!visitor.hit) return std::nullopt;
  // The distance is how far the sphere's centre travels, not how far away the hit point is: a
  // fraction of 0.25 on a length of 20 gives 5.
  return MakeHit(*visitor.hit, visitor.hitPoint, visitor.hitNormal, visitor.m_closestHitFraction * length);
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                     bool queryTriggers) const {
  // One sum checks all three coordinates, because a NaN or an infinity in any of them leaves the
  // sum non-finite.
  if (!(radius > 0) || !std::isfinite(center.x + center.y + center.z)) return {};
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Translation(ToBt(center)));
  const Filter filter{scene_, nullptr, layerMask, queryTriggers};
  ContactVisitor visitor(filter, probe);
  // The probe is never added to the world; it only lends its shape and transform to the test.
  scene_.dynamics().contactTest(&probe, visitor);
  return std::move(visitor.found);
}

std::optional<RaycastHit> PhysicsQueries::Sweep(const Collider& self, const Vec3& from, const Vec3& to) const {
  const ColliderRecord* r = PhysicsScene::RecordOf(self);
  const btConvexShape* shape = ConvexShapeOf(r);
  // Covers both a collider that has no record and one whose shape is not convex.
  if (!shape) return std::nullopt;
  const btVector3 start = ToBt(from), end = ToBt(to);
  const btScalar length = (end - start).length();
  if (!(length > btScalar(1e-7))) return std::nullopt;
  const btQuaternion rotation = ToBt(self.transform()->rotation());
  // The given positions are those of the object, while the shape sits at the record's offset from
  // it. The offset is turned with the object and added to both ends of the path.
  const btVector3 offset = quatRotate(rotation, r->offset);
  const Filter filter{scene_, r, 0, false};
  // Skipping receding surfaces lets a collider that already touches something slide along it or
  // leave it.
  SweepVisitor visitor(filter, (end - start) / length, true);
  SweepShape(scene_, *shape, btTransform(rotation, start + offset), end + offset, visitor);
  if (!visitor.hit) return std::nullopt;
  return MakeHit(*visitor.hit, visitor.hitPoint, visitor.hitNormal, visitor.m_closestHitFraction * length);
}

std::optional<Vec3> PhysicsQueries::Penetration(const Collider& self, const Vec3& position) const {
  const ColliderRecord* r = PhysicsScene::RecordOf(self);
  if (!r || !r->shape) return std::nullopt;
  const btQuaternion rotation = ToBt(self.transform()->rotation());
  const btVector3 offset = quatRotate(rotation, r->offset);
  btCollisionObject probe;
  probe.setCollisionShape(r->shape.get());
  const Filter filter{scene_, r, 0, false};
  btVector3 at = ToBt(position), moved(0, 0, 0);
  // Each pass leaves only the deepest overlap and then tests again, since that step may end other
  // overlaps or cause new ones. A depth of 0.05 gives a step of 0.051; the extra millimetre puts
  // the shape just clear of the surface. The returned vector is the sum of up to four steps, and
  // the collider itself is not moved.
  for (int pass = 0; pass < 4; ++pass) {
    probe.setWorldTransform(btTransform(rotation, at + offset));
    ContactVisitor visitor(filter, probe);
    scene_.dynamics().contactTest(&probe, visitor);
    // Depths up to a tenth of a millimetre count as resting contact, so a collider standing on a
    // floor is not pushed.
    if (visitor.deepest <= btScalar(1e-4)) break;
    const btVector3 step = visitor.push * (visitor.deepest + btScalar(1e-3));
    at += step;
    moved += step;
  }
  if (moved.length2() == 0) return std::nullopt;
  return ToVec3(moved);
}

}  // namespace engine
