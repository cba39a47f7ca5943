#pragma once
#include "platform/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// A ray or shape cast result. The pointers stay valid until the end of the frame.
struct RaycastHit {
  Collider* collider = nullptr;
  /// The collider's own object (a child of a rigid body's object reports itself).
  GameObject* gameObject = nullptr;
  /// The body the collider moves with, if any.
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0, 0, 0};
  /// Surface normal at the point, facing the caster.
  Vec3 normal{0, 1, 0};
  /// Distance travelled along the cast direction.
  float distance = 0;
};

}  // namespace engine
