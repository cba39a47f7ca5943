/*
 * Gives a world its physics by forwarding calls to the one PhysicsScene it owns, which holds the
 * Bullet state. FixedStep advances that scene, and Update then poses interpolating bodies between
 * two steps for display. Each query builds a short-lived PhysicsQueries around the scene, so this
 * class keeps no query state between calls.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsScene.h"

namespace engine {

PhysicsSystem::PhysicsSystem(World& world) : world_(world), scene_(std::make_unique<PhysicsScene>()) {}

// Defined here because the header only forward-declares PhysicsScene, and unique_ptr needs the
// full type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get(World& world) {
  // A system already in the world is reused, so repeated calls share one scene.
  if (PhysicsSystem* system = world.GetSystem<PhysicsSystem>()) return *system;
  return world.AddSystem<PhysicsSystem>(world);
}

Vec3 PhysicsSystem::gravity() const { return scene_->gravity(); }
void PhysicsSystem::SetGravity(const Vec3& gravity) { scene_->SetGravity(gravity); }

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  scene_->filter().IgnoreLayers(layerA, layerB, ignore);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // The filter answers whether the layers collide, the opposite of what is asked here, hence the
  // negation.
  return !scene_->filter().LayersCollide(layerA, layerB);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool queryTriggers) const {
  return PhysicsQueries(*scene_).Raycast(origin, direction, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  uint32_t layerMask, bool queryTriggers) const {
  return PhysicsQueries(*scene_).RaycastAll(origin, direction, maxDistance, layerMask, queryTriggers);
}

std::optional<RaycastHit> PhysicsSystem::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, uint32_t layerMask, bool queryTriggers) const {
  return PhysicsQueries(*scene_).SphereCast(origin, radius, direction, maxDistance, layerMask, queryTriggers);
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                    bool queryTriggers) const {
  return PhysicsQueries(*scene_).OverlapSphere(center, radius, layerMask, queryTriggers);
}

void PhysicsSystem::SyncTransforms() { scene_->SyncTransforms(); }

std::optional<RaycastHit> PhysicsSystem::SweepCollider(const Collider& self, const Vec3& from, const Vec3& to) const {
  return PhysicsQueries(*scene_).Sweep(self, from, to);
}

std::optional<Vec3> PhysicsSystem::ComputePenetration(const Collider& self, const Vec3& position) const {
  return PhysicsQueries(*scene_).Penetration(self, position);
}

void PhysicsSystem::FixedStep(double step) { scene_->Step(step); }

void PhysicsSystem::Update(double) {
  // The fixed clock trails the frame clock by what the accumulator holds.
  const Time& time = world_.time();
  // With a fixed step of 0.02, a frame clock at 1.05 and a fixed clock at 1.04 give 0.01 / 0.02,
  // an alpha of 0.5. The fixed step must not be zero.
  scene_->Interpolate((time.time() - time.fixedTime()) / time.fixedDeltaTime());
}

}  // namespace engine
