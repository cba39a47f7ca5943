/*
 * Turns a baked navmesh tile and its build settings into one block of bytes and back. Serialize
 * and Parse walk the same header fields in the same order, so a change to one needs the same
 * change in the other and in the header size. Save and Load add the file access around them. Parse
 * goes from the cheap header checks to the checksum and then to ValidateTile, which follows the
 * counts, indexes and links inside the tile, and it fills its output only after all of them pass.
 */
#include "platform/nav/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/FileReplace.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr uint8_t kMagic[4] = {'P', 'H', 'N', 'V'};
// Six floats, one integer and six floats, each stored in four bytes.
constexpr size_t kSettingsWords = 13;
// Magic, version, settings, tile size and checksum: 4 + 4 + 52 + 4 + 4 = 68 bytes, so the tile
// starts at offset 68.
constexpr size_t kHeaderSize = 4 + 4 + kSettingsWords * 4 + 4 + 4;
// The boundary bit of each of a detail triangle's three edge flags.
constexpr uint8_t kAnyBoundaryEdge =
    DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;

// Serialize and Parse both run this over the tile bytes alone, without the header. An empty tile
// gives the starting value.
uint32_t Checksum(std::span<const uint8_t> bytes) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 16777619u;
  }
  return h;
}

// Little-endian fields into a buffer sized beforehand.
class Writer {
 public:
  explicit Writer(uint8_t* at) : at_(at) {}
  void Bytes(const void* data, size_t n) {
    // An empty vector may hand over a null pointer, which memcpy must not get even for zero bytes.
    if (n) std::memcpy(at_, data, n);
    at_ += n;
  }
  void U32(uint32_t v) {
    // The lowest byte goes first whatever the host's byte order: 0x01020304 is stored as 04 03 02
    // 01.
    for (int i = 0; i < 4; ++i) *at_++ = static_cast<uint8_t>(v >> (8 * i));
  }
  void F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }

 private:
  uint8_t* at_;
};

// Does no bounds checks of its own: Parse makes sure of 8 bytes before reading the version and of
// the whole header before reading the rest.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return v;
  }
  float F32() {
    const uint32_t v = U32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

NavMeshFileStatus Fail(NavMeshFileStatus status, std::string* message, std::string text) {
  if (message) *message = std::move(text);
  return status;
}

bool SettingsAreSane(const NavMeshBuildSettings& s) {
  const float values[] = {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight};
  for (float v : values)
    if (!std::isfinite(v) || v < 0) return false;
  // The erosion count is stored unsigned, so a stored value above the int range comes back
  // negative from the cast in Parse and is refused here.
  return s.agentHeight > 0 && s.cellSize > 0 && s.cellHeight > 0 && s.extraErosionCells >= 0 &&
         s.extraErosionCells < 255;
}

// Finite and small enough that Detour's squared distances stay finite too.
bool Finite(const float* v, size_t n) {
  // At the limit two points differ by at most 2e6 per axis, so a squared distance stays near
  // 1.2e13, far below the float maximum.
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i]) || std::abs(v[i]) > 1e6f) return false;
  return true;
}

// Copies, so a misaligned buffer is never read through a cast.
template <class T>
std::vector<T> ReadArray(const uint8_t* at, size_t count) {
  std::vector<T> out(count);
  if (count) std::memcpy(out.data(), at, sizeof(T) * count);
  return out;
}

bool Reject(std::string* message, std::string text) {
  if (message) *message = std::move(text);
  return false;
}

}  // namespace

NavMeshData::NavMeshData(NavMeshBuildSettings settings, std::vector<uint8_t> tile)
    : settings_(settings), tile_(std::move(tile)) {}

int NavMeshData::polygonCount() const {
  // A default or cut-off tile counts as having no polygons instead of being read past its end.
  if (tile_.size() < sizeof(dtMeshHeader)) return 0;
  dtMeshHeader header;
  std::memcpy(&header, tile_.data(), sizeof header);
  return header.polyCount;
}

std::vector<uint8_t> NavMeshData::Serialize() const {
  // Sized in full up front because the writer never grows the buffer.
  std::vector<uint8_t> out(kHeaderSize + tile_.size());
  Writer w(out.data());
  w.Bytes(kMagic, sizeof kMagic);
  w.U32(kFileVersion);
  const NavMeshBuildSettings& s = settings_;
  for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight}) w.F32(f);
  w.U32(static_cast<uint32_t>(s.extraErosionCells));
  for (float f : {s.minRegionArea, s.mergeRegionArea, s.maxEdgeLength, s.maxSimplificationError, s.detailSampleDistance,
                  s.detailSampleMaxError})
    w.F32(f);
  w.U32(static_cast<uint32_t>(tile_.size()));
  w.U32(Checksum(tile_));
  w.Bytes(tile_.data(), tile_.size());
  return out;
}

NavMeshFileStatus NavMeshData::Parse(std::span<const uint8_t> bytes, NavMeshData& out, std::string* message) {
  // Eight bytes cover the magic and version. The full header length is checked only after the
  // version, so a file of another version with a shorter header is reported as WrongVersion, not
  // as Truncated.
  if (bytes.size() < 8) return Fail(NavMeshFileStatus::Truncated, message, "shorter than the file header");
  if (std::memcmp(bytes.data(), kMagic, 4) != 0)
    return Fail(NavMeshFileStatus::NotNavMesh, message, "not a navmesh bake file");
  Reader reader(bytes.subspan(4));
  const uint32_t version = reader.U32();
  if (version != kFileVersion)
    return Fail(NavMeshFileStatus::WrongVersion, message,
                "bake file version " + std::to_string(version) + ", expected " + std::to_string(kFileVersion));
  if (bytes.size() < kHeaderSize) return Fail(NavMeshFileStatus::Truncated, message, "shorter than the file header");

  NavMeshBuildSettings s;
  s.agentRadius = reader.F32();
  s.agentHeight = reader.F32();
  s.agentMaxClimb = reader.F32();
  s.agentMaxSlope = reader.F32();
  s.cellSize = reader.F32();
  s.cellHeight = reader.F32();
  s.extraErosionCells = static_cast<int>(reader.U32());
  s.minRegionArea = reader.F32();
  s.mergeRegionArea = reader.F32();
  s.maxEdgeLength = reader.F32();
  s.maxSimplificationError = reader.F32();
  s.detailSampleDistance = reader.F32();
  s.detailSampleMaxError = reader.F32();
  const uint32_t tileSize = reader.U32();
  const uint32_t checksum = reader.U32();
  if (!SettingsAreSane(s)) return Fail(NavMeshFileStatus::Corrupt, message, "build settings out of range");

  const std::span<const uint8_t> tile = bytes.subspan(kHeaderSize);
  // A missing tail counts as truncation and extra bytes as corruption. A 100-byte file leaves 32
  // bytes for the tile, so a header size of 40 gives Truncated and 20 gives Corrupt.
  if (tile.size() < tileSize)
    return Fail(NavMeshFileStatus::Truncated, message,
                "tile of " + std::to_string(tile.size()) + " bytes, header says " + std::to_string(tileSize));
  if (tile.size() > tileSize) return Fail(NavMeshFileStatus::Corrupt, message, "bytes after the tile");
  // Comes before the structural checks, so plain damage is reported as a mismatch and not as some
  // odd polygon error.
  if (Checksum(tile) != checksum) return Fail(NavMeshFileStatus::Corrupt, message, "checksum mismatch");
  std::string why;
  if (!ValidateTile(tile, &why)) return Fail(NavMeshFileStatus::Corrupt, message, why);

  // Reached only when everything passed; on any failure the caller's object keeps what it held.
  out = NavMeshData(s, std::vector<uint8_t>(tile.begin(), tile.end()));
  return NavMeshFileStatus::Ok;
}

NavMeshFileStatus NavMeshData::Save(const std::filesystem::path& file) const {
  const std::vector<uint8_t> bytes = Serialize();
  // An empty string means the file was written; otherwise it holds the reason.
  const std::string why =
      ReplaceFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!why.empty()) {
    Log::Error("nav", "cannot write navmesh bake ", file.string(), ": ", why);
    return NavMeshFileStatus::WriteFailed;
  }
  return NavMeshFileStatus::Ok;
}

NavMeshFileStatus NavMeshData::Load(const std::filesystem::path& file, NavMeshData& out, std::string* message) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return Fail(NavMeshFileStatus::Unreadable, message, "cannot open " + file.string());
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return Fail(NavMeshFileStatus::Unreadable, message, "cannot read " + file.string());
  std::string why;
  const NavMeshFileStatus status = Parse(bytes, out, &why);
  if (status != NavMeshFileStatus::Ok && message) *message = file.string() + ": " + why;
  return status;
}

bool NavMeshData::ValidateTile(std::span<const uint8_t> tile, std::string* message) {
  if (tile.size() < sizeof(dtMeshHeader)) return Reject(message, "tile shorter than its header");
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC) return Reject(message, "tile magic mismatch");
  if (h.version != DT_NAVMESH_VERSION) return Reject(message, "tile version mismatch");
  const int counts[] = {h.polyCount,      h.vertCount,   h.maxLinkCount,    h.detailMeshCount, h.detailVertCount,
                        h.detailTriCount, h.bvNodeCount, h.offMeshConCount, h.offMeshBase};
  // The cap of 4194304 keeps the section sizes computed below within int, which dtAlign4 takes:
  // that many vertices need 50331648 bytes.
  for (int c : counts)
    if (c < 0 || c > (1 << 22)) return Reject(message, "tile count out of range");
  if (h.polyCount < 1 || h.vertCount < 3 || h.vertCount > 0xffff || h.maxLinkCount < 1)
    return Reject(message, "tile has no mesh");
  // This engine never bakes off-mesh links: every polygon is ground and has its height detail.
  if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount || h.detailMeshCount != h.polyCount)
    return Reject(message, "unexpected tile layout");
  // The tile needs some extent in x and z, but its height may be zero, as on a perfectly flat
  // floor.
  if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) || h.bmax[0] <= h.bmin[0] ||
      h.bmax[2] <= h.bmin[2] || h.bmax[1] < h.bmin[1])
    return Reject(message, "tile bounds invalid");

  // The sections follow in Detour's own tile order, each rounded up to four bytes. The pointer
  // below must advance by these same sizes.
  const size_t headerSize = dtAlign4(sizeof(dtMeshHeader));
  const size_t vertsSize = dtAlign4(sizeof(float) * 3 * h.vertCount);
  const size_t polysSize = dtAlign4(sizeof(dtPoly) * h.polyCount);
  const size_t linksSize = dtAlign4(sizeof(dtLink) * h.maxLinkCount);
  const size_t detailMeshesSize = dtAlign4(sizeof(dtPolyDetail) * h.detailMeshCount);
  const size_t detailVertsSize = dtAlign4(sizeof(float) * 3 * h.detailVertCount);
  const size_t detailTrisSize = dtAlign4(sizeof(unsigned char) * 4 * h.detailTriCount);
  const size_t bvTreeSize = dtAlign4(sizeof(dtBVNode) * h.bvNodeCount);
  const size_t total =
      headerSize + vertsSize + polysSize + linksSize + detailMeshesSize + detailVertsSize + detailTrisSize + bvTreeSize;
  if (tile.size() < total) return Reject(message, "tile shorter than its counts");

  const uint8_t* at = tile.data() + headerSize;
  const std::vector<float> verts = ReadArray<float>(at, 3 * static_cast<size_t>(h.vertCount));
  if (!Finite(verts.data(), verts.size())) return Reject(message, "tile vertex out of range");
  at += vertsSize;

  const std::vector<dtPoly> polys = ReadArray<dtPoly>(at, h.polyCount);
  // The links are stepped over unread, as Detour fills them in when the tile is added to a mesh.
  at += polysSize + linksSize;
  for (const dtPoly& p : polys) {
    if (p.getType() != DT_POLYTYPE_GROUND || p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON)
      return Reject(message, "tile polygon malformed");
    for (int i = 0; i < p.vertCount; ++i) {
      if (p.verts[i] >= h.vertCount) return Reject(message, "tile polygon vertex out of range");
      const unsigned short nei = p.neis[i];
      // Neighbours are stored as index plus one, with 0 for none, so a value equal to the polygon
      // count is still valid.
      if (!(nei & DT_EXT_LINK) && nei > h.polyCount) return Reject(message, "tile polygon neighbour out of range");
    }
  }
  // A neighbour must share the edge back: Detour's ray walk over one-sided links need not end.
  for (size_t pi = 0; pi < polys.size(); ++pi) {
    const dtPoly& p = polys[pi];
    for (int i = 0; i < p.vertCount; ++i) {
      const unsigned short nei = p.neis[i];
      if (nei == 0 || (nei & DT_EXT_LINK)) continue;
      // Within range because the loop above has already checked every polygon.
      const dtPoly& q = polys[nei - 1];
      const unsigned short a = p.verts[i], b = p.verts[(i + 1) % p.vertCount];
      bool shared = false;
      // Neighbours run along their common edge in opposite directions. If polygon 0 has edge 4 to
      // 7 with neighbour value 3, polygon 2 must have edge 7 to 4 with neighbour value 1.
      for (int j = 0; j < q.vertCount && !shared; ++j)
        shared = q.verts[j] == b && q.verts[(j + 1) % q.vertCount] == a && q.neis[j] == pi + 1;
      if (!shared) return Reject(message, "tile polygon neighbours disagree");
    }
  }

  const std::vector<dtPolyDetail> details = ReadArray<dtPolyDetail>(at, h.detailMeshCount);
  at += detailMeshesSize;
  const std::vector<float> detailVerts = ReadArray<float>(at, 3 * static_cast<size_t>(h.detailVertCount));
  if (!Finite(detailVerts.data(), detailVerts.size())) return Reject(message, "tile detail vertex out of range");
  at += detailVertsSize;
  const uint8_t* detailTris = at;
  at += detailTrisSize;
  for (size_t i = 0; i < details.size(); ++i) {
    const dtPolyDetail& d = details[i];
    // Added in 64 bits, since a base of 4294967295 plus a count of 1 would wrap to 0 in 32 bits
    // and pass.
    if (static_cast<uint64_t>(d.vertBase) + d.vertCount > static_cast<uint64_t>(h.detailVertCount) ||
        static_cast<uint64_t>(d.triBase) + d.triCount > static_cast<uint64_t>(h.detailTriCount))
      return Reject(message, "tile detail mesh out of range");
    // Detour's nearest point off a polygon is measured on its boundary edges: it needs one.
    bool boundary = false;
    // Detail triangles index the polygon's own vertices first and its extra detail vertices after
    // them: 5 and 2 allow indexes 0 to 6.
    const int limit = polys[i].vertCount + d.vertCount;
    for (unsigned t = 0; t < d.triCount; ++t) {
      const uint8_t* tri = detailTris + 4 * (static_cast<size_t>(d.triBase) + t);
      if (tri[0] >= limit || tri[1] >= limit || tri[2] >= limit)
        return Reject(message, "tile detail triangle out of range");
      if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2])
        return Reject(message, "tile detail triangle degenerate");
      boundary = boundary || (tri[3] & kAnyBoundaryEdge) != 0;
    }
    // A polygon without detail triangles ends here too, as nothing has set the flag.
    if (!boundary) return Reject(message, "tile polygon without boundary detail");
  }

  for (int n = 0; n < h.bvNodeCount; ++n) {
    dtBVNode node;
    std::memcpy(&node, at + sizeof(dtBVNode) * n, sizeof node);
    // A leaf holds a polygon index; a negative value is how many nodes to skip when the box is
    // missed. Of 7 nodes, node 4 may hold -3, which lands just past the end, but not -4. A skip
    // always moves forward, so the walk ends.
    if (node.i >= 0 ? node.i >= h.polyCount : node.i < -(h.bvNodeCount - n))
      return Reject(message, "tile bounding tree out of range");
  }
  return true;
}

}  // namespace engine
