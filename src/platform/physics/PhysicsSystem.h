#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsScene;

/// The world's physics: one Bullet dynamics world stepped once per fixed step with exactly that
/// step. Before each step, static and kinematic colliders whose transform changed follow it;
/// after it, dynamic bodies write their pose back, and trigger and collision contacts are
/// compared with the previous step's to raise enter / stay / exit.
///
/// Contacts. A trigger pair needs something that moves (a rigid body or a walker) on one side;
/// a collision pair needs a dynamic body. Each event goes to the running components of the
/// collider's object and of its rigid body's object, on both sides, the trigger's side first.
/// When a collider stops running (disabled, its object deactivated or destroyed), the colliders
/// it touched get their exits at once; its own side gets them only from components still running.
///
/// Queries read the world as of the last step or SyncTransforms(): a transform moved since then
/// is seen at its old place. Colliders that start running are seen at once.
class PhysicsSystem final : public EngineSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  /// Every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);

  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  /// The world's physics system, added on first use.
  static PhysicsSystem& Get(World& world);

  Vec3 gravity() const;
  void SetGravity(const Vec3& gravity);

  /// Layers that ignore each other neither collide nor overlap (both ways, a layer with itself too).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  /// The nearest collider the ray meets within maxDistance on a layer of the mask. Triggers only
  /// with queryTriggers; a collider the ray starts inside is not hit.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                    uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = false) const;
  /// Every collider the ray meets, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                     uint32_t layerMask = kDefaultRaycastLayers, bool queryTriggers = false) const;
  /// The first collider a sphere moving along the ray touches.
  std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                       float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                       bool queryTriggers = false) const;
  /// Colliders touching or inside the sphere, in no particular order.
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = Layers::kAll,
                                       bool queryTriggers = false) const;

  /// Moves the static and kinematic colliders whose transforms changed, now rather than at the
  /// next step.
  void SyncTransforms();

  /// Sweeps the solid shape of a running collider, posed at its object's rotation, as if its object
  /// moved from `from` to `to`: the first solid collider in the way (triggers, itself, its own body
  /// and colliders under a self-moving collider's object are skipped; so are surfaces it is moving
  /// away from). `distance` is how far the object got.
  std::optional<RaycastHit> SweepCollider(const Collider& self, const Vec3& from, const Vec3& to) const;
  /// How to move a running collider's object, placed at `position`, so that it no longer overlaps
  /// solid colliders (same skips as SweepCollider), or nothing when it is clear.
  std::optional<Vec3> ComputePenetration(const Collider& self, const Vec3& position) const;

  void FixedStep(double step) override;
  void Update(double deltaTime) override;

  /// The Bullet side, for colliders and rigid bodies.
  PhysicsScene& scene() { return *scene_; }

 private:
  World& world_;
  std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace engine
