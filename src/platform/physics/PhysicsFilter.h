#pragma once
#include <array>
#include <cstdint>

#include <btBulletCollisionCommon.h>

namespace engine {

class Object;

/// Which pairs of collision objects the physics world considers. The broadphase keeps only pairs
/// that can ever report or push something: never two static objects, never two parts moved by
/// the same body or walker, never two solids of which none is dynamic. The layer matrix is read
/// at every step (layers may change at any time), through CollidesNow.
class PhysicsFilter final : public btOverlapFilterCallback {
 public:
  struct ObjectInfo {
    bool known = false;
    const Object* mover = nullptr;
    bool trigger = false;
    bool dynamic = false;
    int layer = 0;
  };

  PhysicsFilter();

  static ObjectInfo InfoOf(const btCollisionObject* object);

  void IgnoreLayers(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;
  /// Layers that collide with `layer`, as a mask.
  uint32_t CollisionMask(int layer) const;

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  /// The pair may touch at this step (the layer matrix).
  bool CollidesNow(const btCollisionObject* a, const btCollisionObject* b) const;

 private:
  std::array<uint32_t, 32> ignore_{};
};

/// Bullet's dispatcher that also asks the filter before testing a pair.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsFilter& filter)
      : btCollisionDispatcher(configuration), filter_(filter) {}

  bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override {
    return btCollisionDispatcher::needsCollision(body0, body1) && filter_.CollidesNow(body0, body1);
  }

 private:
  const PhysicsFilter& filter_;
};

}  // namespace engine
