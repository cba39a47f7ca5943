/*
 * Checks that a navmesh survives a trip through its file format and that damaged data is turned
 * away. One baked house mesh is the known good input: the tests save, serialize or patch a copy of
 * it, then feed the result to NavMeshData and to a world's NavMeshSystem. Damage comes at two
 * levels: bytes of the whole file in CorruptBakeTest, and fields inside the tile in the last test,
 * where the file around the tile is written afresh.
 */
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../../helpers/TempFolder.h"
#include "NavTestSupport.h"
#include "platform/Log.h"

namespace engine::testing {
namespace {

// Binary mode stops newline translation on platforms that do it, so the file holds exactly these
// bytes. The folder must already exist, since ofstream creates files only.
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(NavMeshDataTest, ABakedFileLoadsBackToTheSamePaths) {
  test::TempFolder dir;
  const auto file = dir / "bakes" / "house.navmesh";
  // The test never creates "bakes" itself, so Save has to make the parent folder.
  ASSERT_EQ(HouseNavMesh().Save(file), NavMeshFileStatus::Ok);
  EXPECT_FALSE(std::filesystem::exists(dir / "bakes" / "house.navmesh.tmp"));

  NavMeshData loaded;
  ASSERT_EQ(NavMeshData::Load(file, loaded), NavMeshFileStatus::Ok);
  EXPECT_EQ(loaded.tile(), HouseNavMesh().tile());
  EXPECT_EQ(loaded.settings().agentRadius, HouseNavMesh().settings().agentRadius);
  EXPECT_EQ(loaded.settings().cellSize, HouseNavMesh().settings().cellSize);

  // Two separate worlds, so the mesh read from disk can't lean on the one loaded from memory.
  World built, baked;
  ASSERT_TRUE(NavMeshSystem::Get(built).Load(HouseNavMesh()));
  ASSERT_EQ(NavMeshSystem::Get(baked).LoadFile(file), NavMeshFileStatus::Ok);
  // Two trips climb from the ground floor to the upper west room and the last one descends, so the
  // ramp is used in both directions.
  const std::pair<Vec3, Vec3> trips[] = {
      {TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal}, {{6, 0, -3}, {-7, 3, 1}}, {{-2, 3, -4}, {-7, 0, -4}}};
  for (const auto& [from, to] : trips) {
    NavMeshPath a, b;
    ASSERT_TRUE(NavMeshSystem::Get(built).CalculatePath(from, to, a));
    ASSERT_TRUE(NavMeshSystem::Get(baked).CalculatePath(from, to, b));
    EXPECT_EQ(a.status, b.status);
    // The tiles are byte for byte equal, so the corners are compared exactly, with no tolerance.
    EXPECT_EQ(a.corners, b.corners);
  }
}

// The name becomes part of the GoogleTest test name, so it must be unique and free of spaces and
// punctuation. The damage function edits the serialized bytes in place.
struct CorruptCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> damage;
  NavMeshFileStatus expected;
};

class CorruptBakeTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptBakeTest, IsRejectedWithItsReasonAndKeepsTheLoadedNavMesh) {
  const CorruptCase& c = GetParam();
  std::vector<uint8_t> bytes = HouseNavMesh().Serialize();
  c.damage(bytes);

  NavMeshData out;
  std::string message;
  // The same bytes go through both entry points, Parse here and LoadFile below, and must give the
  // same status.
  EXPECT_EQ(NavMeshData::Parse(bytes, out, &message), c.expected);
  EXPECT_FALSE(message.empty());
  EXPECT_TRUE(out.empty());

  test::TempFolder dir;
  WriteBytes(dir / "bad.navmesh", bytes);
  World world;
  NavMeshSystem& nav = NavMeshSystem::Get(world);
  // A good mesh goes in first, so the path query at the end shows that a failed load leaves it in
  // use.
  ASSERT_TRUE(nav.Load(HouseNavMesh()));
  Log::Capture log;
  EXPECT_EQ(nav.LoadFile(dir / "bad.navmesh"), c.expected);
  EXPECT_TRUE(log.Contains("navmesh bake not loaded"));
  NavMeshPath path;
  EXPECT_TRUE(nav.CalculatePath(TwoFloorHouse::kGroundStart, TwoFloorHouse::kUpperGoal, path));
}

// Bytes in front of the tile in a serialized file: kFileHeader + 200 is file byte 268 and tile
// byte 200. Must follow the format if the header grows.
constexpr size_t kFileHeader = 68;

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptBakeTest,
    ::testing::Values(
        CorruptCase{"Empty", [](auto& b) { b.clear(); }, NavMeshFileStatus::Truncated},
        CorruptCase{"HeaderCut", [](auto& b) { b.resize(20); }, NavMeshFileStatus::Truncated},
        CorruptCase{"OtherFormat", [](auto& b) { b[0] = '{'; }, NavMeshFileStatus::NotNavMesh},
        CorruptCase{"NewerVersion", [](auto& b) { b[4] = 2; }, NavMeshFileStatus::WrongVersion},
        CorruptCase{"TileCut", [](auto& b) { b.resize(b.size() - 10); }, NavMeshFileStatus::Truncated},
        CorruptCase{"TileByteFlipped", [](auto& b) { b[kFileHeader + 200] ^= 0x40; }, NavMeshFileStatus::Corrupt},
        CorruptCase{"BytesAfterTheTile", [](auto& b) { b.push_back(0); }, NavMeshFileStatus::Corrupt},
        CorruptCase{"NegativeCellSize", [](auto& b) { b[8 + 4 * 4 + 3] |= 0x80; }, NavMeshFileStatus::Corrupt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NavMeshDataTest, AMissingFileIsUnreadableAndAnUnwritablePlaceFailsTheSave) {
  test::TempFolder dir;
  NavMeshData out;
  std::string message;
  EXPECT_EQ(NavMeshData::Load(dir / "none.navmesh", out, &message), NavMeshFileStatus::Unreadable);
  EXPECT_NE(message.find("none.navmesh"), std::string::npos);

  // "plain" is a regular file, so no folder can exist beneath it and the save fails whatever the
  // user's permissions.
  WriteBytes(dir / "plain", {1, 2, 3});
  Log::Capture log;
  EXPECT_EQ(HouseNavMesh().Save(dir / "plain" / "house.navmesh"), NavMeshFileStatus::WriteFailed);
  EXPECT_TRUE(log.Contains("cannot write navmesh bake"));
}

// Tiles whose checksum is right but whose insides would send Detour out of its arrays.
struct TileLayout {
  // Finds each section by adding up the 4-byte aligned sizes of those before it, in Detour's tile
  // order. A count of 3 vertices takes 3 * 12 = 36 bytes, so polys would start 36 after verts. The
  // order and element sizes must match the Detour build that made the tile.
  explicit TileLayout(const std::vector<uint8_t>& tile) {
    std::memcpy(&header, tile.data(), sizeof header);
    verts = dtAlign4(sizeof(dtMeshHeader));
    polys = verts + dtAlign4(sizeof(float) * 3 * header.vertCount);
    links = polys + dtAlign4(sizeof(dtPoly) * header.polyCount);
    details = links + dtAlign4(sizeof(dtLink) * header.maxLinkCount);
    detailVerts = details + dtAlign4(sizeof(dtPolyDetail) * header.detailMeshCount);
    detailTris = detailVerts + dtAlign4(sizeof(float) * 3 * header.detailVertCount);
    bvNodes = detailTris + dtAlign4(4 * header.detailTriCount);
  }
  dtMeshHeader header;
  size_t verts, polys, links, details, detailVerts, detailTris, bvNodes;
};

// Copies a T out, changes it and copies it back, since a byte buffer promises no alignment for T.
// The caller names T explicitly because it can't be deduced from a lambda, and must leave
// sizeof(T) bytes after offset.
template <class T>
void Patch(std::vector<uint8_t>& tile, size_t offset, const std::function<void(T&)>& change) {
  T value;
  std::memcpy(&value, tile.data() + offset, sizeof value);
  change(value);
  std::memcpy(tile.data() + offset, &value, sizeof value);
}

TEST(NavMeshDataTest, TilesWithIndexesOutOfRangeAreRejectedDespiteTheirChecksum) {
  const std::vector<uint8_t>& good = HouseNavMesh().tile();
  const TileLayout at(good);
  // The tree cases patch the first node, which has to exist.
  ASSERT_GT(at.header.bvNodeCount, 0);
  const std::pair<const char*, std::function<void(std::vector<uint8_t>&)>> damages[] = {
      {"polygon vertex", [&](auto& t) { Patch<dtPoly>(t, at.polys, [](dtPoly& p) { p.verts[1] = 60000; }); }},
      {"polygon neighbour", [&](auto& t) { Patch<dtPoly>(t, at.polys, [](dtPoly& p) { p.neis[0] = 4000; }); }},
      {"polygon size", [&](auto& t) { Patch<dtPoly>(t, at.polys, [](dtPoly& p) { p.vertCount = 9; }); }},
      {"detail base",
       [&](auto& t) { Patch<dtPolyDetail>(t, at.details, [](dtPolyDetail& d) { d.vertBase = 1u << 30; }); }},
      {"detail triangle", [&](auto& t) { t[at.detailTris] = 200; }},
      {"detail triangle degenerate", [&](auto& t) { t[at.detailTris + 1] = t[at.detailTris]; }},
      {"detail without boundary",
       [&](auto& t) {
         // The fourth byte of a detail triangle holds its edge flags; zero leaves no edge marked
         // as boundary.
         for (int i = 0; i < at.header.detailTriCount; ++i) t[at.detailTris + 4 * i + 3] = 0;
       }},
      {"one-sided neighbour",
       [&](auto& t) {
         Patch<dtPoly>(t, at.polys, [&](dtPoly& p) {
           for (int i = 0; i < p.vertCount; ++i)
             if (p.neis[i] != 0 && !(p.neis[i] & DT_EXT_LINK)) {
               // Neighbours are stored as index + 1, with 0 for none. The new value stays within
               // 1..polyCount: with 10 polygons, 3 becomes 4 and 10 becomes 1. So a range check
               // alone can't catch it.
               p.neis[i] = static_cast<unsigned short>(p.neis[i] % at.header.polyCount + 1);
               return;
             }
         });
       }},
      {"tree leaf", [&](auto& t) { Patch<dtBVNode>(t, at.bvNodes, [](dtBVNode& n) { n.i = 1 << 20; }); }},
      {"tree escape", [&](auto& t) { Patch<dtBVNode>(t, at.bvNodes, [](dtBVNode& n) { n.i = -(1 << 20); }); }},
      {"counts", [&](auto& t) { Patch<dtMeshHeader>(t, 0, [](dtMeshHeader& h) { h.detailTriCount += 1000; }); }},
      {"no links", [&](auto& t) { Patch<dtMeshHeader>(t, 0, [](dtMeshHeader& h) { h.maxLinkCount = 0; }); }},
      {"huge vertex", [&](auto& t) { Patch<float>(t, at.verts, [](float& x) { x = 3e30f; }); }},
      {"magic", [&](auto& t) { Patch<dtMeshHeader>(t, 0, [](dtMeshHeader& h) { h.magic = 0; }); }},
      {"bounds", [&](auto& t) { Patch<dtMeshHeader>(t, 0, [](dtMeshHeader& h) { h.bmax[0] = h.bmin[0]; }); }},
  };
  // The undamaged tile must pass, or the rejections below would prove nothing.
  ASSERT_TRUE(NavMeshData::ValidateTile(good));
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    std::vector<uint8_t> tile = good;
    damage(tile);
    // Serializing after the damage gives a matching checksum, so Parse has to look inside the tile
    // to refuse it.
    const std::vector<uint8_t> file = NavMeshData(HouseNavMesh().settings(), tile).Serialize();
    NavMeshData out;
    EXPECT_EQ(NavMeshData::Parse(file, out), NavMeshFileStatus::Corrupt);
    World world;
    Log::Capture log;
    // Handing over the data directly skips the file parser, so Load must do its own check.
    EXPECT_FALSE(NavMeshSystem::Get(world).Load(NavMeshData(HouseNavMesh().settings(), tile)));
    EXPECT_TRUE(log.Contains("navmesh refused"));
  }
}

}  // namespace
}  // namespace engine::testing
