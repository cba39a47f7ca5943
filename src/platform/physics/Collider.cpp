#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

// Only a world shutting down frees a collider that is still in the physics world.
Collider::~Collider() {
  if (record_) record_->scene->RemoveCollider(*this, false);
}

void Collider::OnEnable() { PhysicsSystem::Get(world()).scene().AddCollider(*this); }

void Collider::OnDisable() {
  if (record_) record_->scene->RemoveCollider(*this, true);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return record_ ? record_->rigidbody : nullptr; }

void Collider::ShapeChanged() {
  if (record_) record_->scene->RebuildCollider(*this);
}

}  // namespace engine
