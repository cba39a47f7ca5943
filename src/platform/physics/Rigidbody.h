#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Math.h"

namespace engine {

struct BodyRecord;

// Force: newtons over the next step; Acceleration: m/s² over the next step, whatever the mass;
// Impulse: N·s at once; VelocityChange: m/s at once, whatever the mass.
#define ENGINE_FORCE_MODES(X) X(Force, 0) X(Impulse, 1) X(VelocityChange, 2) X(Acceleration, 5)
ENGINE_ENUM(ForceMode, int, ENGINE_FORCE_MODES)

/// Puts its object under the physics simulation: the colliders of the object and its children
/// (down to the next Rigidbody) form one body. A dynamic body writes its pose to the transform
/// after every step; a kinematic one follows its transform (or MovePosition / MoveRotation) and
/// pushes dynamic bodies out of its way. When the Rigidbody stops running or is destroyed, its
/// colliders stay in the world as static ones.
class Rigidbody : public Component {
 public:
  // Freeze flags for SetConstraints.
  static constexpr uint32_t kFreezePositionX = 1u << 1;
  static constexpr uint32_t kFreezePositionY = 1u << 2;
  static constexpr uint32_t kFreezePositionZ = 1u << 3;
  static constexpr uint32_t kFreezeRotationX = 1u << 4;
  static constexpr uint32_t kFreezeRotationY = 1u << 5;
  static constexpr uint32_t kFreezeRotationZ = 1u << 6;
  static constexpr uint32_t kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ;
  static constexpr uint32_t kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ;

  Rigidbody() = default;
  /// Copies the settings and velocities, not the place in the physics world.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// Kilograms; at least 1 g.
  void SetMass(float mass);
  /// Linear and angular damping, 0 (none) to 1.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  /// Shows the pose between the last two steps in each frame's transform, for smooth motion when
  /// frames are shorter than the fixed step.
  bool interpolate() const { return interpolate_; }
  void SetInterpolate(bool interpolate);
  /// Sweeps fast bodies so that they do not pass through thin colliders within one step.
  bool continuousCollisionDetection() const { return continuousCollisionDetection_; }
  void SetContinuousCollisionDetection(bool continuous);
  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t freezeFlags);

  /// Metres per second, at the centre of mass.
  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  /// Radians per second, world axes.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  /// Kinematic: the pose the body reaches in the next step (moving, so it pushes what is in the
  /// way). Dynamic: a teleport at the next step.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  /// The body's pose as of the last step (the transform's frame, not the centre of mass).
  Vec3 position() const;
  Quat rotation() const;

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("interpolate", &Rigidbody::interpolate_)
        .Field("continuousCollisionDetection", &Rigidbody::continuousCollisionDetection_)
        .Field("constraints", &Rigidbody::constraints_);
  }

 private:
  friend class PhysicsScene;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool interpolate_ = false;
  bool continuousCollisionDetection_ = false;
  uint32_t constraints_ = 0;
  // Held while the body is not in the world, applied when it joins.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 pendingForce_{0, 0, 0};
  Vec3 pendingTorque_{0, 0, 0};
  BodyRecord* record_ = nullptr;
};

}  // namespace engine
