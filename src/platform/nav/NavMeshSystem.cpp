/*
 * Owns one Detour navmesh with its query object and crowd, and moves the registered agents over
 * it. Load builds the three Detour objects together and then places the agents; an agent's
 * crowdIndex is its slot in the current crowd, or -1 when it has none. Each Update first turns
 * agent state into crowd parameters, then steps the crowd once, then copies the results back to
 * the transforms and measures the distance left. That distance drives arrival and braking in the
 * next frame, so the order of these phases matters.
 */
#include "platform/nav/NavMeshSystem.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ContentIssues.h"
#include "platform/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 4096;
// CalculatePath uses this limit twice: for the polygons of a path and for its corners.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 128;
// Farther than this from where the system left it, the transform was moved by something else.
constexpr float kMovedFromOutside = 0.01f;
// Arrival: within this of the stopping point; pushed farther than the resume distance, walk again.
constexpr float kArrivedDistance = 0.01f;
constexpr float kResumeDistance = 0.25f;
// Near the goal the crowd's own slow-down is undone up to this many times the top speed.
constexpr float kMaxSlowDownUndo = 4;
// An agent that gets no closer than this in kStuckSeconds is stuck; it then ghosts for a while.
constexpr float kProgressDistance = 0.1f;
constexpr float kStuckSeconds = 1;
constexpr float kGhostSeconds = 1.5f;

// Relies on the vector holding x, y and z as adjacent floats. The pointer is valid only as long as
// the vector it came from.
const float* Ptr(const Vec3& v) { return &v.x; }
Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }

// Detour reports success with a zero ref when the box holds no polygon, so both are checked. On
// failure `nearest` keeps its old value.
bool Nearest(const dtNavMeshQuery& query, const Vec3& point, const Vec3& halfExtents, dtPolyRef& ref, Vec3& nearest) {
  dtQueryFilter filter;
  float found[3];
  ref = 0;
  if (dtStatusFailed(query.findNearestPoly(Ptr(point), Ptr(halfExtents), &filter, &ref, found)) || !ref) return false;
  nearest = ToVec3(found);
  return true;
}

dtCrowdAgentParams CrowdParams(const NavMeshAgent& agent, float maxSpeed, bool ghost) {
  dtCrowdAgentParams p{};
  // The floor keeps the ranges derived below above zero. A radius of 0.4 gives a neighbour and
  // wall range of 4.8 and a path optimization range of 12.
  p.radius = std::max(agent.radius, 0.01f);
  p.height = std::max(agent.height, 0.01f);
  p.maxAcceleration = std::max(agent.acceleration, 0.0f);
  p.maxSpeed = std::max(maxSpeed, 0.0f);
  // A ghost sees no neighbours and no walls to avoid; the navmesh still holds it.
  p.collisionQueryRange = ghost ? 0.01f : p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  // No separation: near a goal it balances the arrival slow-down and parks agents short of it.
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (!ghost) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  // Set 0 is the one whose sampling Load adjusts.
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

}  // namespace

// Detour allocates these objects through its own allocator, so they must go back through its free
// functions and not through delete.
void NavMeshSystem::Free::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavMeshSystem::Free::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavMeshSystem::Free::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

NavMeshSystem::NavMeshSystem(World& world) : world_(world) {}

NavMeshSystem::~NavMeshSystem() {
  // Agents still registered hold a pointer to this system, which would dangle after this.
  for (NavMeshAgent* agent : agents_) {
    agent->state_.system = nullptr;
    agent->state_.crowdIndex = -1;
  }
}

NavMeshSystem& NavMeshSystem::Get(World& world) {
  if (NavMeshSystem* existing = world.GetSystem<NavMeshSystem>()) return *existing;
  return world.AddSystem<NavMeshSystem>(world);
}

// --- The navmesh --------------------------------------------------------------------------

bool NavMeshSystem::Load(const NavMeshData& data) {
  // From here until the final moves the members are null, and the new objects live in locals. A
  // return in between therefore leaves no navmesh at all, not a half-built one.
  Clear();
  std::string why;
  if (!NavMeshData::ValidateTile(data.tile(), &why)) {
    Log::Error("nav", "navmesh refused: ", why);
    return false;
  }
  // Detour keeps and frees its own copy of the tile.
  const int size = static_cast<int>(data.tile().size());
  // DT_TILE_FREE_DATA makes the mesh release this block with dtFree, so it must come from dtAlloc.
  auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
  if (!copy) return false;
  std::memcpy(copy, data.tile().data(), data.tile().size());
  std::unique_ptr<dtNavMesh, Free> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(copy, size, DT_TILE_FREE_DATA))) {
    // A failed init has not taken over the block, so it is freed here. After a successful init the
    // mesh owns it, and the later failure path must not free it.
    dtFree(copy);
    Log::Error("nav", "navmesh refused by Detour");
    return false;
  }
  std::unique_ptr<dtNavMeshQuery, Free> query(dtAllocNavMeshQuery());
  std::unique_ptr<dtCrowd, Free> crowd(dtAllocCrowd());
  const float maxRadius = std::max(data.settings().agentRadius, 0.1f);
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)) || !crowd ||
      !crowd->init(std::max(crowdCapacity, 1), maxRadius, mesh.get())) {
    Log::Error("nav", "navmesh queries could not be set up");
    return false;
  }
  dtObstacleAvoidanceParams avoidance;
  // Starts from Detour's own values, so only the sampling pattern changes and the weights stay.
  std::memcpy(&avoidance, crowd->getObstacleAvoidanceParams(0), sizeof avoidance);
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(0, &avoidance);

  mesh_ = std::move(mesh);
  query_ = std::move(query);
  crowd_ = std::move(crowd);
  settings_ = data.settings();
  // Counts successful loads only; Clear does not change it.
  ++generation_;
  // Placement follows registration order: with a capacity of 64 and 70 agents on the mesh, the
  // last six get no slot. Agents that fail here are tried again by PrepareAgent.
  for (NavMeshAgent* agent : agents_) Place(*agent, agent->transform()->position(), recoverySearchExtents);
  return true;
}

NavMeshFileStatus NavMeshSystem::LoadFile(const std::filesystem::path& file) {
  NavMeshData data;
  std::string message;
  const NavMeshFileStatus status = NavMeshData::Load(file, data, &message);
  if (status != NavMeshFileStatus::Ok) {
    Log::Error("nav", "navmesh bake not loaded (", EnumName(status), "): ", message);
    ContentIssues::Get(world_).Add("navmesh bake " + file.string() + " not loaded: " + message);
    return status;
  }
  return Load(data) ? NavMeshFileStatus::Ok : NavMeshFileStatus::Corrupt;
}

bool NavMeshSystem::BuildFromScene(const NavMeshBuildSettings& settings) {
  NavMeshBuilder builder(settings);
  // With no geometry, or when the build fails, Load is not reached and the current navmesh stays.
  if (builder.CollectScene(world_) == 0) {
    Log::Warning("nav", "no NavMeshGeometry in the loaded scenes");
    return false;
  }
  std::optional<NavMeshData> data = builder.Build();
  return data && Load(*data);
}

void NavMeshSystem::Clear() {
  // The slots die with the crowd, so the indexes go first. Destinations are kept, which lets Place
  // request them again on the next mesh.
  for (NavMeshAgent* agent : agents_) agent->state_.crowdIndex = -1;
  // The crowd and the query both point into the mesh, so it is released last.
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  settings_ = NavMeshBuildSettings();
}

// --- Queries --------------------------------------------------------------------------------

bool NavMeshSystem::SamplePosition(const Vec3& point, float maxDistance, Vec3& hit) const {
  // Written as a negation so that NaN is refused too.
  if (!query_ || !(maxDistance > 0)) return false;
  dtPolyRef ref;
  Vec3 nearest;
  if (!Nearest(*query_, point, Vec3(maxDistance), ref, nearest)) return false;
  // The search covers a box, whose corners lie beyond the radius. With a distance of 1, a point
  // offset by 0.8 in both x and z is inside the box but about 1.13 away, and is refused.
  if (glm::distance(nearest, point) > maxDistance) return false;
  hit = nearest;
  return true;
}

bool NavMeshSystem::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const {
  // Cleared up front, so an early return leaves an invalid path without corners.
  path.status = NavMeshPathStatus::PathInvalid;
  path.corners.clear();
  if (!query_) return false;
  dtPolyRef startRef, endRef;
  Vec3 start, end;
  if (!Nearest(*query_, from, destinationSearchExtents, startRef, start) ||
      !Nearest(*query_, to, destinationSearchExtents, endRef, end))
    return false;
  dtQueryFilter filter;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  if (dtStatusFailed(
          query_->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter, polys.data(), &count, kMaxPathPolys)) ||
      count == 0)
    return false;
  // findPath also succeeds when the goal cannot be reached; its list then ends at the polygon it
  // got nearest to the goal. Only the last polygon tells the two cases apart.
  const bool complete = polys[count - 1] == endRef;
  if (!complete) {
    float clamped[3];
    // The corner search needs an end point on the last polygon, so the goal is pulled onto it.
    query_->closestPointOnPoly(polys[count - 1], Ptr(end), clamped, nullptr);
    end = ToVec3(clamped);
  }
  std::vector<float> corners(3 * kMaxPathPolys);
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(Ptr(start), Ptr(end), polys.data(), count, corners.data(), nullptr,
                                              nullptr, &cornerCount, kMaxPathPolys, 0)))
    return false;
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVec3(&corners[3 * i]));
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

// --- Agents --------------------------------------------------------------------------------

void NavMeshSystem::Register(NavMeshAgent& agent) {
  // A second entry would make Update handle the agent twice per frame.
  if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
  agents_.push_back(&agent);
  agent.state_.system = this;
  agent.state_.crowdIndex = -1;
  if (crowd_ && !Place(agent, agent.transform()->position(), recoverySearchExtents) && !agent.state_.crowdRefused) {
    Log::Warning("nav", "agent ", agent.name(), " is not on the navmesh");
    // Keeps PrepareAgent from repeating the warning each frame; Place clears the flag.
    agent.state_.offMeshLogged = true;
  }
}

void NavMeshSystem::Unregister(NavMeshAgent& agent) {
  // Needs the slot index, so it comes before the agent is forgotten.
  RemoveFromCrowd(agent);
  std::erase(agents_, &agent);
  agent.state_.system = nullptr;
  agent.state_.hasDestination = false;
}

bool NavMeshSystem::Place(NavMeshAgent& agent, const Vec3& position, const Vec3& halfExtents) {
  // The agent must not hold a slot when this is called, since a new index would overwrite the old
  // one and leave that slot occupied. Callers remove it first or check for -1.
  if (!crowd_) return false;
  dtPolyRef ref;
  Vec3 nearest;
  if (!Nearest(*query_, position, halfExtents, ref, nearest)) return false;
  const dtCrowdAgentParams params = CrowdParams(agent, agent.speed, false);
  const int index = crowd_->addAgent(Ptr(nearest), &params);
  NavMeshAgent::State& s = agent.state_;
  if (index < 0) {
    // Asked again at every destination and frame: said once, until it gets a place.
    if (!s.crowdRefused)
      Log::Error("nav", "the crowd is full (", crowd_->getAgentCount(), " agents); ", agent.name(), " does not move");
    s.crowdRefused = true;
    return false;
  }
  // addAgent runs its own polygon search and can hand out a slot without having found one. The
  // slot is given back so it does not use up capacity.
  if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
    crowd_->removeAgent(index);
    return false;
  }
  s.crowdIndex = index;
  s.offMeshLogged = false;
  s.crowdRefused = false;
  Transform* t = agent.transform();
  t->SetPosition(nearest);
  // Read back from the transform, because PrepareAgent compares this value with what the transform
  // reports to detect outside moves.
  s.lastPosition = t->position();
  // A fresh slot has no target, so an earlier destination is requested again. One that is no
  // longer near the mesh is dropped.
  if (s.hasDestination) {
    dtPolyRef targetRef;
    Vec3 target;
    if (Nearest(*query_, s.destination, destinationSearchExtents, targetRef, target) &&
        crowd_->requestMoveTarget(index, targetRef, Ptr(target)))
      s.ResetProgress(std::numeric_limits<float>::infinity());
    else
      s.hasDestination = false;
  }
  return true;
}

void NavMeshSystem::RemoveFromCrowd(NavMeshAgent& agent) {
  // Leaves the destination alone, so removing and placing an agent again continues its walk.
  if (crowd_ && agent.state_.crowdIndex >= 0) crowd_->removeAgent(agent.state_.crowdIndex);
  agent.state_.crowdIndex = -1;
}

// The result points into the crowd's slots, so it must be fetched again after an agent has been
// removed or placed.
const dtCrowdAgent* NavMeshSystem::CrowdAgent(const NavMeshAgent& agent) const {
  if (!crowd_ || agent.state_.crowdIndex < 0) return nullptr;
  const dtCrowdAgent* a = crowd_->getAgent(agent.state_.crowdIndex);
  return a && a->active ? a : nullptr;
}

bool NavMeshSystem::RequestDestination(NavMeshAgent& agent, const Vec3& target) {
  NavMeshAgent::State& s = agent.state_;
  if (!crowd_) {
    Log::Warning("nav", "SetDestination on ", agent.name(), ": there is no navmesh");
    return false;
  }
  // An agent without a slot gets one more chance here, so a destination can be set before the next
  // Update has placed it.
  if (s.crowdIndex < 0 && !Place(agent, agent.transform()->position(), recoverySearchExtents)) {
    if (!s.crowdRefused) Log::Warning("nav", "SetDestination on ", agent.name(), ": the agent is not on the navmesh");
    return false;
  }
  dtPolyRef ref;
  Vec3 point;
  if (!Nearest(*query_, target, destinationSearchExtents, ref, point)) {
    Log::Warning("nav", "SetDestination on ", agent.name(), ": (", target.x, ", ", target.y, ", ", target.z,
                 ") is not near the navmesh");
    return false;
  }
  // The destination is recorded only after the crowd accepts it, so a refusal here does not
  // overwrite the earlier one. What is stored is the point on the mesh, not the raw target.
  if (!crowd_->requestMoveTarget(s.crowdIndex, ref, Ptr(point))) return false;
  s.destination = point;
  s.hasDestination = true;
  s.ResetProgress(std::numeric_limits<float>::infinity());
  return true;
}

void NavMeshSystem::ResetPath(NavMeshAgent& agent) {
  NavMeshAgent::State& s = agent.state_;
  if (crowd_ && s.crowdIndex >= 0) crowd_->resetMoveTarget(s.crowdIndex);
  s.hasDestination = false;
  s.ResetProgress(0);
}

bool NavMeshSystem::Warp(NavMeshAgent& agent, const Vec3& position) {
  if (!crowd_) return false;
  dtPolyRef ref;
  Vec3 nearest;
  // Checked before the agent leaves its slot, so a warp to a bad position changes nothing.
  if (!Nearest(*query_, position, recoverySearchExtents, ref, nearest)) {
    Log::Warning("nav", "Warp of ", agent.name(), ": (", position.x, ", ", position.y, ", ", position.z,
                 ") is not near the navmesh");
    return false;
  }
  RemoveFromCrowd(agent);
  // Must happen before Place, which would otherwise request the old destination again.
  agent.state_.hasDestination = false;
  agent.state_.ResetProgress(0);
  return Place(agent, nearest, recoverySearchExtents);
}

// --- The frame --------------------------------------------------------------------------------

void NavMeshSystem::PrepareAgent(NavMeshAgent& agent, float dt) {
  NavMeshAgent::State& s = agent.state_;
  // An object being destroyed takes no part any more: it would push its replacement aside.
  if (agent.gameObject()->isBeingDestroyed()) {
    RemoveFromCrowd(agent);
    return;
  }
  const Vec3 position = agent.transform()->position();
  const dtCrowdAgent* a = CrowdAgent(agent);
  const bool moved = a && glm::distance(position, s.lastPosition) > kMovedFromOutside;
  // An agent with no slot, one moved by other code, or one that lost its polygon is added anew
  // where it stands. Being 0.05 away from lastPosition counts as moved, 0.005 does not.
  if (!a || moved || a->state == DT_CROWDAGENT_STATE_INVALID) {
    RemoveFromCrowd(agent);
    if (!Place(agent, position, recoverySearchExtents)) {
      if (!s.offMeshLogged && !s.crowdRefused)
        Log::Warning("nav", "agent ", agent.name(), " is off the navmesh at (", position.x, ", ", position.y, ", ",
                     position.z, ")");
      s.offMeshLogged = true;
      return;
    }
    // The earlier pointer is null or belongs to the slot just removed.
    a = CrowdAgent(agent);
  }

  const float topSpeed = std::max(agent.speed, 0.0f);
  float maxSpeed = topSpeed;
  bool halt = false;  // stop dead instead of braking
  if (s.stopped) {
    maxSpeed = 0;
  } else if (s.hasDestination && a->targetState == DT_CROWDAGENT_TARGET_VALID) {
    const float left = s.remaining - std::max(agent.stoppingDistance, 0.0f);
    // The distance covered this frame at the current speed. Without braking, an agent at speed 6
    // and a dt of 1/60 moves 0.1, so it arrives with 0.08 left and does not run past. With
    // braking, acceleration 8, 2.1 left and a step of 0.1 cap the speed at sqrt(8 * 2) = 4.
    const float stepLength = dtVlen(a->vel) * dt;
    // The gap between the two limits stops an agent from flickering between arrived and walking.
    // With a stopping distance of 0.5 it arrives at 0.51 remaining and resumes only beyond 0.75.
    if (s.arrived && left > kResumeDistance) s.arrived = false;
    if (!s.arrived && (left <= kArrivedDistance || (!agent.autoBraking && left <= stepLength))) {
      s.arrived = true;
      halt = !agent.autoBraking;
    }
    if (s.arrived) {
      maxSpeed = 0;
    } else {
      // Braking at half the agent's acceleration, a frame early, leaves the crowd's lagging
      // velocity room to follow the curve without overshooting.
      if (agent.autoBraking)
        maxSpeed =
            std::min(maxSpeed, std::sqrt(std::max(agent.acceleration, 0.0f) * std::max(left - stepLength, 0.0f)));
      // The crowd slows an agent within two radii of its goal on its own; undo that, so the
      // braking above (or none) is what the agent does.
      const float slowRadius = 2 * std::max(agent.radius, 0.01f);
      // The crowd scales speed by remaining / slowRadius, so the cap is multiplied by the inverse.
      // With radius 0.5 and 0.5 remaining, a wanted speed of 2 is sent as 4, which the crowd
      // halves again.
      if (s.remaining < slowRadius)
        maxSpeed = std::min(maxSpeed * slowRadius / std::max(s.remaining, 0.01f), topSpeed * kMaxSlowDownUndo);
    }
  }
  // Rebuilt each frame, so changes to the agent's fields and the start or end of ghosting take
  // effect at the next crowd step.
  const dtCrowdAgentParams params = CrowdParams(agent, maxSpeed, s.ghostTime > 0);
  crowd_->updateAgentParameters(s.crowdIndex, &params);
  if (halt) {
    dtCrowdAgent* editable = crowd_->getEditableAgent(s.crowdIndex);
    // A maximum speed of 0 alone would still let the agent glide on, because the crowd changes
    // velocity no faster than the acceleration allows.
    dtVset(editable->vel, 0, 0, 0);
    dtVset(editable->nvel, 0, 0, 0);
  }
}

bool NavMeshSystem::GoalTaken(const NavMeshAgent& agent) const {
  // Two agents of radius 0.4 count as touching within 0.9, so another one that close to the
  // destination occupies it. Agents without a slot are ignored, as their lastPosition is not kept
  // up to date.
  for (const NavMeshAgent* other : agents_) {
    if (other == &agent || other->state_.crowdIndex < 0) continue;
    const float contact = agent.radius + other->radius + 0.1f;
    if (glm::distance(other->state_.lastPosition, agent.state_.destination) < contact) return true;
  }
  return false;
}

void NavMeshSystem::WatchProgress(NavMeshAgent& agent, const dtCrowdAgent& a, float dt) {
  NavMeshAgent::State& s = agent.state_;
  if (s.ghostTime > 0) {
    s.ghostTime -= dt;
    s.stuckTime = 0;
    // Progress is measured afresh from here, so the agent gets a full second after ghosting before
    // it can count as stuck again.
    s.bestRemaining = s.remaining;
    return;
  }
  const bool shouldMove = s.hasDestination && !s.stopped && !s.arrived && agent.speed > 0 &&
                          a.targetState == DT_CROWDAGENT_TARGET_VALID && std::isfinite(s.remaining);
  // The best distance moves only on a gain of more than 0.1. From a best of 5.0, reaching 4.95
  // leaves the timer running while 4.89 resets it, so small steps add up instead of being lost.
  if (!shouldMove || s.remaining < s.bestRemaining - kProgressDistance) {
    s.stuckTime = 0;
    s.bestRemaining = s.remaining;
    return;
  }
  s.stuckTime += dt;
  if (s.stuckTime < kStuckSeconds) return;
  s.stuckTime = 0;
  // Wedged against another agent in a doorway, or stalled by the avoidance of the walls: walk
  // through for a moment. An agent whose goal another one stands on waits instead.
  if (!GoalTaken(agent)) s.ghostTime = kGhostSeconds;
}

float NavMeshSystem::CorridorLength(const dtCrowdAgent& a) const {
  // Measures along the walked route: corners at (0,0,0), (3,0,0) and (3,0,4) give 7, where the
  // straight line would be 5. Stopping distance and braking therefore work around corners too.
  float corners[3 * kMaxCorners];
  int count = 0;
  const dtStatus status =
      query_->findStraightPath(a.npos, a.corridor.getTarget(), a.corridor.getPath(), a.corridor.getPathCount(), corners,
                               nullptr, nullptr, &count, kMaxCorners, 0);
  if (dtStatusFailed(status) || count == 0) return dtVdist(a.npos, a.corridor.getTarget());
  float length = 0;
  for (int i = 1; i < count; ++i) length += dtVdist(&corners[3 * (i - 1)], &corners[3 * i]);
  // A path with more corners than the buffer: the rest counts as a straight line.
  if (count == kMaxCorners) length += dtVdist(&corners[3 * (count - 1)], a.corridor.getTarget());
  return length;
}

void NavMeshSystem::FinishAgent(NavMeshAgent& agent, float dt) {
  const dtCrowdAgent* a = CrowdAgent(agent);
  if (!a || a->state == DT_CROWDAGENT_STATE_INVALID) return;
  NavMeshAgent::State& s = agent.state_;
  Transform* t = agent.transform();
  // The crowd's position wins over the transform; recording it next keeps PrepareAgent from taking
  // this move for an outside one.
  t->SetPosition(ToVec3(a->npos));
  s.lastPosition = t->position();

  const Vec3 flat(a->vel[0], 0, a->vel[2]);
  // Below this speed the direction is mostly noise, so the agent keeps its facing.
  if (agent.updateRotation && glm::length(flat) > 0.05f) {
    const Vec3 forward = t->forward();
    // Yaw 0 faces -z, hence the negated components: moving along +x gives -90 degrees.
    const float current = glm::degrees(std::atan2(-forward.x, -forward.z));
    const float wanted = glm::degrees(std::atan2(-flat.x, -flat.z));
    // Picks the shorter way round: from 170 to -170 the difference of -340 becomes 20. At 120
    // degrees per second and a dt of 0.1, the clamp lets 12 of them through this frame.
    float turn = std::remainder(wanted - current, 360.0f);
    const float step = std::max(agent.angularSpeed, 0.0f) * dt;
    turn = std::clamp(turn, -step, step);
    t->SetRotation(glm::angleAxis(glm::radians(current + turn), kUp));
  }

  if (!s.hasDestination) {
    s.remaining = 0;
  } else if (a->targetState == DT_CROWDAGENT_TARGET_VALID) {
    s.remaining = CorridorLength(*a);
  } else {
    // The route is not known yet. Infinity keeps the agent from arriving and from being timed as
    // stuck.
    s.remaining = std::numeric_limits<float>::infinity();
  }
  WatchProgress(agent, *a, dt);
}

void NavMeshSystem::Update(double deltaTime) {
  if (!crowd_) return;
  const float dt = static_cast<float>(std::max(deltaTime, 0.0));
  // Also runs at zero time, so agents moved or enabled while the game is paused are still placed.
  // It must finish for the whole list before the crowd steps, since that one call moves the agents
  // together.
  for (NavMeshAgent* agent : agents_) PrepareAgent(*agent, dt);
  if (dt <= 0) return;
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* agent : agents_) FinishAgent(*agent, dt);
}

}  // namespace engine
