#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsScene;

/// Ray, shape and overlap queries over a physics scene. Rays test boxes, spheres and capsules
/// exactly (and quickly) on the broadphase's candidates; meshes go through Bullet.
class PhysicsQueries {
 public:
  explicit PhysicsQueries(const PhysicsScene& scene) : scene_(scene) {}

  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                    bool queryTriggers) const;
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                     bool queryTriggers) const;
  std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                       uint32_t layerMask, bool queryTriggers) const;
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, bool queryTriggers) const;
  std::optional<RaycastHit> Sweep(const Collider& self, const Vec3& from, const Vec3& to) const;
  std::optional<Vec3> Penetration(const Collider& self, const Vec3& position) const;

 private:
  const PhysicsScene& scene_;
};

}  // namespace engine
