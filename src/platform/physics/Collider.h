#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct ColliderRecord;

/// Base of every collider: a shape on its object's transform, solid or a trigger, scaled by the
/// transform's lossy scale, on the object's layer. It is in the physics world while it runs
/// (from OnEnable to OnDisable). With a running Rigidbody on its object or an ancestor it moves
/// with that body; otherwise it is static and follows its transform whenever that changes.
/// Types that override OnEnable / OnDisable call these first.
class Collider : public Component {
 public:
  Collider() = default;
  /// Copies the settings, not the place in the physics world.
  Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  /// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and blocks nothing.
  void SetIsTrigger(bool trigger);
  /// The running body this collider moves with, or null.
  Rigidbody* attachedRigidbody() const;
  /// True while the collider is in the physics world.
  bool inPhysicsWorld() const { return record_ != nullptr; }

  /// The geometry to build, before scale.
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("isTrigger", &Collider::isTrigger_);
  }

 protected:
  /// Rebuilds the physics shape; setters of the geometry call it.
  void ShapeChanged();
  /// A collider that moves itself by sweeps (a character walker) never joins a rigid body, and
  /// colliders under its object never collide or overlap with it.
  virtual bool movesItself() const { return false; }

 private:
  friend class PhysicsScene;
  bool isTrigger_ = false;
  ColliderRecord* record_ = nullptr;
};

}  // namespace engine
