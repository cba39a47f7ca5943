#pragma once
#include <vector>

#include "platform/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
  Vec3 point{0, 0, 0};
  /// Points from the other collider toward this one.
  Vec3 normal{0, 1, 0};
  /// Negative when the shapes overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// What OnCollisionEnter / OnCollisionExit receive. The pointers stay valid until the end of the
/// frame (destruction is deferred); keep a Ref to hold on to them longer.
struct Collision {
  /// The other collider.
  Collider* collider = nullptr;
  /// The other collider's object.
  GameObject* gameObject = nullptr;
  /// The body the other collider moves with, if any.
  Rigidbody* rigidbody = nullptr;
  /// Velocity of the other side minus this side's, just before the contact was found.
  Vec3 relativeVelocity{0, 0, 0};
  /// Empty on exit.
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
