/*
 * Gathers world-space triangles and runs them through Recast and Detour to a single-tile navmesh.
 * The Add and Collect methods append to three parallel arrays that stay until Clear, so collecting
 * the same geometry twice doubles it; Build only reads them and can run again with other settings.
 * Within Build the data goes from triangles to voxel columns, eroded regions, contours, polygons
 * with height detail, and finally the Detour tile bytes; a step that fails logs its name and
 * returns nullopt.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {
namespace {

// Recast reports through its context; failures become log lines of the build.
class BuildContext final : public rcContext {
 public:
  BuildContext() : rcContext(true) {}

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    const std::string_view text(msg, static_cast<size_t>(len > 0 ? len : 0));
    if (category == RC_LOG_ERROR)
      Log::Error("nav", "navmesh build: ", text);
    else if (category == RC_LOG_WARNING)
      Log::Warning("nav", "navmesh build: ", text);
  }
};

struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Tags for the collected triangles, not Recast area ids: Build turns a walkable tag into
// RC_WALKABLE_AREA only after the slope test, and the other triangles stay RC_NULL_AREA.
constexpr unsigned char kWalkableInput = 1;
constexpr unsigned char kObstacleInput = 0;
// Equal to a grid of 5000 by 5000 columns, or 500 m by 500 m at the default cell size of 0.1 m.
constexpr long long kMaxGridCells = 25'000'000;

std::optional<NavMeshData> Failed(const char* step) {
  Log::Error("nav", "navmesh build failed: ", step);
  return std::nullopt;
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(NavMeshBuildSettings settings) : settings_(settings) {}

// The three arrays must be emptied together, since areas_[t] belongs to the triangle that starts
// at triangles_[3 * t].
void NavMeshBuilder::Clear() {
  vertices_.clear();
  triangles_.clear();
  areas_.clear();
}

void NavMeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, NavMeshArea area) {
  // One NaN or infinite coordinate would spoil the bounds that Build computes over all vertices,
  // so the whole triangle is dropped before anything is stored.
  for (const Vec3* v : {&a, &b, &c})
    if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z)) {
      Log::Warning("nav", "navmesh input triangle with a non-finite vertex skipped");
      return;
    }
  // vertices_ holds three floats per vertex and corners are not shared: with two triangles stored,
  // size 18 gives base 6 and the indexes 6, 7 and 8.
  const int base = static_cast<int>(vertices_.size() / 3);
  for (const Vec3* v : {&a, &b, &c}) {
    vertices_.push_back(v->x);
    vertices_.push_back(v->y);
    vertices_.push_back(v->z);
  }
  triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
  areas_.push_back(area == NavMeshArea::Walkable ? kWalkableInput : kObstacleInput);
}

void NavMeshBuilder::AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices, NavMeshArea area) {
  const int n = static_cast<int>(vertices.size());
  if (indices.empty()) {
    if (n % 3 != 0) Log::Warning("nav", "navmesh input: ", n % 3, " vertices after the last whole triangle skipped");
    for (int i = 0; i + 2 < n; i += 3) AddTriangle(vertices[i], vertices[i + 1], vertices[i + 2], area);
    return;
  }
  if (indices.size() % 3 != 0) Log::Warning("nav", "navmesh input: index count is not a multiple of three");
  int skipped = 0;
  // A trailing partial triple is ignored: seven indexes give two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
      ++skipped;
      continue;
    }
    AddTriangle(vertices[a], vertices[b], vertices[c], area);
  }
  if (skipped) Log::Warning("nav", "navmesh input: ", skipped, " triangles with indexes out of range skipped");
}

void NavMeshBuilder::AddBox(const Mat4& toWorld, const Vec3& center, const Vec3& size, NavMeshArea area) {
  const Vec3 h = glm::abs(size) * 0.5f;
  Vec3 corner[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the positive x, y and z side: corner 5 is (+x, -y, +z). kFaces
    // relies on this numbering.
    const Vec3 local = center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    corner[i] = Vec3(toWorld * Vec4(local, 1));
  }
  // Faces wound counter-clockwise seen from outside (before any mirroring by the matrix).
  static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  const Vec3 middle = Vec3(toWorld * Vec4(center, 1));
  for (const auto& f : kFaces) {
    const Vec3 &a = corner[f[0]], &b = corner[f[1]], &c = corner[f[2]], &d = corner[f[3]];
    // A mirrored or degenerate matrix may turn faces inside out: orient each away from the middle.
    const bool inward = glm::dot(glm::cross(b - a, c - a), (a + c) * 0.5f - middle) < 0;
    // Swapping the last two corners of each triangle reverses its winding, which matters because
    // Build takes the up side from the winding.
    if (inward) {
      AddTriangle(a, c, b, area);
      AddTriangle(a, d, c, area);
    } else {
      AddTriangle(a, b, c, area);
      AddTriangle(a, c, d, area);
    }
  }
}

int NavMeshBuilder::Collect(const GameObject& root) {
  int count = 0;
  for (NavMeshGeometry* g : root.GetComponentsInChildren<NavMeshGeometry>())
    if (g->enabled() && g->gameObject()->activeInHierarchy()) {
      g->AppendTo(*this);
      ++count;
    }
  return count;
}

int NavMeshBuilder::CollectScene(const World& world) {
  int count = 0;
  world.Walk(false, [&](GameObject& o) {
    if (o.activeInHierarchy())
      for (NavMeshGeometry* g : o.GetComponents<NavMeshGeometry>())
        if (g->enabled()) {
          g->AppendTo(*this);
          ++count;
        }
    return false;
  });
  return count;
}

std::optional<NavMeshData> NavMeshBuilder::Build() const {
  const NavMeshBuildSettings& s = settings_;
  // The negated comparisons also reject NaN for the cell sizes, height and slope, as a comparison
  // with NaN is false. A slope under 90 keeps minUp above zero, so faces that point down don't
  // pass.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0 || s.agentMaxClimb < 0 ||
      !(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90) || s.extraErosionCells < 0)
    return Failed("build settings out of range");
  if (areas_.empty()) return Failed("no input geometry");

  const int nverts = static_cast<int>(vertices_.size() / 3);
  const int ntris = static_cast<int>(areas_.size());
  std::vector<unsigned char> areas(areas_.size(), RC_NULL_AREA);
  const float minUp = std::cos(glm::radians(s.agentMaxSlope));
  bool anyWalkable = false;
  for (int t = 0; t < ntris; ++t) {
    if (areas_[t] != kWalkableInput) continue;
    const float* a = &vertices_[3 * triangles_[3 * t]];
    const float* b = &vertices_[3 * triangles_[3 * t + 1]];
    const float* c = &vertices_[3 * triangles_[3 * t + 2]];
    const Vec3 n = glm::cross(Vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]), Vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
    const float len = glm::length(n);
    // A zero-area triangle has no normal and must not reach the division. At 45 degrees minUp is
    // about 0.707: a 40 degree ramp has n.y / len of 0.766 and is walkable, a 50 degree one has
    // 0.643 and only blocks.
    if (len > 0 && n.y / len > minUp) {
      areas[t] = RC_WALKABLE_AREA;
      anyWalkable = true;
    }
  }
  if (!anyWalkable) return Failed("no walkable surface in the input");

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast counts in voxels. Height and radius round up while climb rounds down, so rounding errs
  // on the strict side: at 0.05 m cells, 1.82 m of height becomes 37 cells and 0.38 m of climb
  // becomes 7.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + s.extraErosionCells;
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Recast allows 0 (no sampling) here, but this build of it never returns from a 0.
  cfg.detailSampleDist = std::max(s.detailSampleDistance * s.cellSize, 0.9f);
  cfg.detailSampleMaxError = s.detailSampleMaxError * s.cellHeight;
  if (cfg.walkableHeight < 3) return Failed("agent height under three cell heights");
  if (cfg.walkableRadius > 254) return Failed("agent radius too large for the cell size");

  rcCalcBounds(vertices_.data(), nverts, cfg.bmin, cfg.bmax);
  // One cell of margin keeps geometry on the bounds from being clipped.
  for (int i : {0, 2}) {
    cfg.bmin[i] -= s.cellSize;
    cfg.bmax[i] += s.cellSize;
  }
  cfg.bmax[1] += s.agentHeight;
  if ((cfg.bmax[1] - cfg.bmin[1]) / s.cellHeight > RC_SPAN_MAX_HEIGHT)
    return Failed("input taller than the voxel column (raise the cell height)");
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Multiplied as long long, because 100000 by 100000 cells would overflow an int.
  if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells) return Failed("input too wide for the cell size");

  BuildContext ctx;
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Failed("heightfield");
  if (!rcRasterizeTriangles(&ctx, vertices_.data(), nverts, triangles_.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return Failed("rasterisation");
  // Order matters: the first filter can make a low obstacle walkable when its top is within the
  // climb of the walkable span beneath it, and the next two then take away ledges and spots
  // without standing room, including any it added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Failed("compact heightfield");
  // The compact field holds its own form of the spans, so the heightfield's memory can go before
  // the later steps.
  solid.reset();
  // Erosion moves the walkable border in by the agent radius, so an agent's centre can follow the
  // mesh edge without its body entering a wall.
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Failed("erosion");
  if (!rcBuildDistanceField(&ctx, *chf)) return Failed("distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Failed("regions");

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours, RC_CONTOUR_TESS_WALL_EDGES))
    return Failed("contours");
  RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return Failed("polygons");
  if (mesh->npolys == 0) return Failed("nothing walkable is left after erosion");
  // Polygons store 16-bit vertex indexes, and 0xffff is Recast's null index.
  if (mesh->nverts >= 0xffff) return Failed("too many polygon vertices (raise the cell size)");
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return Failed("height detail");

  // Recast leaves the flags at 0, and Detour's default query filter passes only polygons with a
  // flag set, so without this loop such a query would find no ground.
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] == RC_NULL_AREA ? 0 : 1;

  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these three in metres, unlike the voxel counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return Failed("Detour tile");
  // Detour allocated the buffer, so it must go back through dtFree; the vector keeps its own copy.
  std::vector<uint8_t> tile(data, data + size);
  dtFree(data);
  return NavMeshData(s, std::move(tile));
}

}  // namespace engine
