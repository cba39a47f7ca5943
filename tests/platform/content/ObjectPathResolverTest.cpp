/*
 * Checks how ObjectPathResolver turns a path string into an object of a small fixed hierarchy. A
 * resolver is built from a list of root objects and one owner; plain paths start at the roots,
 * while paths that begin with "." or ".." start at the owner. A path that fails gives nullptr and
 * leaves the reason in the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/content/ObjectPathResolver.h"

namespace engine {
namespace {

// House ─ Kitchen ─ Fridge      Player ─ Camera
class ObjectPathResolverTest : public ::testing::Test {
 protected:
  // Only the two top objects go into roots. The others must be reached through their parents,
  // which is why "Kitchen" alone fails while "House/Kitchen" works.
  void SetUp() override {
    house = world.CreateGameObject("House");
    kitchen = world.CreateGameObject("Kitchen", house->transform());
    fridge = world.CreateGameObject("Fridge", kitchen->transform());
    player = world.CreateGameObject("Player");
    camera = world.CreateGameObject("Camera", player->transform());
    roots = {house, player};
  }
  // Lets the case tables name objects by string, as they are built before the lookup. An unknown
  // name gives nullptr.
  GameObject* Named(std::string_view name) const {
    for (GameObject* o : {house, kitchen, fridge, player, camera})
      if (o->name() == name) return o;
    return nullptr;
  }
  World world;
  GameObject *house, *kitchen, *fridge, *player, *camera;
  std::vector<GameObject*> roots;
};

TEST_F(ObjectPathResolverTest, FindsObjectsFromTheRootsOrTheOwner) {
  struct Case {
    const char* path;
    const char* owner;
    const char* expected;
  } cases[] = {
      {"House", "Camera", "House"},
      {"House/Kitchen/Fridge", "Camera", "Fridge"},
      {"Player/Camera", "Fridge", "Camera"},
      {"./Kitchen/Fridge", "House", "Fridge"},
      {".", "Kitchen", "Kitchen"},
      {"./", "Kitchen", "Kitchen"},
      {"..", "Fridge", "Kitchen"},
      {"../..", "Fridge", "House"},
      {"../../Kitchen", "Fridge", "Kitchen"},
      {"House//Kitchen/", "Camera", "Kitchen"},
      {"House/Kitchen/../Kitchen/./Fridge", "Camera", "Fridge"},
  };
  // Empty segments and "." stay where they are and ".." goes up one level.
  // "House/Kitchen/../Kitchen/./Fridge" therefore goes House, Kitchen, House, Kitchen, Kitchen,
  // Fridge. The owner differs from row to row to show that it has no effect on paths from the
  // roots.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ObjectPathResolver resolver(roots, Named(c.owner));
    std::string error;
    EXPECT_EQ(resolver.Resolve(c.path, error), Named(c.expected)) << error;
  }
}

TEST_F(ObjectPathResolverTest, SaysWhereAPathStopsMatching) {
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"", "empty path (write null for no reference)"},
      {"Kitchen", "nothing at \"Kitchen\": no root object named \"Kitchen\""},
      {"House/Fridge", "nothing at \"House/Fridge\": \"House\" has no child \"Fridge\""},
      {"./Oven", "nothing at \"./Oven\": \"Kitchen\" has no child \"Oven\""},
      {"../..", "nothing at \"../..\": \"House\" has no parent"},
      {"house", "nothing at \"house\": no root object named \"house\""},
  };
  // The owner is Kitchen throughout, so "../.." reaches House with the first step and fails on the
  // second. The message quotes the full path and then the object where the walk stopped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ObjectPathResolver resolver(roots, kitchen);
    std::string error;
    EXPECT_EQ(resolver.Resolve(c.path, error), nullptr);
    EXPECT_EQ(error, c.error);
  }
}

// No Tick runs after Destroy, so the kitchen must stop matching at once, whether the path starts
// at the roots or at the owner.
TEST_F(ObjectPathResolverTest, ObjectsBeingDestroyedAreNotFound) {
  world.Destroy(kitchen);
  ObjectPathResolver resolver(roots, house);
  std::string error;
  EXPECT_EQ(resolver.Resolve("House/Kitchen", error), nullptr);
  EXPECT_EQ(resolver.Resolve("./Kitchen", error), nullptr);
}

}  // namespace
}  // namespace engine
