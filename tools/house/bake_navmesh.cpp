// Bakes the gameplay scene's navmesh into content/navmesh/GamePlayScene.navmesh, so a level starts
// without voxelising the house. Run it after tools/house/make_house.py whenever the house changes
// (HouseContentTest fails while the bake is stale). The house names every game type, so it is built
// against the game's libraries:
//   g++ -std=c++20 -O2 -Isrc tools/house/bake_navmesh.cpp -o /tmp/bake_navmesh BUILD/libapp.a \
//       BUILD/libgame.a BUILD/libengine.a $(pkg-config --libs bullet libavformat libavcodec libswscale \
//       libavutil) -lRecast -lDetour -lDetourCrowd -lDetourTileCache -lsqlite3
//   /tmp/bake_navmesh
#include <cstdio>

#include "app/GameTypes.h"
#include "platform/EngineTypes.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/nav/NavMeshSurface.h"

int main() {
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  game::RegisterGameTypes(world.types());
  engine::ContentLoader loader(world);
  loader.SetStrict(true);
  loader.InstallSceneProvider();
  if (!world.scenes().LoadScene("GamePlayScene")) {
    std::fprintf(stderr, "GamePlayScene does not load\n");
    return 1;
  }
  auto* surface = world.FindObjectOfType<engine::NavMeshSurface>();
  if (!surface || !surface->Bake()) {
    std::fprintf(stderr, "the navmesh could not be baked\n");
    return 1;
  }
  std::printf("baked %s\n", surface->bakedFile.c_str());
  return 0;
}
