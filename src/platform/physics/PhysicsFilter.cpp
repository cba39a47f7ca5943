/*
 * Answers whether two Bullet objects may form a pair, from the tag and record pointer attached to
 * each and from a symmetric 32 by 32 bit matrix of ignored layers. Rows start at zero, so layers
 * collide until told otherwise.
 */
#include "platform/physics/PhysicsFilter.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

PhysicsFilter::PhysicsFilter() = default;

PhysicsFilter::ObjectInfo PhysicsFilter::InfoOf(const btCollisionObject* object) {
  ObjectInfo info;
  if (!object) return info;
  // The tag says which record type the user pointer holds, so it must be checked before the cast.
  if (object->getUserIndex() == kColliderObjectTag) {
    const auto* r = static_cast<const ColliderRecord*>(object->getUserPointer());
    info.known = true;
    info.mover = r->mover;
    info.trigger = r->trigger;
    info.layer = r->collider->gameObject()->layer();
  } else if (object->getUserIndex() == kBodyObjectTag) {
    const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
    info.known = true;
    info.mover = b->rigidbody;
    info.dynamic = !b->rigidbody->isKinematic();
    info.layer = b->rigidbody->gameObject()->layer();
  }
  return info;
}

void PhysicsFilter::IgnoreLayers(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (ignore) {
    // Both rows are written to keep the matrix symmetric: ignoring 3 and 5 sets bit 5 in row 3 and
    // bit 3 in row 5.
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
}

bool PhysicsFilter::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (ignore_[a] & (1u << b)) == 0;
}

uint32_t PhysicsFilter::CollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return 0xFFFFFFFFu;
  return ~ignore_[layer];
}

bool PhysicsFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const ObjectInfo a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const ObjectInfo b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a.known || !b.known) return false;
  // A null mover means static.
  if (!a.mover && !b.mover) return false;
  if (a.mover && a.mover == b.mover) return false;
  // Tested after the shared mover, so a trigger never pairs with parts of its own body.
  if (a.trigger || b.trigger) return true;
  return a.dynamic || b.dynamic;
}

bool PhysicsFilter::CollidesNow(const btCollisionObject* a, const btCollisionObject* b) const {
  return LayersCollide(InfoOf(a).layer, InfoOf(b).layer);
}

}  // namespace engine
