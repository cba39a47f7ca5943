#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center`; scaled by the largest axis of the lossy scale.
class SphereCollider : public Collider {
 public:
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape shape() const override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider::Describe(t);
    t.Field("center", &SphereCollider::center_).Field("radius", &SphereCollider::radius_);
  }

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace engine
