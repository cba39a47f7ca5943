/*
 * Turns Bullet's contact points into enter, stay and exit events. Each step gathers the points
 * into one touch per collider pair, compares those touches with the pairs remembered from earlier
 * steps, and then ends the remembered pairs that were not renewed. In both collections the
 * collider with the lower serial is side a, so a pair has one identity whatever order Bullet gives
 * its bodies. Remembered pairs hold raw record pointers, so a record has to be removed here before
 * it is freed.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

ContactEvent ContactTracker::MakeEvent(ContactEvent::Kind kind, const ColliderRecord& a, const ColliderRecord& b) const {
  ContactEvent e;
  e.kind = kind;
  e.a = a.collider;
  e.b = b.collider;
  e.aBody = a.rigidbody;
  e.bBody = b.rigidbody;
  e.serialA = a.serial;
  e.serialB = b.serial;
  e.bFirst = b.trigger && !a.trigger;
  return e;
}

ContactTracker::Touch& ContactTracker::TouchOf(ColliderRecord* a, ColliderRecord* b, float distance) {
  // Update resets touchCount_ but not lastTouch_, so the bound check keeps a leftover entry of the
  // previous step from matching.
  if (lastTouch_ < touchCount_ && touches_[lastTouch_].a == a && touches_[lastTouch_].b == b) return touches_[lastTouch_];
  for (size_t i = 0; i < touchCount_; ++i) {
    if (touches_[i].a != a || touches_[i].b != b) continue;
    lastTouch_ = i;
    return touches_[i];
  }
  if (touchCount_ == touches_.size()) touches_.emplace_back();
  Touch& t = touches_[touchCount_];
  t.a = a;
  t.b = b;
  // PairKind::None is stored too, so a refused pair is classified once per step rather than for
  // each of its points.
  t.kind = scene_.Classify(*a, *b);
  t.minDistance = distance;
  t.points.clear();
  lastTouch_ = touchCount_++;
  return t;
}

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<ContactEvent>& out) {
  ++step_;
  touchCount_ = 0;

  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // A body may hold several colliders, so the owner is looked up per point by child index, and
      // one manifold can feed several touches.
      ColliderRecord* r0 = scene_.Resolve(m->getBody0(), p.m_index0);
      ColliderRecord* r1 = scene_.Resolve(m->getBody1(), p.m_index1);
      if (!r0 || !r1 || r0 == r1) continue;
      const bool flipped = r0->serial > r1->serial;
      ColliderRecord* a = flipped ? r1 : r0;
      ColliderRecord* b = flipped ? r0 : r1;
      Touch& t = TouchOf(a, b, float(p.getDistance()));
      if (t.kind == PairKind::None) continue;
      t.minDistance = std::min(t.minDistance, float(p.getDistance()));
      if (t.kind == PairKind::Collision) {
        // Bullet's normal points from body 1 toward body 0; report it toward a.
        const btVector3 normal = flipped ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
        ContactPoint c;
        c.point = ToVec3((p.m_positionWorldOnA + p.m_positionWorldOnB) * btScalar(0.5));
        c.normal = ToVec3(normal);
        c.separation = float(p.getDistance());
        c.thisCollider = a->collider;
        c.otherCollider = b->collider;
        t.points.push_back(c);
      }
    }
  }

  for (size_t i = 0; i < touchCount_; ++i) {
    Touch& t = touches_[i];
    if (t.kind == PairKind::None) continue;
    const Key key{t.a->serial, t.b->serial};
    const bool trigger = t.kind == PairKind::Trigger;
    auto it = pairs_.find(key);
    if (it != pairs_.end() && it->second.trigger != trigger) {
      // The pair changed kind (a collider became a trigger): end the old contact first.
      out.push_back(MakeEvent(ExitKind(it->second.trigger), *t.a, *t.b));
      pairs_.erase(it);
      // From here the pair counts as new, so an enter of the new kind follows only if a point has
      // reached zero distance.
      it = pairs_.end();
    }
    if (it == pairs_.end()) {
      // A new pair needs a point at zero or below, a known one only a point within kKeepDistance.
      // At 0.005 a pair that already touches goes on, while a new one gets no enter; at 0.02 the
      // known pair is not renewed and ends in the loop below.
      if (t.minDistance > 0) continue;
      pairs_.emplace(key, Pair{t.a, t.b, trigger, step_});
      ContactEvent e = MakeEvent(trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, *t.a, *t.b);
      if (!trigger) {
        e.relativeVelocity = ToVec3(scene_.VelocityOf(*t.b) - scene_.VelocityOf(*t.a));
        e.points = std::move(t.points);
      }
      out.push_back(std::move(e));
    } else if (t.minDistance <= kKeepDistance) {
      it->second.seenStep = step_;
      if (trigger) out.push_back(MakeEvent(ContactEvent::Kind::TriggerStay, *t.a, *t.b));
    }
  }

  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seenStep == step_) {
      ++it;
      continue;
    }
    ContactEvent e = MakeEvent(ExitKind(it->second.trigger), *it->second.a, *it->second.b);
    if (!it->second.trigger) e.relativeVelocity = ToVec3(scene_.VelocityOf(*it->second.b) - scene_.VelocityOf(*it->second.a));
    out.push_back(std::move(e));
    it = pairs_.erase(it);
  }
}

void ContactTracker::Remove(const ColliderRecord& record, std::vector<ContactEvent>* out) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a != &record && it->second.b != &record) {
      ++it;
      continue;
    }
    // Unlike a collision exit from Update, this one leaves relativeVelocity at zero.
    if (out) out->push_back(MakeEvent(ExitKind(it->second.trigger), *it->second.a, *it->second.b));
    it = pairs_.erase(it);
  }
}

bool ContactTracker::IsTouching(uint64_t serialA, uint64_t serialB, bool trigger) const {
  // Keys hold the lower serial first, so the caller has to pass the serials in that order; swapped
  // ones find nothing.
  auto it = pairs_.find(Key{serialA, serialB});
  return it != pairs_.end() && it->second.trigger == trigger;
}

void ContactTracker::Partners(const ColliderRecord& record, std::vector<ColliderRecord*>& out) const {
  for (const auto& [key, pair] : pairs_) {
    if (pair.a == &record) out.push_back(pair.b);
    if (pair.b == &record) out.push_back(pair.a);
  }
}

}  // namespace engine
