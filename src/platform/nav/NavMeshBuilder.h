#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"

namespace engine {

class GameObject;
class World;

/// Collects the walkable and obstacle triangles of a scene in world space and voxelises them
/// into a navmesh. Walkable triangles are walked on where their slope allows; obstacle
/// triangles (walls, furniture) only block.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(NavMeshBuildSettings settings = {});

  NavMeshBuildSettings& settings() { return settings_; }
  const NavMeshBuildSettings& settings() const { return settings_; }

  /// World-space triangles, counter-clockwise seen from the side walked on; `indices` holds
  /// three per triangle (empty: every three vertices). Indexes out of range are logged and skipped.
  void AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices, NavMeshArea area);
  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, NavMeshArea area);
  /// A box of `size` around `center`, both in the local space that `toWorld` maps.
  void AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size, NavMeshArea area);

  /// The enabled NavMeshGeometry components of `root`'s active subtree; returns how many.
  int Collect(const GameObject& root);
  /// The enabled NavMeshGeometry components of every active object in the world's loaded scenes.
  int CollectScene(const World& world);

  size_t triangleCount() const { return areas_.size(); }
  void Clear();

  /// Voxelises what was collected. Nothing walkable, or a step that fails, logs and gives nullopt.
  std::optional<NavMeshData> Build() const;

 private:
  NavMeshBuildSettings settings_;
  std::vector<float> vertices_;       // x, y, z
  std::vector<int> triangles_;        // three indexes each
  std::vector<unsigned char> areas_;  // the Recast area of each triangle
};

}  // namespace engine
