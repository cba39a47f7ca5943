#pragma once
#include <LinearMath/btVector3.h>

#include "platform/physics/PhysicsRecords.h"

namespace engine {

/// Where a ray (unit direction, in the primitive's frame) first enters a box, sphere or capsule
/// within maxDistance: the distance and the outward normal there. A ray starting inside misses.
bool IntersectRay(const RayShape& shape, const btVector3& origin, const btVector3& direction, btScalar maxDistance,
                  btScalar& distance, btVector3& normal);

}  // namespace engine
