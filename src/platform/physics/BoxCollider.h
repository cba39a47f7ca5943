#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// A box of `size` (edge lengths) centred on `center`, both in the object's local space.
class BoxCollider : public Collider {
 public:
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);
  const Vec3& size() const { return size_; }
  /// Negative edges are taken as their length.
  void SetSize(const Vec3& size);

  ColliderShape shape() const override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider::Describe(t);
    t.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
  }

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
