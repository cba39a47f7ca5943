#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/World.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;

/// The world's navmesh, its queries and its crowd of agents. Agents join when enabled and are
/// moved once a frame, after Update and the routines, by the frame's game time.
class NavMeshSystem final : public EngineSystem {
 public:
  static constexpr int kDefaultCrowdCapacity = 64;

  explicit NavMeshSystem(World& world);
  ~NavMeshSystem() override;
  /// The world's navigation, added on first use.
  static NavMeshSystem& Get(World& world);

  /// Replaces the navmesh; the agents are placed again where they stand and keep their
  /// destinations. False (and logged) when Detour refuses the data; the old mesh is then gone.
  bool Load(const NavMeshData& data);
  /// Loads a bake file; any status but Ok leaves the current navmesh as it was.
  NavMeshFileStatus LoadFile(const std::filesystem::path& file);
  /// Builds from the NavMeshGeometry of the loaded scenes and loads the result.
  bool BuildFromScene(const NavMeshBuildSettings& settings = {});
  /// Removes the navmesh; agents stay registered and are placed when a mesh comes.
  void Clear();
  bool hasNavMesh() const { return mesh_ != nullptr; }
  /// What the current navmesh was built with.
  const NavMeshBuildSettings& settings() const { return settings_; }
  /// Counts the navmeshes loaded so far, so an owner can tell whether the current one is its own.
  uint64_t generation() const { return generation_; }

  /// The navmesh point nearest `point` within `maxDistance`.
  bool SamplePosition(const Vec3& point, float maxDistance, Vec3& hit) const;
  /// The path between the navmesh points nearest `from` and `to` (searched within
  /// destinationSearchExtents); false when either is off the navmesh.
  bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const;

  /// How many agents the crowd moves at once, taken when a navmesh is loaded (a content setting of
  /// NavMeshSurface). An agent beyond it is refused with one log line and stands still.
  int crowdCapacity = kDefaultCrowdCapacity;
  /// Half size of the box searched for the navmesh point of a destination.
  Vec3 destinationSearchExtents{2, 3, 2};
  /// Half size of the box searched for an agent that was moved from outside or left the mesh.
  Vec3 recoverySearchExtents{1.5f, 2.5f, 1.5f};

  void Update(double deltaTime) override;

  size_t agentCount() const { return agents_.size(); }

 private:
  friend class NavMeshAgent;
  struct Free {
    void operator()(dtNavMesh* p) const;
    void operator()(dtNavMeshQuery* p) const;
    void operator()(dtCrowd* p) const;
  };

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  /// Adds the agent to the crowd at the navmesh point nearest `position`; moves its transform there.
  bool Place(NavMeshAgent& agent, const Vec3& position, const Vec3& halfExtents);
  void RemoveFromCrowd(NavMeshAgent& agent);
  bool RequestDestination(NavMeshAgent& agent, const Vec3& target);
  void ResetPath(NavMeshAgent& agent);
  bool Warp(NavMeshAgent& agent, const Vec3& position);
  const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;

  void PrepareAgent(NavMeshAgent& agent, float dt);
  void FinishAgent(NavMeshAgent& agent, float dt);
  void WatchProgress(NavMeshAgent& agent, const dtCrowdAgent& crowdAgent, float dt);
  bool GoalTaken(const NavMeshAgent& agent) const;
  float CorridorLength(const dtCrowdAgent& agent) const;

  World& world_;
  NavMeshBuildSettings settings_;
  std::unique_ptr<dtNavMesh, Free> mesh_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
  std::unique_ptr<dtCrowd, Free> crowd_;
  std::vector<NavMeshAgent*> agents_;
  uint64_t generation_ = 0;
};

}  // namespace engine
