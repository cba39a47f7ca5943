/*
 * Puts a navmesh into the world's NavMeshSystem on waking, either read from a bake file or built
 * from the scene, and takes it away again on destruction. Both the scene build and Bake take their
 * settings from the same fields. The system's generation number, kept after a successful load, is
 * what ties a navmesh to the surface that brought it.
 */
#include "platform/nav/NavMeshSurface.h"

#include <filesystem>
#include <optional>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/content/ContentRoot.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSystem.h"

namespace engine {
namespace {

NavMeshBuildSettings SettingsOf(const NavMeshSurface& s) {
  NavMeshBuildSettings settings;
  settings.agentRadius = s.agentRadius;
  settings.agentHeight = s.agentHeight;
  settings.agentMaxClimb = s.agentMaxClimb;
  settings.agentMaxSlope = s.agentMaxSlope;
  settings.cellSize = s.cellSize;
  return settings;
}

}  // namespace

std::string NavMeshSurface::ResolvedFile() const {
  return ContentRoot::Resolve(bakedFile).string();
}

void NavMeshSurface::Awake() {
  // The capacity has to be set before loading, because the crowd gets its size inside Load.
  NavMeshSystem& nav = NavMeshSystem::Get(world());
  nav.crowdCapacity = crowdCapacity;
  if (!bakedFile.empty()) {
    if (nav.LoadFile(ResolvedFile()) == NavMeshFileStatus::Ok) {
      generation_ = nav.generation();
      return;
    }
    if (!buildWhenMissing) return;
    Log::Info("nav", "building the navmesh of ", name(), " from its scene instead");
  }
  if (nav.BuildFromScene(SettingsOf(*this))) generation_ = nav.generation();
}

bool NavMeshSurface::Bake() {
  if (bakedFile.empty()) {
    Log::Error("nav", "NavMeshSurface on ", name(), " names no bake file");
    return false;
  }
  NavMeshBuilder builder(SettingsOf(*this));
  builder.CollectScene(world());
  const std::optional<NavMeshData> data = builder.Build();
  return data && data->Save(ResolvedFile()) == NavMeshFileStatus::Ok;
}

void NavMeshSurface::OnDestroy() {
  // GetSystem, unlike Get, does not add a system during teardown. The generations differ once
  // another surface has loaded a mesh: with 1 kept here and 2 current, that newer mesh stays.
  NavMeshSystem* nav = world().GetSystem<NavMeshSystem>();
  if (nav && generation_ != 0 && nav->generation() == generation_) nav->Clear();
}

}  // namespace engine
