/*
 * Tests a ray against a box, sphere or capsule centred on the local origin, reporting the entry
 * distance and outward normal. IntersectRay picks the test by shape kind, and the capsule test
 * reuses the sphere test for its rounded ends. The quadratic for the sphere assumes a unit
 * direction. The outputs are written only on a hit.
 */
#include "platform/physics/RayPrimitives.h"

#include <cmath>

namespace engine {

namespace {

// Slab test: each axis gives an interval of t inside its pair of faces, and the ray is in the box
// where all three overlap. With half 1, origin x -3 and direction +x, the interval is 2 to 4, so
// the hit is at 2 with normal -x.
bool RayBox(const btVector3& half, const btVector3& o, const btVector3& d, btScalar maxT, btScalar& t,
            btVector3& n) {
  btScalar tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
  int nearAxis = -1;
  btScalar nearSign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by d[i] would blow up; it
    // misses unless it already lies between them.
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    const btScalar inv = btScalar(1) / d[i];
    btScalar t0 = (-half[i] - o[i]) * inv;
    btScalar t1 = (half[i] - o[i]) * inv;
    btScalar sign = -1;  // entering through the minus face
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = i;
      nearSign = sign;
    }
    if (t1 < tFar) tFar = t1;
    if (tNear > tFar || tFar < 0) return false;
  }
  // A negative tNear here means the origin is inside the box, which counts as a miss.
  if (nearAxis < 0 || tNear < 0 || tNear > maxT) return false;
  t = tNear;
  n.setZero();
  n[nearAxis] = nearSign;
  return true;
}

// Entry into a sphere at `c`; fails when the ray starts inside.
bool RaySphere(const btVector3& c, btScalar r, const btVector3& o, const btVector3& d, btScalar maxT, btScalar& t,
               btVector3& n) {
  const btVector3 m = o - c;
  const btScalar cTerm = m.length2() - r * r;
  if (cTerm <= 0) return false;
  const btScalar b = m.dot(d);
  // Outside and heading away from the centre, so no entry lies ahead.
  if (b > 0) return false;
  const btScalar disc = b * b - cTerm;
  if (disc < 0) return false;
  // The smaller root is the entry point; there is no division because d has length 1.
  const btScalar hit = -b - std::sqrt(disc);
  if (hit < 0 || hit > maxT) return false;
  t = hit;
  n = (m + d * hit) / r;
  return true;
}

bool RayCapsule(const RayShape& s, const btVector3& o, const btVector3& d, btScalar maxT, btScalar& t,
                btVector3& n) {
  const int a = s.axis;
  const btScalar r = s.radius, h = s.halfHeight;
  // Inside: within the radius of the segment.
  btVector3 closest(0, 0, 0);
  closest[a] = btClamped(o[a], -h, h);
  if ((o - closest).length2() <= r * r) return false;

  bool found = false;
  btScalar best = maxT;
  // The side: solve |(o + t d) without its axis part| = r.
  btVector3 oP = o, dP = d;
  oP[a] = 0;
  dP[a] = 0;
  // Not 1 in general, since the axis part was removed; near zero the ray runs along the axis and
  // can only enter through an end.
  const btScalar qa = dP.length2();
  if (qa > btScalar(1e-12)) {
    const btScalar qb = oP.dot(dP);
    const btScalar qc = oP.length2() - r * r;
    const btScalar disc = qb * qb - qa * qc;
    if (disc >= 0) {
      const btScalar hit = (-qb - std::sqrt(disc)) / qa;
      const btScalar along = o[a] + d[a] * hit;
      // Beyond the segment the infinite cylinder is not part of the capsule; the end spheres cover
      // that region.
      if (hit >= 0 && hit <= best && along >= -h && along <= h) {
        best = hit;
        btVector3 p = o + d * hit;
        p[a] = 0;
        n = p / r;
        t = hit;
        found = true;
      }
    }
  }
  for (btScalar end : {-h, h}) {
    btVector3 c(0, 0, 0);
    c[a] = end;
    btScalar hit;
    btVector3 normal;
    // Passing best as the limit drops ends farther than the side hit.
    if (RaySphere(c, r, o, d, best, hit, normal) && (!found || hit < best)) {
      best = hit;
      t = hit;
      n = normal;
      found = true;
    }
  }
  return found;
}

}  // namespace

bool IntersectRay(const RayShape& shape, const btVector3& origin, const btVector3& direction, btScalar maxDistance,
                  btScalar& distance, btVector3& normal) {
  switch (shape.kind) {
    case RayShape::Kind::Box:
      return RayBox(shape.halfExtents, origin, direction, maxDistance, distance, normal);
    case RayShape::Kind::Sphere:
      return RaySphere(btVector3(0, 0, 0), shape.radius, origin, direction, maxDistance, distance, normal);
    case RayShape::Kind::Capsule:
      return RayCapsule(shape, origin, direction, maxDistance, distance, normal);
    case RayShape::Kind::None:
      break;
  }
  return false;
}

}  // namespace engine
