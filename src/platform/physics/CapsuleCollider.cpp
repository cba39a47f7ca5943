/*
 * Keeps a capsule's measurements, with radius and height stored as absolute values, and has the
 * physics shape rebuilt after each setter.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

namespace engine {

void CapsuleCollider::SetCenter(const Vec3& center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::fabs(height);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  // CapsuleDirection numbers X, Y, Z as 0, 1, 2, the same numbering ColliderShape::axis uses.
  s.axis = static_cast<int>(direction_);
  return s;
}

}  // namespace engine
