#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"

namespace engine {

/// Gives the world its navmesh when the scene holding it wakes: from a bake file if one is
/// named and loads, else built from the NavMeshGeometry of the loaded scenes. Agents woken in
/// the same scene are placed on it before any Start runs. Destroying it removes its navmesh.
class NavMeshSurface : public Component {
 public:
  /// Bake file: absolute, or relative to the content folder. Empty: always build.
  std::string bakedFile;
  /// Build from the scene when the bake file is missing or refused.
  bool buildWhenMissing = true;
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.35f;
  float agentMaxSlope = 45;
  float cellSize = 0.1f;
  /// How many agents the crowd on this navmesh moves at once.
  int crowdCapacity = 64;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("bakedFile", &NavMeshSurface::bakedFile)
        .Field("buildWhenMissing", &NavMeshSurface::buildWhenMissing)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("crowdCapacity", &NavMeshSurface::crowdCapacity);
  }

  /// Builds from the loaded scenes and writes the bake file (the content tool's bake step).
  bool Bake();

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string ResolvedFile() const;
  uint64_t generation_ = 0;  // of the navmesh this surface loaded; 0: none
};

}  // namespace engine
