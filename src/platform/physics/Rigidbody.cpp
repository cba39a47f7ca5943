/*
 * Keeps a body's settings and motion, and forwards changes to the Bullet body while record_ is
 * set. Settings live in the component's own fields and are stored before the scene is asked to
 * refresh the body. Velocities are different: with a record the Bullet body holds the current
 * value, and without one the fields do. Enabling hands the component to the scene and disabling
 * takes it out, so methods that touch motion check record_ first.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

namespace {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Refuses a vector with any NaN or infinite component, so that it reaches neither the held fields
// nor Bullet, where it would spread through later arithmetic.
bool Usable(const Vec3& v, const Rigidbody& rb, const char* what) {
  if (Finite(v)) return true;
  Log::Warning("physics", "'", rb.name(), "': ", what, " is not a number; ignored");
  return false;
}

}  // namespace

// Reads velocities through the getters because a source in the world keeps its current ones in the
// Bullet body, not in its fields. record_ and the pending force and torque keep their defaults, so
// two components never share one record.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      interpolate_(other.interpolate_),
      continuousCollisionDetection_(other.continuousCollisionDetection_),
      constraints_(other.constraints_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

// Only a world shutting down frees a body that is still in the physics world.
Rigidbody::~Rigidbody() {
  if (record_) record_->scene->RemoveBody(*this, false);
}

void Rigidbody::OnEnable() { PhysicsSystem::Get(world()).scene().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (record_) record_->scene->RemoveBody(*this, true);
}

void Rigidbody::SetMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0) {
    Log::Warning("physics", "'", name(), "': mass ", mass, " is not a positive number; using 1 g at least");
    // Zero or negative becomes 1 g, while NaN or infinity keeps the previous mass: -5 gives 0.001,
    // NaN on a 3 kg body leaves 3. A positive value below 1 g passes the test above and is raised
    // by the max below.
    mass = std::isfinite(mass) ? 0.001f : mass_;
  }
  mass_ = std::max(mass, 0.001f);
  if (record_) record_->scene->RefreshBody(*this);
}

void Rigidbody::SetDrag(float drag) {
  // Tested before clamping because std::clamp would let NaN through; infinity also keeps the old
  // value instead of becoming 1.
  drag_ = std::isfinite(drag) ? std::clamp(drag, 0.0f, 1.0f) : drag_;
  if (record_) record_->scene->RefreshBody(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) ? std::clamp(drag, 0.0f, 1.0f) : angularDrag_;
  if (record_) record_->scene->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (record_) record_->scene->RefreshBody(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (record_) record_->scene->RefreshBody(*this);
}

// Only stores the flag; unlike the other setters, it asks the scene for no refresh.
void Rigidbody::SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

void Rigidbody::SetContinuousCollisionDetection(bool continuous) {
  if (continuousCollisionDetection_ == continuous) return;
  continuousCollisionDetection_ = continuous;
  if (record_) record_->scene->RefreshBody(*this);
}

void Rigidbody::SetConstraints(uint32_t freezeFlags) {
  if (constraints_ == freezeFlags) return;
  constraints_ = freezeFlags;
  if (record_) record_->scene->RefreshBody(*this);
}

Vec3 Rigidbody::velocity() const { return record_ ? ToVec3(record_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vec3& velocity) {
  if (!Usable(velocity, *this, "velocity")) return;
  if (!record_) {
    velocity_ = velocity;
    return;
  }
  // With a record, a kinematic body ignores the call; without one, the value was already held
  // above whatever the kinematic flag says.
  if (isKinematic_) return;
  record_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so without waking it the new velocity would have no
  // effect yet.
  record_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return record_ ? ToVec3(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
  if (!Usable(velocity, *this, "angular velocity")) return;
  if (!record_) {
    angularVelocity_ = velocity;
    return;
  }
  if (isKinematic_) return;
  record_->body->setAngularVelocity(ToBt(velocity));
  record_->body->activate(true);
}

// Without a record, continuous modes add up in pendingForce_ and instant ones go straight into
// velocity_. Mass is applied as it stands at the call: at 2 kg, an Acceleration of 10 is held as
// 20 N and an Impulse of 10 adds 5 m/s.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!Usable(force, *this, "force")) return;
  if (!record_) {
    switch (mode) {
      case ForceMode::Force: pendingForce_ += force; break;
      case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
      case ForceMode::Impulse: velocity_ += force / mass_; break;
      case ForceMode::VelocityChange: velocity_ += force; break;
    }
    return;
  }
  if (isKinematic_) return;
  btRigidBody& body = *record_->body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(f); break;
    case ForceMode::Acceleration: body.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body.applyCentralImpulse(f); break;
    // setLinearVelocity does not apply the linear factor as Bullet's force and impulse calls do,
    // so it is multiplied in here to keep locked axes still.
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor()); break;
  }
  body.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!Usable(torque, *this, "torque")) return;
  if (!record_) {
    switch (mode) {
      case ForceMode::Force:
      case ForceMode::Acceleration: pendingTorque_ += torque; break;
      case ForceMode::Impulse:
      case ForceMode::VelocityChange: angularVelocity_ += torque; break;
    }
    return;
  }
  if (isKinematic_) return;
  btRigidBody& body = *record_->body;
  const btVector3 t = ToBt(torque);
  const btVector3 factor = body.getAngularFactor();
  switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Torque is inertia times angular acceleration, but Bullet stores the inverse inertia, so it
      // is inverted back. With 0.5 on each axis the inertia is 2, and 3 rad/s² needs a torque of
      // 6. A near-zero determinant has no usable inverse, and no torque is applied.
      const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
      const btScalar det = invInertia.determinant();
      if (std::fabs(det) > btScalar(1e-12)) body.applyTorque(invInertia.inverse() * t);
      break;
    }
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + t * factor); break;
  }
  body.activate(true);
}

// Without a record the transform moves at once. With one, the target is only noted in the record,
// so position() does not change yet and a later call before it is used replaces the earlier
// target.
void Rigidbody::MovePosition(const Vec3& position) {
  if (!Usable(position, *this, "position")) return;
  if (!record_) {
    if (transform()) transform()->SetPosition(position);
    return;
  }
  record_->hasMovePosition = true;
  record_->movePosition = ToBt(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  if (!record_) {
    if (transform()) transform()->SetRotation(rotation);
    return;
  }
  record_->hasMoveRotation = true;
  // A quaternion stands for a pure rotation only at unit length.
  record_->moveRotation = ToBt(glm::normalize(rotation));
}

Vec3 Rigidbody::position() const {
  if (!record_) return transform() ? transform()->position() : Vec3(0);
  // The Bullet transform sits at the centre of mass, so the offset is undone in the body's own
  // axes, turning with it. With com (0, 1, 0) and an unrotated body at (5, 3, 0), the result is
  // (5, 2, 0).
  return ToVec3((record_->body->getWorldTransform() * Translation(-record_->com)).getOrigin());
}

Quat Rigidbody::rotation() const {
  if (!record_) return transform() ? transform()->rotation() : Quat(1, 0, 0, 0);
  return ToQuat(record_->body->getWorldTransform().getRotation());
}

// A body without a record and a kinematic one both report awake.
bool Rigidbody::IsSleeping() const { return record_ && !isKinematic_ && !record_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (record_) record_->body->activate(true);
}

void Rigidbody::Sleep() {
  if (!record_ || isKinematic_) return;
  // Velocities are cleared first, so that a later wake-up does not resume the old motion.
  record_->body->setLinearVelocity(btVector3(0, 0, 0));
  record_->body->setAngularVelocity(btVector3(0, 0, 0));
  record_->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
