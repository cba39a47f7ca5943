#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/Math.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsFilter.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RayIndex.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;

/// The Bullet dynamics world behind a PhysicsSystem and the records that tie its objects to
/// colliders and rigid bodies. A collider stands alone (static, or kinematic when something moves
/// it) unless it is a solid primitive moving with a rigid body: then it is a child of that body's
/// compound shape. Static objects sleep, so Bullet never recomputes their bounds on its own.
class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  void AddCollider(Collider& collider);
  /// With `notify`, the colliders it touched get their exits (running components only).
  void RemoveCollider(Collider& collider, bool notify);
  /// Its geometry or trigger flag changed: build it again, keeping its contacts.
  void RebuildCollider(Collider& collider);
  void AddBody(Rigidbody& body);
  /// With `rehome`, its colliders stay in the world (as static ones or with a body above).
  void RemoveBody(Rigidbody& body, bool rehome);
  /// Its settings (mass, kinematic, drag, gravity, constraints, continuous detection) changed.
  void RefreshBody(Rigidbody& body);

  void SyncTransforms();
  void Step(double step);
  /// Shows interpolating bodies at `alpha` (0 to 1) of the way from their previous pose.
  void Interpolate(double alpha);

  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& gravity);
  PhysicsFilter& filter() { return filter_; }
  const PhysicsFilter& filter() const { return filter_; }
  btDiscreteDynamicsWorld& dynamics() const { return *world_; }
  const ContactTracker& contacts() const { return tracker_; }
  /// The standalone colliders for rays, brought up to date first.
  const RayIndex& rayIndex() const;
  const std::vector<std::unique_ptr<BodyRecord>>& bodies() const { return bodies_; }

  static ColliderRecord* RecordOf(const Collider& collider);
  static BodyRecord* RecordOf(const Rigidbody& body);
  /// The collider behind a collision object (and a compound child index).
  ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) const;
  PairKind Classify(const ColliderRecord& a, const ColliderRecord& b) const;
  btVector3 VelocityOf(const ColliderRecord& record) const;
  /// The layer a collider collides on: its body's object's layer when it is part of a body.
  int CollisionLayer(const ColliderRecord& record) const;

 private:
  void BuildRecordShape(ColliderRecord& r);
  void ResolveOwner(ColliderRecord& r) const;
  void Attach(ColliderRecord& r);
  void Detach(ColliderRecord& r);
  void Rehome(ColliderRecord& r);
  void FlushBodies();
  void RebuildCompound(BodyRecord& b);
  void ConfigureBody(BodyRecord& b);
  void SyncBody(BodyRecord& b);
  void SyncCollider(ColliderRecord& r, Transform& t);
  void WriteBack();
  void RestoreInterpolated();
  void WakePartners(const ColliderRecord& r);
  /// Some collider of `o` is in the world.
  static bool HasRecords(const GameObject& o);
  void Deliver(const std::vector<ContactEvent>& events);
  void SendSide(const ContactEvent& e, Collider& self, Collider& other, Rigidbody* selfBody, Rigidbody* otherBody,
                bool flip);
  btTransform BodyFramePose(const BodyRecord& b) const;

  PhysicsFilter filter_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<FilteringDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  ContactTracker tracker_;
  mutable RayIndex rayIndex_;
  Vec3 gravity_{0, -9.81f, 0};
  std::vector<std::unique_ptr<ColliderRecord>> records_;
  // The colliders' transforms that changed since the last step (each lists itself once).
  std::vector<Transform*> moved_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  uint64_t nextSerial_ = 0;
  bool anyDirty_ = false;
  // Kept between steps with their room, so a steady step allocates nothing: the step's events and
  // the components each delivery goes to (one list per nested delivery: a handler may end a pair,
  // whose exits are delivered inside it).
  std::vector<ContactEvent> stepEvents_;
  std::deque<std::vector<Ref<Component>>> deliveryTargets_;
  size_t deliveryDepth_ = 0;
};

}  // namespace engine
