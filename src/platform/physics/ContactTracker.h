#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/Object.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsRecords.h"

class btDispatcher;

namespace engine {

class Collider;
class PhysicsScene;
class Rigidbody;

enum class PairKind { None, Trigger, Collision };

/// One contact change to report to both sides of a pair.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  Kind kind = Kind::TriggerEnter;
  Ref<Collider> a, b;
  Ref<Rigidbody> aBody, bBody;
  uint64_t serialA = 0, serialB = 0;
  bool bFirst = false;  // a trigger's side hears first
  Vec3 relativeVelocity{0, 0, 0};  // b's velocity minus a's
  std::vector<ContactPoint> points;  // as seen from a
};

/// The colliders that touch, step by step. Bullet only keeps contact points, so each step's
/// touching pairs are compared with the previous step's: a pair starts touching when a point
/// reaches zero distance and keeps touching while a point stays within kKeepDistance (a body
/// resting on the floor hovers around zero).
class ContactTracker {
 public:
  static constexpr float kKeepDistance = 0.01f;

  explicit ContactTracker(const PhysicsScene& scene) : scene_(scene) {}

  /// Reads the dispatcher's contact manifolds after a step; appends enter, stay and exit events.
  void Update(btDispatcher& dispatcher, std::vector<ContactEvent>& out);
  /// Ends the pairs of a collider that leaves the world; appends their exits when `out` is given.
  void Remove(const ColliderRecord& record, std::vector<ContactEvent>* out);
  /// The pair is touching with this kind of contact now.
  bool IsTouching(uint64_t serialA, uint64_t serialB, bool trigger) const;
  /// The colliders touching a collider now.
  void Partners(const ColliderRecord& record, std::vector<ColliderRecord*>& out) const;
  size_t pairCount() const { return pairs_.size(); }

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  struct Pair {
    ColliderRecord* a;
    ColliderRecord* b;
    bool trigger;
    uint64_t seenStep;
  };
  struct Touch {
    ColliderRecord* a;
    ColliderRecord* b;
    PairKind kind;
    float minDistance;
    std::vector<ContactPoint> points;
  };

  ContactEvent MakeEvent(ContactEvent::Kind kind, const ColliderRecord& a, const ColliderRecord& b) const;
  static ContactEvent::Kind ExitKind(bool trigger) {
    return trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit;
  }

  /// The step's touch of the pair, made when first seen (in the order the pairs are met).
  Touch& TouchOf(ColliderRecord* a, ColliderRecord* b, float distance);

  const PhysicsScene& scene_;
  std::map<Key, Pair> pairs_;  // ordered, so events come in the same order run to run
  // This step's touches are the first touchCount_; the rest are kept with their point lists'
  // room, so a steady step allocates nothing.
  std::vector<Touch> touches_;
  size_t touchCount_ = 0;
  size_t lastTouch_ = 0;  // a manifold's points mostly belong to one pair
  uint64_t step_ = 0;
};

}  // namespace engine
