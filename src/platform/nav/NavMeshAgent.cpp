/*
 * Gives game code a handle on one crowd member: requests go to the NavMeshSystem, and answers come
 * from the Detour crowd agent and the shared state_. Enabling registers the agent with the world's
 * system; while state_.system is null, requests fail or change only local state, and the queries
 * read no crowd agent.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <limits>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/nav/NavMeshSystem.h"

namespace engine {
namespace {

bool Pending(const dtCrowdAgent& a) {
  return a.targetState == DT_CROWDAGENT_TARGET_REQUESTING || a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

// An agent destroyed while still registered has to leave the system, which would otherwise hold on
// to a dead object.
NavMeshAgent::~NavMeshAgent() {
  if (state_.system) state_.system->Unregister(*this);
}

void NavMeshAgent::OnEnable() { NavMeshSystem::Get(world()).Register(*this); }

void NavMeshAgent::OnDisable() {
  if (state_.system) state_.system->Unregister(*this);
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  // Stored before the check, so destination() returns the requested point even when the agent is
  // not enabled.
  state_.destination = target;
  if (!state_.system) {
    Log::Warning("nav", "SetDestination on ", name(), ": the agent is not enabled");
    return false;
  }
  return state_.system->RequestDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
  if (state_.system)
    state_.system->ResetPath(*this);
  else
    state_.hasDestination = false;
}

bool NavMeshAgent::pathPending() const {
  if (!state_.hasDestination || !state_.system) return false;
  const dtCrowdAgent* a = state_.system->CrowdAgent(*this);
  return a && Pending(*a);
}

bool NavMeshAgent::hasPath() const {
  if (!state_.hasDestination || !state_.system) return false;
  const dtCrowdAgent* a = state_.system->CrowdAgent(*this);
  return a && a->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  // hasPath() has already found a non-null crowd agent, so the next line can dereference it
  // without a test.
  if (!hasPath()) return NavMeshPathStatus::PathInvalid;
  return state_.system->CrowdAgent(*this)->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
  if (!state_.hasDestination) return 0;
  // Infinity keeps a test such as remainingDistance() <= stoppingDistance from passing before the
  // path is planned.
  if (pathPending()) return std::numeric_limits<float>::infinity();
  return state_.remaining;
}

Vec3 NavMeshAgent::steeringTarget() const {
  const dtCrowdAgent* a = state_.system ? state_.system->CrowdAgent(*this) : nullptr;
  // cornerVerts holds ncorners points, nearest first, so with none the agent's own position stands
  // in.
  if (!a || !state_.hasDestination || a->ncorners == 0) return transform()->position();
  return ToVec3(a->cornerVerts);
}

Vec3 NavMeshAgent::velocity() const {
  const dtCrowdAgent* a = state_.system ? state_.system->CrowdAgent(*this) : nullptr;
  return a ? ToVec3(a->vel) : Vec3(0);
}

Vec3 NavMeshAgent::desiredVelocity() const {
  const dtCrowdAgent* a = state_.system ? state_.system->CrowdAgent(*this) : nullptr;
  return a ? ToVec3(a->dvel) : Vec3(0);
}

bool NavMeshAgent::Warp(const Vec3& position) {
  if (!state_.system) {
    Log::Warning("nav", "Warp of ", name(), ": the agent is not enabled");
    return false;
  }
  return state_.system->Warp(*this, position);
}

}  // namespace engine
