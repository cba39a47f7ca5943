#pragma once
#include "platform/Enum.h"
#include "platform/physics/Collider.h"

namespace engine {

#define ENGINE_CAPSULE_DIRECTIONS(V) V(X, 0) V(Y, 1) V(Z, 2)
ENGINE_ENUM(CapsuleDirection, int, ENGINE_CAPSULE_DIRECTIONS)

/// A capsule around `center` along a local axis: `height` is end to end, caps included (never
/// less than twice the radius).
class CapsuleCollider : public Collider {
 public:
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

  ColliderShape shape() const override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider::Describe(t);
    t.Field("center", &CapsuleCollider::center_)
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
  }

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
