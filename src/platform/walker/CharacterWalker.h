#pragma once
#include <cstdint>
#include <optional>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

/// A first-person character body: an upright capsule moved by sweeps through the physics world
/// once per fixed step. It walks at movementSpeed along the move input (relative to its object's
/// yaw), slides along walls, steps up ledges up to stepOffset, walks slopes below slopeLimit
/// degrees and snaps down stairs while grounded; it falls under `gravity` and jumps at jumpSpeed.
/// It is a collider itself (triggers see it, rays hit it), never part of a rigid body; colliders
/// on or under its object neither block it nor overlap it.
class CharacterWalker : public Collider {
 public:
  /// Distance kept between the capsule and what it touches.
  static constexpr float kSkin = 0.01f;

  float movementSpeed = 6;   // m/s at full input
  float jumpSpeed = 5;       // m/s upward
  float gravity = 9.81f;     // m/s², downward
  float stepOffset = 0.3f;   // highest ledge it steps onto, m
  float slopeLimit = 45;     // steepest walkable slope, degrees

  const Vec3& center() const { return center_; }
  /// The capsule's middle relative to the object.
  void SetCenter(const Vec3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  /// End to end, caps included.
  float height() const { return height_; }
  void SetHeight(float height);

  /// Axes from -1 to 1: x to the right, y forward, relative to the object's yaw. Longer input is
  /// cut to length 1.
  void SetMoveInput(const Vec2& axes);
  const Vec2& moveInput() const { return input_; }
  /// Jumps at the next fixed step if it is grounded then.
  void Jump();
  /// Standing on walkable ground after the last step.
  bool isGrounded() const { return grounded_; }
  /// How fast it actually moved in the last step (walls and floors included).
  const Vec3& velocity() const { return velocity_; }
  /// Moves by a displacement at once, sliding along what is in the way (no stepping).
  void Move(const Vec3& displacement);
  /// Puts it at a position without sweeping there, at rest: it finds its footing again.
  void Teleport(const Vec3& position);

  /// Raised with the vertical speed (negative, m/s) when it comes down on walkable ground.
  Event<float> onLanded;
  /// Raised with the vertical speed (positive, m/s) when it leaves the ground by a jump.
  Event<float> onJumped;

  void OnEnable() override;
  void FixedUpdate() override;
  ColliderShape shape() const override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("center", &CharacterWalker::center_)
        .Field("radius", &CharacterWalker::radius_)
        .Field("height", &CharacterWalker::height_)
        .Field("stepOffset", &CharacterWalker::stepOffset)
        .Field("slopeLimit", &CharacterWalker::slopeLimit)
        .Field("movementSpeed", &CharacterWalker::movementSpeed)
        .Field("jumpSpeed", &CharacterWalker::jumpSpeed)
        .Field("gravity", &CharacterWalker::gravity);
  }

 protected:
  bool movesItself() const override { return true; }

 private:
  struct Slide {
    Vec3 end;
    bool blockedBySteep = false;
  };

  std::optional<RaycastHit> Sweep(const Vec3& from, const Vec3& to) const;
  bool Walkable(const Vec3& normal) const;
  bool StandsOn(const RaycastHit& hit, const Vec3& position) const;
  uint32_t CollisionMask() const;
  enum class Walls { None, Steep, All };
  Slide SlideAlong(const Vec3& start, const Vec3& displacement, Walls walls) const;
  Vec3 MoveHorizontally(const Vec3& start, const Vec3& displacement) const;

  Vec3 center_{0, 0, 0};
  float radius_ = 0.4f;
  float height_ = 1.8f;
  Vec2 input_{0, 0};
  bool jumpRequested_ = false;
  bool grounded_ = false;
  bool settling_ = true;  // first step since it started running: finding the ground is no landing
  float verticalSpeed_ = 0;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace engine
