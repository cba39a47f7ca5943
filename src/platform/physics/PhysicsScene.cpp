/*
 * Keeps a Bullet world in step with the game's colliders and rigid bodies. A collider's record
 * either owns a collision object or is a child of a body's compound shape; ResolveOwner finds what
 * moves it and Attach picks its home. Changes to a compound mark the body dirty, and FlushBodies
 * does the rebuilding. Step takes in moved transforms, simulates, writes poses back, then has the
 * tracker turn contacts into events and delivers them. Interpolate shows poses between the last
 * two steps until the next Step undoes it. Event handlers run game code that may change the scene,
 * so delivery comes last.
 */
#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFactory.h"

namespace engine {

namespace {

// The origin test compares squared lengths, so 1e-12 means a distance of 1e-6. The absolute value
// is needed because a quaternion and its negative are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < btScalar(1e-12) &&
         std::fabs(a.getRotation().dot(b.getRotation())) > btScalar(1 - 1e-9);
}

bool SameScale(const btVector3& a, const btVector3& b) { return (a - b).length2() < btScalar(1e-12); }

// Removes in constant time by moving the last element into the gap, so the list's order is not
// kept. Erasing slot 1 of four puts the element from slot 3 there and updates its stored slot.
template <class T>
void EraseSlot(std::vector<std::unique_ptr<T>>& list, size_t slot) {
  // Skipped for the last element: RemoveBody has already moved the pointer out of its slot, and
  // writing through it would dereference null.
  if (slot + 1 != list.size()) {
    list[slot] = std::move(list.back());
    list[slot]->slot = slot;
  }
  list.pop_back();
}

}  // namespace

PhysicsScene::PhysicsScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(configuration_.get(), filter_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      tracker_(*this) {
  world_->setGravity(ToBt(gravity_));
  // Bullet then refreshes the bounds of active objects only, so code here that moves an object
  // calls updateSingleAabb itself.
  world_->setForceUpdateAllAabbs(false);
  // Static colliders never move, so the tree of them needs no steady re-balancing: by default
  // Bullet re-inserts a hundredth of it every step after any collider settles into it, which
  // made a level's cost grow with its size.
  broadphase_->m_fupdates = 0;
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

// Bullet's objects leave the world before they are freed, and the components' back pointers and
// transform watches are cleared because those components can outlive the scene.
PhysicsScene::~PhysicsScene() {
  for (auto& b : bodies_) {
    world_->removeRigidBody(b->body.get());
    b->rigidbody->record_ = nullptr;
  }
  for (auto& r : records_) {
    if (r->object) world_->removeCollisionObject(r->object.get());
    r->collider->record_ = nullptr;
    r->collider->transform()->WatchChanges(nullptr);
  }
  bodies_.clear();  // compounds point at the records' shapes: they go first
  records_.clear();
}

// --- Records ---------------------------------------------------------------------------------

void PhysicsScene::BuildRecordShape(ColliderRecord& r) {
  Transform* t = r.collider->transform();
  // Kept so that SyncCollider can tell a changed scale, which needs a new shape, from a plain
  // move.
  r.scale = ToBt(t->lossyScale());
  BuiltShape built = BuildShape(r.collider->shape(), r.scale, r.collider->name());
  // This frees the previous shape, so a record that is already attached must be detached first, or
  // its object or compound would still point to it.
  r.shape = std::move(built.shape);
  r.ray = built.ray;
  r.offset = built.offset;
  r.trigger = r.collider->isTrigger();
}

void PhysicsScene::ResolveOwner(ColliderRecord& r) const {
  // Both stay null when nothing up the tree moves the collider, which makes it static.
  r.rigidbody = nullptr;
  r.mover = nullptr;
  Collider& c = *r.collider;
  // A self-moving collider gets no rigid body, so Attach gives it an object of its own even below
  // a body.
  if (c.movesItself()) {
    r.mover = &c;
    return;
  }
  // The nearest walker or running body up the tree moves it.
  for (GameObject* o = c.gameObject(); o; o = o->parent()) {
    // Components are searched before the rigid body of the same object, so a self-moving collider
    // there wins over the body.
    for (const auto& component : o->components()) {
      auto* other = dynamic_cast<Collider*>(component.get());
      if (other && other->record_ && other->movesItself()) {
        r.mover = other;
        return;
      }
    }
    // A body without a record is not in the scene; the search passes it by and goes on to the
    // parent.
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->record_) {
      r.rigidbody = rb;
      r.mover = rb;
      return;
    }
  }
}

// Solid, non-mesh colliders of a rigid body join its compound; triggers, meshes and colliders
// without a body get their own collision object. Joining is only queued here, and the child index
// is set when FlushBodies rebuilds the compound.
void PhysicsScene::Attach(ColliderRecord& r) {
  // An empty shape leaves the record without a home; it stays registered and can be attached once
  // a rebuild gives it a shape.
  if (!r.shape) return;
  const bool meshShape = r.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
  if (r.rigidbody && r.rigidbody->record_ && !r.trigger && !meshShape) {
    BodyRecord& b = *r.rigidbody->record_;
    r.body = &b;
    b.children.push_back(&r);
    b.dirty = true;
    anyDirty_ = true;
    return;
  }
  if (r.rigidbody && meshShape)
    Log::Warning("physics", "'", r.collider->name(), "': a mesh collider only follows its rigid body's transform");
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(r.shape.get());
  object->setUserIndex(kColliderObjectTag);
  object->setUserPointer(&r);
  object->setWorldTransform(PoseOf(*r.collider->transform()) * Translation(r.offset));
  int flags = 0;
  // Contacts are still found, which the trigger events need, but the solver does not push anything
  // apart.
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (r.mover) {
    object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A mover is placed from its transform, so Bullet must not put it to sleep for seeming to
    // rest.
    object->setActivationState(DISABLE_DEACTIVATION);
    world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    object->setActivationState(ISLAND_SLEEPING);
    // Only in the broadphase: Bullet's step walks its list of objects several times, and a level's
    // static colliders (most of them far from anything moving) would cost every step. Pairs, casts
    // and contact tests all find it through the broadphase; the step never needs to visit it.
    btVector3 lo, hi;
    r.shape->getAabb(object->getWorldTransform(), lo, hi);
    object->setBroadphaseHandle(world_->getBroadphase()->createProxy(
        lo, hi, r.shape->getShapeType(), object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
        dispatcher_.get()));
  }
  r.object = std::move(object);
  rayIndex_.Add(r);
}

void PhysicsScene::Detach(ColliderRecord& r) {
  if (r.object) {
    // The ray index lets go of the record while its object still exists.
    rayIndex_.Remove(r);
    // This call also destroys the broadphase proxy, so it serves static objects too, although they
    // were not added to the world's own list.
    world_->removeCollisionObject(r.object.get());
    r.object.reset();
  }
  if (BodyRecord* b = r.body) {
    // Keep the compound consistent at once (Bullet moves its last child into the gap); the mass
    // and centre follow in FlushBodies.
    const int i = r.child;
    // With four built children, removing child 1 puts child 3 at index 1 in the compound. The list
    // repeats that swap so that a child index from Bullet still leads to the right record.
    if (i >= 0 && i < b->compound->getNumChildShapes()) {
      b->compound->removeChildShapeByIndex(i);
      b->children[size_t(i)] = b->children.back();
      b->children[size_t(i)]->child = i;
      b->children.pop_back();
    } else {
      // Attached but not yet built into the compound, so only the list has an entry to drop.
      std::erase(b->children, &r);
    }
    b->dirty = true;
    anyDirty_ = true;
    r.body = nullptr;
    r.child = -1;
  }
}

// Moves a record to its current owner with its shape unchanged. Detach works from the old body
// pointer and Attach from the new owner, so resolving comes between them.
void PhysicsScene::Rehome(ColliderRecord& r) {
  Detach(r);
  ResolveOwner(r);
  Attach(r);
}

void PhysicsScene::AddCollider(Collider& c) {
  if (c.record_ || !c.gameObject()) return;
  // Records live on the heap because the collider and Bullet's user pointers hold their address
  // while the list grows and is reordered.
  auto owned = std::make_unique<ColliderRecord>();
  ColliderRecord& r = *owned;
  r.scene = this;
  r.collider = &c;
  r.serial = ++nextSerial_;
  r.slot = records_.size();
  records_.push_back(std::move(owned));
  c.transform()->WatchChanges(&moved_);
  c.record_ = &r;
  BuildRecordShape(r);
  ResolveOwner(r);
  Attach(r);
  FlushBodies();
}

bool PhysicsScene::HasRecords(const GameObject& o) {
  for (const auto& component : o.components())
    if (auto* c = dynamic_cast<const Collider*>(component.get()); c && c->record_) return true;
  return false;
}

void PhysicsScene::RemoveCollider(Collider& c, bool notify) {
  ColliderRecord* r = c.record_;
  if (!r) return;
  // Must come before the tracker forgets the record, since the partners are found through its
  // pairs.
  if (notify) WakePartners(*r);
  Detach(*r);
  std::vector<ContactEvent> exits;
  tracker_.Remove(*r, notify ? &exits : nullptr);
  c.record_ = nullptr;
  // Colliders on one object share the watch on its transform, so it ends with the last record.
  // This collider's record is already cleared and does not count.
  if (!HasRecords(*c.gameObject())) c.transform()->WatchChanges(nullptr);
  EraseSlot(records_, r->slot);
  if (!notify) return;
  FlushBodies();
  // Handlers run last, when the record is gone and the compounds are rebuilt, so they meet a
  // consistent scene.
  Deliver(exits);
}

// Used when the shape or its settings change. The record and its serial survive, so the tracker is
// not told of a removal.
void PhysicsScene::RebuildCollider(Collider& c) {
  ColliderRecord* r = c.record_;
  if (!r) return;
  WakePartners(*r);
  Detach(*r);
  BuildRecordShape(*r);
  ResolveOwner(*r);
  Attach(*r);
  FlushBodies();
}

// --- Bodies ----------------------------------------------------------------------------------

btTransform PhysicsScene::BodyFramePose(const BodyRecord& b) const {
  // Bullet places a body by its centre of mass, the game by its transform. An unrotated body at
  // (0, 3, 0) in Bullet with its centre at (0, 1, 0) has its transform at (0, 2, 0).
  return b.body->getWorldTransform() * Translation(-b.com);
}

void PhysicsScene::AddBody(Rigidbody& rb) {
  if (rb.record_ || !rb.gameObject()) return;
  auto owned = std::make_unique<BodyRecord>();
  BodyRecord& b = *owned;
  b.scene = this;
  b.rigidbody = &rb;
  b.slot = bodies_.size();
  b.compound = std::make_unique<btCompoundShape>();
  // The body starts with no mass and an empty compound; the flush below gives it its real shape
  // and settings.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound.get());
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(kBodyObjectTag);
  b.body->setUserPointer(&b);
  bodies_.push_back(std::move(owned));
  // Set before the colliders are resolved, because ResolveOwner accepts only bodies that have a
  // record.
  rb.record_ = &b;

  for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(true)) {
    ColliderRecord* r = c->record_;
    if (!r) continue;
    const Object* mover = r->mover;
    const Rigidbody* rigidbody = r->rigidbody;
    ResolveOwner(*r);
    // A collider with a nearer mover, such as a body further down the tree, keeps its owner and is
    // not attached again.
    if (r->mover == mover && r->rigidbody == rigidbody) continue;
    Detach(*r);
    Attach(*r);
  }
  // Needed even without colliders: RebuildCompound is what adds the body to the world.
  b.dirty = true;
  anyDirty_ = true;
  const btTransform pose = PoseOf(*rb.transform());
  b.previous = b.current = pose;
  FlushBodies();

  btRigidBody& body = *b.body;
  // Velocities and stored forces follow the flush, which has set the mass and the freeze factors.
  // Applied earlier, a force would miss the factors that cancel frozen axes.
  if (!rb.isKinematic()) {
    body.setLinearVelocity(ToBt(rb.velocity_));
    body.setAngularVelocity(ToBt(rb.angularVelocity_));
    if (rb.pendingForce_ != Vec3(0)) body.applyCentralForce(ToBt(rb.pendingForce_));
    if (rb.pendingTorque_ != Vec3(0)) body.applyTorque(ToBt(rb.pendingTorque_));
    body.activate(true);
  }
  rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
}

void PhysicsScene::RemoveBody(Rigidbody& rb, bool rehome) {
  BodyRecord* found = rb.record_;
  if (!found) return;
  // Saved on the component so that a later AddBody starts with the same motion.
  rb.velocity_ = ToVec3(found->body->getLinearVelocity());
  rb.angularVelocity_ = ToVec3(found->body->getAngularVelocity());
  world_->removeRigidBody(found->body.get());
  rb.record_ = nullptr;
  // Ownership is taken out of the list first because Detach still edits this record's compound and
  // children in the loop below.
  std::unique_ptr<BodyRecord> owned = std::move(bodies_[found->slot]);
  EraseSlot(bodies_, found->slot);
  BodyRecord& b = *owned;
  b.dirty = false;
  // Goes through the scene's whole list, since triggers and meshes move with the body without
  // being among its children.
  for (auto& r : records_) {
    if (r->rigidbody != &rb) continue;
    if (rehome) {
      Rehome(*r);
    } else {
      Detach(*r);
      r->rigidbody = nullptr;
      r->mover = nullptr;
    }
  }
  if (rehome) FlushBodies();
}

// ConfigureBody runs only within a compound rebuild, so changed body settings take effect by
// forcing one.
void PhysicsScene::RefreshBody(Rigidbody& rb) {
  BodyRecord* b = rb.record_;
  if (!b) return;
  b->dirty = true;
  anyDirty_ = true;
  FlushBodies();
}

void PhysicsScene::FlushBodies() {
  if (!anyDirty_) return;
  anyDirty_ = false;
  for (auto& b : bodies_)
    if (b->dirty) RebuildCompound(*b);
}

void PhysicsScene::RebuildCompound(BodyRecord& b) {
  b.dirty = false;
  btRigidBody& body = *b.body;
  // The body is out of the world while its shape, mass and flags change; adding it again gives it
  // a proxy that fits the new shape.
  if (body.isInWorld()) world_->removeRigidBody(&body);
  const btVector3 linear = body.getLinearVelocity(), angular = body.getAngularVelocity();

  // Children are placed from the transforms (which agree with each other even mid-interpolation);
  // the body from its last simulated pose when the transform shows an in-between one.
  const btTransform transformPose = PoseOf(*b.rigidbody->transform());
  const btTransform pose = b.interpolated ? b.current : transformPose;
  const btTransform inverse = transformPose.inverse();
  // The bounds start inside out, so the first child replaces both corners. Without children they
  // stay that way, which is why the centre then falls back to zero.
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (ColliderRecord* r : b.children) {
    // With the body's transform at x = 10, the collider at x = 12, no rotation and an offset of
    // (0, 1, 0), the child pose is (2, 1, 0).
    r->childPose = inverse * PoseOf(*r->collider->transform()) * Translation(r->offset);
    btVector3 min, max;
    r->shape->getAabb(r->childPose, min, max);
    lo.setMin(min);
    hi.setMax(max);
  }
  // The centre of the colliders' bounds stands in for the centre of mass.
  b.com = b.children.empty() ? btVector3(0, 0, 0) : (lo + hi) * btScalar(0.5);
  auto compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderRecord* r = b.children[i];
    // Children are shifted so that the centre of mass becomes the compound's origin, as Bullet
    // expects. A child at (2, 1, 0) with a centre of (1, 1, 0) is placed at (1, 0, 0).
    compound->addChildShape(Translation(-b.com) * r->childPose, r->shape.get());
    r->child = int(i);
  }
  body.setCollisionShape(compound.get());
  // The old compound is freed here, after the body has been pointed at the new one.
  b.compound = std::move(compound);
  const btTransform world = pose * Translation(b.com);
  body.setWorldTransform(world);
  body.setInterpolationWorldTransform(world);
  // Must precede addRigidBody, which reads the body's flags to decide how to handle it.
  ConfigureBody(b);
  world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  if (!b.rigidbody->isKinematic()) {
    body.setLinearVelocity(linear);
    body.setAngularVelocity(angular);
    body.activate(true);
  }
}

void PhysicsScene::ConfigureBody(BodyRecord& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic()) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // Setting zero mass has just marked the body static. Writing the flags saved earlier drops
    // that mark and leaves it kinematic.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    // A body without children keeps zero inertia, which Bullet treats as unable to turn.
    if (!b.children.empty()) b.compound->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    body.setCollisionFlags(flags);
    // Forced because the plain setter ignores a body in the DISABLE_DEACTIVATION state, so one
    // that was kinematic could not return to normal sleeping.
    body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();
  // Stops Bullet from giving the body the world's gravity when it is added, which would undo the
  // per-body choice on the next line.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(rb.useGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
  body.setDamping(rb.drag(), rb.angularDrag());
  const uint32_t c = rb.constraints();
  body.setLinearFactor(btVector3((c & Rigidbody::kFreezePositionX) ? 0 : 1, (c & Rigidbody::kFreezePositionY) ? 0 : 1,
                                 (c & Rigidbody::kFreezePositionZ) ? 0 : 1));
  body.setAngularFactor(btVector3((c & Rigidbody::kFreezeRotationX) ? 0 : 1, (c & Rigidbody::kFreezeRotationY) ? 0 : 1,
                                  (c & Rigidbody::kFreezeRotationZ) ? 0 : 1));
  if (rb.continuousCollisionDetection() && !b.children.empty()) {
    btVector3 min, max;
    b.compound->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * btScalar(0.5);
    // Half extents of 0.5, 1 and 2 give 0.5, so swept tests start at 0.25 of motion per step with
    // a sphere of radius 0.4. The floor of 0.005 keeps the threshold above zero, which would
    // switch them off.
    const btScalar smallest = std::max(half[half.minAxis()], btScalar(0.005));
    body.setCcdMotionThreshold(smallest * btScalar(0.5));
    body.setCcdSweptSphereRadius(smallest * btScalar(0.8));
  } else {
    body.setCcdMotionThreshold(0);
    body.setCcdSweptSphereRadius(0);
  }
}

void PhysicsScene::SetGravity(const Vec3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  // Bodies opted out of world gravity in ConfigureBody, so each one using gravity is updated by
  // hand. Sleeping bodies are woken to feel the change.
  for (auto& b : bodies_) {
    if (b->rigidbody->useGravity()) b->body->setGravity(ToBt(gravity));
    b->body->activate();
  }
}

// --- Frame -------------------------------------------------------------------------------------

void PhysicsScene::SyncBody(BodyRecord& b) {
  Transform& t = *b.rigidbody->transform();
  btRigidBody& body = *b.body;
  const bool moved = b.hasMovePosition || b.hasMoveRotation;
  if (!moved && !t.hasChanged) return;
  // A requested position or rotation replaces just its own half of the pose; the other half comes
  // from the transform if game code changed it, else from the simulation.
  btTransform pose = t.hasChanged ? PoseOf(t) : BodyFramePose(b);
  if (b.hasMovePosition) pose.setOrigin(b.movePosition);
  if (b.hasMoveRotation) pose.setRotation(b.moveRotation);
  if (b.rigidbody->isKinematic()) {
    // Bullet derives the kinematic velocity from the last pose to this one.
    body.setWorldTransform(pose * Translation(b.com));
    // The move flags stay set, since WriteBack needs them to bring the transform along after the
    // step.
    world_->updateSingleAabb(&body);
    return;
  }
  const btTransform world = pose * Translation(b.com);
  body.setWorldTransform(world);
  body.setInterpolationWorldTransform(world);
  body.activate(true);
  world_->updateSingleAabb(&body);
  // Equal poses keep Interpolate from sweeping the body across the jump.
  b.previous = b.current = pose;
  if (moved) {
    ApplyPose(t, pose);
    b.hasMovePosition = b.hasMoveRotation = false;
  }
}

void PhysicsScene::SyncCollider(ColliderRecord& r, Transform& t) {
  const btVector3 scale = ToBt(t.lossyScale());
  if (BodyRecord* b = r.body) {
    Transform* bodyTransform = b->rigidbody->transform();
    // Moved out from under its body in the hierarchy, so it needs a new owner.
    if (!t.IsChildOf(bodyTransform)) {
      Rehome(r);
      return;
    }
    if (!SameScale(scale, r.scale)) {
      Detach(r);
      BuildRecordShape(r);
      Attach(r);
      return;
    }
    // On the body's own transform the relative pose cannot change by moving, and a dirty compound
    // will have its child poses recomputed anyway.
    if (&t == bodyTransform || b->dirty) return;
    const btTransform pose = PoseOf(*bodyTransform).inverse() * PoseOf(t) * Translation(r.offset);
    if (!SamePose(pose, r.childPose)) {
      r.childPose = pose;
      // The centre of mass stays where it was; only the child moves within the compound, whose
      // bounds are recalculated.
      b->compound->updateChildTransform(r.child, Translation(-b->com) * pose, true);
      world_->updateSingleAabb(b->body.get());
    }
    return;
  }
  const Object* mover = r.mover;
  const Rigidbody* rigidbody = r.rigidbody;
  // Overwrites the owner fields, so the old values are saved above to detect a change of parent or
  // mover.
  ResolveOwner(r);
  if (r.mover != mover || r.rigidbody != rigidbody || !SameScale(scale, r.scale)) {
    WakePartners(r);
    Detach(r);
    if (!SameScale(scale, r.scale)) BuildRecordShape(r);
    Attach(r);
    return;
  }
  if (!r.object) return;
  r.object->setWorldTransform(PoseOf(t) * Translation(r.offset));
  world_->updateSingleAabb(r.object.get());
  if (!r.mover) {
    rayIndex_.Moved(r);
    // A moved solid may have left a body resting on it, which must fall. A trigger pushes nothing:
    // it stays awake itself, so its pairs with sleeping bodies are still tested as it passes.
    if (r.trigger)
      r.object->setActivationState(ACTIVE_TAG);
    else
      WakePartners(r);
  }
}

void PhysicsScene::SyncTransforms() {
  // Bodies go first, because a requested move changes a transform that colliders are then placed
  // from.
  for (auto& b : bodies_) SyncBody(*b);
  // Only the colliders' transforms that changed: they put themselves on the list.
  for (size_t i = 0; i < moved_.size(); ++i) {
    Transform& t = *moved_[i];
    t.TakeChange();
    // A listed transform with its flag down needs no sync: WriteBack and Interpolate lower it
    // after writing their own poses.
    if (!t.hasChanged) continue;
    for (const auto& component : t.gameObject()->components())
      if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->record_) SyncCollider(*c->record_, t);
    t.hasChanged = false;
  }
  moved_.clear();
  // Cleared after the colliders, which test the same flag, and for bodies whose transform was not
  // on the list.
  for (auto& b : bodies_) b->rigidbody->transform()->hasChanged = false;
  FlushBodies();
}

void PhysicsScene::RestoreInterpolated() {
  for (auto& b : bodies_) {
    if (!b->interpolated) continue;
    b->interpolated = false;
    Transform& t = *b->rigidbody->transform();
    if (t.hasChanged) continue;  // moved by game code since: a teleport
    // Puts back the simulated pose that Interpolate had replaced, so colliders are placed from it
    // in the coming step.
    ApplyPose(t, b->current);
    t.hasChanged = false;
  }
}

void PhysicsScene::WriteBack() {
  for (auto& bp : bodies_) {
    BodyRecord& b = *bp;
    Transform& t = *b.rigidbody->transform();
    if (b.rigidbody->isKinematic()) {
      // Without a requested move, the transform of a kinematic body is the source of its pose and
      // is left alone.
      if (b.hasMovePosition || b.hasMoveRotation) {
        ApplyPose(t, BodyFramePose(b));
        t.hasChanged = false;
        b.hasMovePosition = b.hasMoveRotation = false;
      }
      continue;
    }
    // A sleeping body did not move, so its two poses are made equal and its transform is not
    // written.
    if (!b.body->isActive()) {
      b.previous = b.current;
      continue;
    }
    const btTransform pose = BodyFramePose(b);
    b.previous = b.current;
    b.current = pose;
    ApplyPose(t, pose);
    t.hasChanged = false;
  }
}

void PhysicsScene::Step(double step) {
  RestoreInterpolated();
  SyncTransforms();
  // The solver changes velocities on impact, so the approach speed is saved for VelocityOf before
  // simulating.
  for (auto& b : bodies_) b->preStepVelocity = b->body->getLinearVelocity();
  // With zero substeps Bullet advances by exactly this step, keeping no leftover time of its own.
  world_->stepSimulation(btScalar(step), 0, btScalar(step));
  WriteBack();
  stepEvents_.clear();
  // Runs after WriteBack, so handlers see the transforms of the finished step.
  tracker_.Update(*dispatcher_, stepEvents_);
  Deliver(stepEvents_);
  stepEvents_.clear();
}

void PhysicsScene::Interpolate(double alpha) {
  // With x at 2 and then 3 after the last two steps, an alpha of 0.25 shows 2.25. Clamping
  // prevents guessing beyond the last step.
  const btScalar a = btScalar(std::clamp(alpha, 0.0, 1.0));
  for (auto& b : bodies_) {
    if (!b->rigidbody->interpolate() || b->rigidbody->isKinematic() || !b->body->isActive()) continue;
    Transform& t = *b->rigidbody->transform();
    if (t.hasChanged) continue;
    btTransform pose;
    pose.setOrigin(b->previous.getOrigin().lerp(b->current.getOrigin(), a));
    pose.setRotation(b->previous.getRotation().slerp(b->current.getRotation(), a));
    ApplyPose(t, pose);
    t.hasChanged = false;
    b->interpolated = true;
  }
}

const RayIndex& PhysicsScene::rayIndex() const {
  // Brought up to date when a query asks for it, so several changes in between can share one
  // refresh.
  rayIndex_.Refresh();
  return rayIndex_;
}

ColliderRecord* PhysicsScene::RecordOf(const Collider& collider) { return collider.record_; }
BodyRecord* PhysicsScene::RecordOf(const Rigidbody& body) { return body.record_; }

// --- Contacts ------------------------------------------------------------------------------------

ColliderRecord* PhysicsScene::Resolve(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObjectTag) return static_cast<ColliderRecord*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyObjectTag) {
    const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
    if (childIndex >= 0 && size_t(childIndex) < b->children.size()) return b->children[size_t(childIndex)];
    // Without a usable child index a lone child is still unambiguous; with several, the result is
    // null.
    if (b->children.size() == 1) return b->children[0];
  }
  return nullptr;
}

// Compound children collide on the layer of the body's object, even if their own object has
// another.
int PhysicsScene::CollisionLayer(const ColliderRecord& r) const {
  return r.body ? r.body->rigidbody->gameObject()->layer() : r.collider->gameObject()->layer();
}

PairKind PhysicsScene::Classify(const ColliderRecord& a, const ColliderRecord& b) const {
  if (!a.mover && !b.mover) return PairKind::None;
  // Parts moved by the same body or walker do not collide with each other.
  if (a.mover && a.mover == b.mover) return PairKind::None;
  if (!filter_.LayersCollide(CollisionLayer(a), CollisionLayer(b))) return PairKind::None;
  // Tested before the dynamic check, so a kinematic mover entering a static trigger still counts.
  // The same two as solids give None, since neither can be pushed.
  if (a.trigger || b.trigger) return PairKind::Trigger;
  const bool dynamicA = a.body && !a.rigidbody->isKinematic();
  const bool dynamicB = b.body && !b.rigidbody->isKinematic();
  return dynamicA || dynamicB ? PairKind::Collision : PairKind::None;
}

btVector3 PhysicsScene::VelocityOf(const ColliderRecord& r) const {
  // Colliders outside a compound report zero, even those that are moving.
  return r.body ? r.body->preStepVelocity : btVector3(0, 0, 0);
}

void PhysicsScene::WakePartners(const ColliderRecord& r) {
  std::vector<ColliderRecord*> partners;
  tracker_.Partners(r, partners);
  for (ColliderRecord* p : partners)
    if (p->body) p->body->body->activate(true);
}

void PhysicsScene::Deliver(const std::vector<ContactEvent>& events) {
  using Kind = ContactEvent::Kind;
  for (const ContactEvent& e : events) {
    const bool trigger = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerStay || e.kind == Kind::TriggerExit;
    const bool ongoing = e.kind != Kind::TriggerExit && e.kind != Kind::CollisionExit;
    // A handler may end the pair (deactivating one side) before the rest is delivered.
    for (int side = 0; side < 2; ++side) {
      // Looked up again for each side, because the first side's handler may have destroyed either
      // collider.
      Collider* a = e.a.Get();
      Collider* b = e.b.Get();
      // Exit events skip the touching test, as their pair has already ended.
      if (!a || !b || (ongoing && !tracker_.IsTouching(e.serialA, e.serialB, trigger))) break;
      // Side 0 goes to a when bFirst is false and to b when it is true; side 1 goes to the other.
      if ((side == 0) != e.bFirst)
        SendSide(e, *a, *b, e.aBody.Get(), e.bBody.Get(), false);
      else
        SendSide(e, *b, *a, e.bBody.Get(), e.aBody.Get(), true);
    }
  }
}

void PhysicsScene::SendSide(const ContactEvent& e, Collider& self, Collider& other, Rigidbody* selfBody,
                            Rigidbody* otherBody, bool flip) {
  using Kind = ContactEvent::Kind;
  GameObject* objects[2] = {self.gameObject(), selfBody ? selfBody->gameObject() : nullptr};
  // A collider on the body's own object would otherwise get the event twice.
  if (objects[1] == objects[0]) objects[1] = nullptr;

  Collision collision;
  const bool isCollision = e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit;
  if (isCollision) {
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.rigidbody = otherBody;
    collision.relativeVelocity = flip ? -e.relativeVelocity : e.relativeVelocity;
    collision.contacts = e.points;
    // The event is stored from a's point of view, so for b the normals, the colliders and the
    // relative velocity are reversed.
    if (flip)
      for (ContactPoint& p : collision.contacts) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
      }
  }

  // A handler can cause another delivery, for instance by removing a collider, so each nesting
  // depth has its own list and the outer loop's targets stay intact.
  if (deliveryDepth_ == deliveryTargets_.size()) deliveryTargets_.emplace_back();
  std::vector<Ref<Component>>& targets = deliveryTargets_[deliveryDepth_];
  // Gives the depth back on leaving, also when a handler throws.
  struct Nested {
    size_t& depth;
    ~Nested() { --depth; }
  } nested{++deliveryDepth_};
  for (GameObject* o : objects) {
    if (!o || !o->activeInHierarchy() || o->isBeingDestroyed()) continue;
    targets.clear();
    // Handlers may add or destroy components, so the loop runs over a copy of weak references
    // rather than the live list.
    for (const auto& c : o->components())
      if (c.get() != o->transform()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
      Component* c = ref.Get();
      // Checked before each call, since an earlier handler may have disabled or destroyed this
      // component or its object.
      if (!c || !c->isActiveAndEnabled() || !o->activeInHierarchy() || o->isBeingDestroyed()) continue;
      switch (e.kind) {
        case Kind::TriggerEnter: c->OnTriggerEnter(other); break;
        case Kind::TriggerStay: c->OnTriggerStay(other); break;
        case Kind::TriggerExit: c->OnTriggerExit(other); break;
        case Kind::CollisionEnter: c->OnCollisionEnter(collision); break;
        case Kind::CollisionExit: c->OnCollisionExit(collision); break;
      }
    }
  }
}

}  // namespace engine
