#pragma once
// What the Bullet objects of the physics world stand for. A collision object's user index tells
// which record its user pointer is: a collider of its own, or a rigid body with its colliders as
// the children of one compound shape.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;
class Object;
class PhysicsScene;
class Rigidbody;
struct BodyRecord;

inline constexpr int kColliderObjectTag = 1;
inline constexpr int kBodyObjectTag = 2;

/// The exact primitive behind a shape, for analytic ray tests: scaled, in the shape's own frame.
struct RayShape {
  enum class Kind { None, Box, Sphere, Capsule };
  Kind kind = Kind::None;
  btVector3 halfExtents{0, 0, 0};
  btScalar radius = 0;
  btScalar halfHeight = 0;  // capsule: half the distance between the cap centres
  int axis = 1;
};

struct ColliderRecord {
  PhysicsScene* scene = nullptr;
  Collider* collider = nullptr;
  uint64_t serial = 0;  // stable order for contact pairs
  std::unique_ptr<btCollisionShape> shape;  // null: nothing to collide (an empty mesh)
  RayShape ray;
  btVector3 scale{1, 1, 1};   // the lossy scale the shape was built for
  btVector3 offset{0, 0, 0};  // scaled centre, in the collider's frame
  std::unique_ptr<btCollisionObject> object;  // set when the collider stands alone
  BodyRecord* body = nullptr;                 // set when it is a child of a body's compound
  int child = -1;
  btTransform childPose = btTransform::getIdentity();  // shape pose in the body's transform frame
  Rigidbody* rigidbody = nullptr;  // the body it moves with, compound child or not
  const Object* mover = nullptr;   // the rigid body or self-moving collider moving it; null: static
  bool trigger = false;
  size_t slot = 0;  // index in the scene's list
  int rayItem = -1;    // place in the ray index's tree
  int raySlot = -1;    // place in the ray index's loose list
  bool rayStatic = false;  // counted as a loose static one there
};

struct BodyRecord {
  PhysicsScene* scene = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> children;
  btVector3 com{0, 0, 0};  // centre of mass in the transform's frame
  btVector3 preStepVelocity{0, 0, 0};
  btTransform previous = btTransform::getIdentity();  // transform poses after the last two steps
  btTransform current = btTransform::getIdentity();
  bool interpolated = false;  // the transform shows an in-between pose
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  btVector3 movePosition{0, 0, 0};
  btQuaternion moveRotation = btQuaternion::getIdentity();
  bool dirty = false;  // the compound needs rebuilding
  size_t slot = 0;
};

}  // namespace engine
