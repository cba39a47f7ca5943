#pragma once
#include <memory>
#include <string_view>

#include <btBulletCollisionCommon.h>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;  // null when there is nothing to collide
  RayShape ray;
  btVector3 offset{0, 0, 0};  // scaled centre
};

/// Bullet shape of a collider's geometry at a scale. Bad sizes (negative, not a number, zero)
/// are corrected with a log line naming the object.
BuiltShape BuildShape(const ColliderShape& geometry, const btVector3& scale, std::string_view objectName);

}  // namespace engine
