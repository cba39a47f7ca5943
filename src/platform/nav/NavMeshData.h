#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace engine {

#define ENGINE_NAV_MESH_FILE_STATUS(X) \
  X(Ok, 0) X(Unreadable, 1) X(NotNavMesh, 2) X(WrongVersion, 3) X(Truncated, 4) X(Corrupt, 5) X(WriteFailed, 6)
ENGINE_ENUM(NavMeshFileStatus, int, ENGINE_NAV_MESH_FILE_STATUS)

/// A built navmesh: the settings it was built with and its Detour tile, as bytes. The bake file
/// is a small header (magic, version, settings, size, checksum) followed by the tile.
class NavMeshData {
 public:
  static constexpr uint32_t kFileVersion = 1;

  NavMeshData() = default;
  NavMeshData(NavMeshBuildSettings settings, std::vector<uint8_t> tile);

  const NavMeshBuildSettings& settings() const { return settings_; }
  const std::vector<uint8_t>& tile() const { return tile_; }
  bool empty() const { return tile_.empty(); }
  int polygonCount() const;

  /// The bake file's bytes.
  std::vector<uint8_t> Serialize() const;
  /// Reads bake file bytes; anything but Ok leaves `out` untouched and explains in `message`.
  static NavMeshFileStatus Parse(std::span<const uint8_t> bytes, NavMeshData& out, std::string* message = nullptr);

  /// Writes the bake file through a temporary file, so a failed write keeps the previous bake.
  NavMeshFileStatus Save(const std::filesystem::path& file) const;
  static NavMeshFileStatus Load(const std::filesystem::path& file, NavMeshData& out, std::string* message = nullptr);

  /// Checks a Detour tile before Detour trusts its counts and indexes.
  static bool ValidateTile(std::span<const uint8_t> tile, std::string* message = nullptr);

 private:
  NavMeshBuildSettings settings_;
  std::vector<uint8_t> tile_;
};

}  // namespace engine
