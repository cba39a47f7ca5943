/*
 * Checks which camera Camera::Main picks as cameras are added, deactivated and disabled. The
 * choice is asked for again after each change, with no Tick in between.
 */
#include "platform/graphics/Camera.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace engine {
namespace {

// An empty target leaves the camera drawing to the screen.
Camera* MakeCamera(World& world, const char* name, bool tagged, float depth, const char* target = "") {
  GameObject* o = world.CreateGameObject(name);
  if (tagged) o->SetTag("MainCamera");
  auto* c = o->AddComponent<Camera>();
  c->depth = depth;
  c->targetTexture = target;
  return c;
}

TEST(CameraTest, TheScreenShowsTheDeepestTaggedCamera) {
  World world;
  Camera* menu = MakeCamera(world, "Menu", true, -1);
  Camera* inset = MakeCamera(world, "Inset", true, 5, "rt:Inset");  // draws into a texture
  Camera* untagged = MakeCamera(world, "Untagged", false, 9);
  // Inset is deeper but draws into a texture, and Untagged at depth 9 gives way to a tagged
  // camera, which leaves Menu at -1.
  EXPECT_EQ(Camera::Main(world), menu);
  Camera* player = MakeCamera(world, "Player", true, 0);
  // Depth 0 beats -1.
  EXPECT_EQ(Camera::Main(world), player);
  player->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(world), menu);
  menu->SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), untagged);  // no tagged screen camera runs
  (void)inset;
}

}  // namespace
}  // namespace engine
