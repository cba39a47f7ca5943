#include "platform/walker/CharacterWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;

float Horizontal(const Vec3& v, const Vec3& along) { return glm::dot(Vec3(v.x, 0, v.z), along); }

}  // namespace

void CharacterWalker::SetCenter(const Vec3& center) {
  center_ = center;
  ShapeChanged();
}

void CharacterWalker::SetRadius(float radius) {
  radius_ = std::fabs(radius);
  ShapeChanged();
}

void CharacterWalker::SetHeight(float height) {
  height_ = std::fabs(height);
  ShapeChanged();
}

void CharacterWalker::SetMoveInput(const Vec2& axes) {
  if (!std::isfinite(axes.x) || !std::isfinite(axes.y)) return;
  const float length = glm::length(axes);
  input_ = length > 1 ? axes / length : axes;
}

void CharacterWalker::Jump() { jumpRequested_ = true; }

void CharacterWalker::OnEnable() {
  Collider::OnEnable();
  // Whatever it stood on before, it has to find its footing again.
  grounded_ = false;
  settling_ = true;
  verticalSpeed_ = 0;
  velocity_ = Vec3(0);
}

void CharacterWalker::Teleport(const Vec3& position) {
  transform()->SetPosition(position);
  grounded_ = false;
  settling_ = true;
  verticalSpeed_ = 0;
  velocity_ = Vec3(0);
}

ColliderShape CharacterWalker::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.axis = 1;
  return s;
}

std::optional<RaycastHit> CharacterWalker::Sweep(const Vec3& from, const Vec3& to) const {
  return PhysicsSystem::Get(world()).SweepCollider(*this, from, to);
}

bool CharacterWalker::Walkable(const Vec3& normal) const {
  return normal.y >= std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
}

uint32_t CharacterWalker::CollisionMask() const {
  const PhysicsSystem& physics = PhysicsSystem::Get(world());
  const int layer = gameObject()->layer();
  uint32_t mask = 0;
  for (int l = 0; l < Layers::kCount; ++l)
    if (!physics.GetIgnoreLayerCollision(layer, l)) mask |= 1u << l;
  return mask;
}

// Ground is a walkable surface, or the edge of one (a stair nosing): the round bottom of the
// capsule meets an edge at a slant, so the surface just beyond the contact decides.
bool CharacterWalker::StandsOn(const RaycastHit& hit, const Vec3& position) const {
  if (Walkable(hit.normal)) return true;
  if (hit.point.y > position.y) return false;
  Vec3 outward = hit.point - position;
  outward.y = 0;
  if (glm::length(outward) < kTiny) return false;
  const Vec3 probe = hit.point + glm::normalize(outward) * 0.02f + Vec3(0, 0.05f, 0);
  const auto surface = PhysicsSystem::Get(world()).Raycast(probe, -kUp, 0.1f, CollisionMask());
  return surface && surface->collider != this && Walkable(surface->normal);
}

// Collide and slide: move until something is in the way, then along its surface. Surfaces taken
// as walls (too steep to walk, or all of them) count as vertical, so the slide never climbs them.
CharacterWalker::Slide CharacterWalker::SlideAlong(const Vec3& start, const Vec3& displacement, Walls walls) const {
  Slide out{start, false};
  Vec3 remaining = displacement;
  Vec3 previousNormal(0);
  for (int i = 0; i < kSlideIterations; ++i) {
    const float length = glm::length(remaining);
    if (length < kTiny) break;
    const Vec3 direction = remaining / length;
    const auto hit = Sweep(out.end, out.end + remaining);
    if (!hit) {
      out.end += remaining;
      break;
    }
    const float travel = std::max(0.0f, hit->distance - kSkin);
    out.end += direction * travel;
    Vec3 normal = hit->normal;
    const bool steep = !Walkable(normal);
    out.blockedBySteep = out.blockedBySteep || steep;
    if (walls == Walls::All || (walls == Walls::Steep && steep)) {
      normal.y = 0;
      if (glm::length(normal) < kTiny) break;
      normal = glm::normalize(normal);
    }
    remaining = direction * (length - travel);
    remaining -= normal * glm::dot(remaining, normal);
    if (i > 0 && glm::dot(remaining, previousNormal) < 0) {
      // In a corner: follow the crease of the two surfaces.
      const Vec3 crease = glm::cross(previousNormal, normal);
      const float creaseLength = glm::length(crease);
      if (creaseLength < kTiny) break;
      remaining = crease / creaseLength * glm::dot(remaining, crease / creaseLength);
    }
    previousNormal = normal;
    if (glm::dot(remaining, displacement) <= 0) break;
  }
  return out;
}

// A horizontal move; when a ledge blocks a grounded walker, it also tries the move lifted by the
// step offset and set back down, and keeps whichever got farther.
Vec3 CharacterWalker::MoveHorizontally(const Vec3& start, const Vec3& displacement) const {
  const float length = glm::length(displacement);
  if (length < kTiny) return start;
  const Vec3 along = displacement / length;
  const Slide flat = SlideAlong(start, displacement, Walls::Steep);
  if (!grounded_ || !flat.blockedBySteep || stepOffset <= kSkin) return flat.end;

  const auto ceiling = Sweep(start, start + Vec3(0, stepOffset, 0));
  const float rise = ceiling ? std::max(0.0f, ceiling->distance - kSkin) : stepOffset;
  if (rise <= kSkin) return flat.end;
  // Lifted, it moves level: climbing a lip up there would step higher than the offset.
  const Slide raised = SlideAlong(start + Vec3(0, rise, 0), displacement, Walls::All);
  Vec3 stepped = raised.end - Vec3(0, rise, 0);
  if (const auto ground = Sweep(raised.end, raised.end - Vec3(0, rise + kSkin, 0))) {
    // The capsule's round bottom can rest on an edge above its foot: only a step if the edge is
    // no higher than the offset.
    const float foot = start.y + center_.y - height_ * 0.5f * std::fabs(transform()->lossyScale().y);
    if (ground->point.y - foot > stepOffset + kSkin) return flat.end;
    if (!StandsOn(*ground, raised.end + center_)) return flat.end;
    stepped = raised.end - Vec3(0, std::max(0.0f, ground->distance - kSkin), 0);
  }
  return Horizontal(stepped - start, along) > Horizontal(flat.end - start, along) + 1e-4f ? stepped : flat.end;
}

void CharacterWalker::Move(const Vec3& displacement) {
  if (!inPhysicsWorld() || !std::isfinite(displacement.x + displacement.y + displacement.z)) return;
  transform()->SetPosition(SlideAlong(transform()->position(), displacement, Walls::None).end);
}

void CharacterWalker::FixedUpdate() {
  if (!inPhysicsWorld()) return;
  PhysicsSystem& physics = PhysicsSystem::Get(world());
  const float dt = float(world().time().fixedDeltaTime());
  Transform& t = *transform();
  const Vec3 start = t.position();
  Vec3 position = start;
  // Something moved into it (a door, a taller crouch-to-stand capsule): step out first.
  if (const auto push = physics.ComputePenetration(*this, position)) position += *push;

  Vec3 forward = t.forward();
  forward.y = 0;
  forward = glm::length(forward) > kTiny ? glm::normalize(forward) : kForward;
  const Vec3 right = glm::cross(forward, kUp);
  const Vec3 walk = (forward * input_.y + right * input_.x) * movementSpeed;

  const bool wasGrounded = grounded_;
  bool jumped = false;
  if (jumpRequested_ && grounded_) {
    verticalSpeed_ = jumpSpeed;
    grounded_ = false;
    jumped = true;
  }
  jumpRequested_ = false;
  if (!grounded_) verticalSpeed_ -= gravity * dt;

  position = MoveHorizontally(position, walk * dt);

  bool landed = false;
  float landingSpeed = 0;
  if (verticalSpeed_ > 0) {
    const float rise = verticalSpeed_ * dt;
    const auto hit = Sweep(position, position + Vec3(0, rise, 0));
    position.y += hit ? std::max(0.0f, hit->distance - kSkin) : rise;
    if (hit) verticalSpeed_ = 0;  // head against the ceiling
    grounded_ = false;
  } else {
    const float fall = -verticalSpeed_ * dt;
    // Grounded, it follows the ground down (stairs, slopes) as far as a step.
    const float snap = wasGrounded && !jumped ? std::max(stepOffset, 0.0f) : 0.0f;
    const auto hit = Sweep(position, position - Vec3(0, fall + snap + kSkin, 0));
    if (hit && StandsOn(*hit, position + center_)) {
      position.y -= std::max(0.0f, hit->distance - kSkin);
      if (!wasGrounded && !settling_) {
        landed = true;
        landingSpeed = verticalSpeed_;
      }
      grounded_ = true;
      verticalSpeed_ = 0;
    } else if (hit) {
      // Too steep to stand on: slide down along it.
      position = SlideAlong(position, Vec3(0, -fall, 0), Walls::None).end;
      grounded_ = false;
    } else {
      position.y -= fall;
      grounded_ = false;
    }
  }

  settling_ = false;
  t.SetPosition(position);
  velocity_ = (position - start) / dt;
  if (jumped) onJumped.Raise(jumpSpeed);
  if (landed) onLanded.Raise(landingSpeed);
}

}  // namespace engine
