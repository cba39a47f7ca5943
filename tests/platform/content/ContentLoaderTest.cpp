/*
 * Loads the House scene and checks that what the file describes arrives in the world: hierarchy,
 * transforms, field values and references. The fixture loads it in strict mode before each test,
 * so the checks start from a scene that gave no errors. The remaining tests cover the route
 * through the scene manager: asynchronous loading, which names count as loadable, the file
 * listings, and the removal of the loader's provider when the loader is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "platform/content/ContentLoader.h"

namespace engine {
namespace {

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// The 0.9999 limit lets through a difference of about 1.6 degrees.
bool SameRotation(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-4f; }

// Keeps the child order, so comparing the result also checks that siblings stand in the expected
// sequence.
std::vector<std::string> ChildNames(const GameObject& o) {
  std::vector<std::string> names;
  for (const auto& child : o.children()) names.push_back(child->name());
  return names;
}

class ContentSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(content.world.scenes().LoadScene("House")); }
  ContentWorld content{/*strict=*/true};
};

TEST_F(ContentSceneTest, BuildsTheHierarchyWithTagsLayersAndActiveFlags) {
  Scene* scene = content.world.scenes().GetSceneByName("House");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->rootCount(), 2);
  EXPECT_EQ(scene->roots()[0]->name(), "House");
  EXPECT_EQ(scene->roots()[1]->name(), "Player");
  EXPECT_EQ(ChildNames(*scene->roots()[0]), (std::vector<std::string>{"Kitchen", "Hall"}));
  EXPECT_EQ(ChildNames(*content.At("House/Kitchen")), (std::vector<std::string>{"Fridge", "Light"}));

  GameObject* house = content.At("House");
  EXPECT_EQ(house->tag(), "Building");
  EXPECT_EQ(house->layer(), Layers::kPlayer);
  EXPECT_EQ(content.At("House/Kitchen")->layer(), 4);
  EXPECT_EQ(content.At("House/Kitchen/Fridge")->tag(), "MissionObject");
  EXPECT_EQ(content.At("Player")->tag(), "Untagged");
  EXPECT_EQ(content.At("Player")->layer(), Layers::kDefault);

  GameObject* light = content.At("House/Kitchen/Light");
  EXPECT_FALSE(light->activeSelf());
  EXPECT_FALSE(light->activeInHierarchy());
  // Light's sibling stays active, so the flag affects the object it is set on and not the parent's
  // other children.
  EXPECT_TRUE(content.At("House/Kitchen/Fridge")->activeInHierarchy());
  EXPECT_TRUE(content.loader.errors().empty());
}

TEST_F(ContentSceneTest, TransformsReadEulerDegreesQuaternionsAndScales) {
  const Transform* house = content.At("House")->transform();
  EXPECT_TRUE(Near(house->localPosition(), {1, 2, 3}));
  EXPECT_TRUE(SameRotation(house->localRotation(), QuatFromEuler({0, 90, 0})));
  EXPECT_TRUE(Near(house->forward(), {-1, 0, 0})) << "a yaw of 90 degrees turns -Z toward -X";
  EXPECT_TRUE(Near(house->localScale(), {2, 2, 2}));

  // Kitchen sits under House, which is scaled by 2, yet reads 1, 2, 3: the values go in as local
  // ones, with no parent scale mixed in.
  EXPECT_TRUE(Near(content.At("House/Kitchen")->transform()->localScale(), {1, 2, 3}));
  EXPECT_TRUE(
      SameRotation(content.At("House/Kitchen/Fridge")->transform()->localRotation(), QuatFromEuler({0, 90, 0})));
  EXPECT_TRUE(Near(content.At("Player")->transform()->forward(), {0, 1, 0})) << "a pitch of 90 degrees looks up";
}

TEST_F(ContentSceneTest, ReadsEveryKindOfField) {
  const ContentProbe* p = content.ProbeAt("Player");
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 3);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "runner");
  EXPECT_TRUE(Near(p->offset, {1, 0, -1}));
  // Colour channels are stored as fractions of 255, so 128 becomes about 0.502 and 64 about 0.251.
  // The comparison uses ==, so the loader's division has to give these very floats.
  EXPECT_EQ(p->tint, (Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
  EXPECT_EQ(p->mood, ContentMood::Angry);
  EXPECT_EQ(p->weights, (std::vector<float>{0.5f, 1, 2}));
  ASSERT_EQ(p->route.size(), 2u);
  EXPECT_FLOAT_EQ(p->route[0].wait, 1);
  EXPECT_TRUE(Near(p->route[0].point, {0, 0, 5}));
  EXPECT_FLOAT_EQ(p->route[1].wait, 2);
  EXPECT_TRUE(Near(p->route[1].point, {0, 0, 0}));
  EXPECT_EQ(content.At("House/Kitchen/Fridge")->GetComponent<ContentPartner>()->value, 7);
}

TEST_F(ContentSceneTest, ResolvesAbsoluteAndRelativeReferences) {
  GameObject* fridge = content.At("House/Kitchen/Fridge");
  GameObject* camera = content.At("Player/Camera");
  const ContentProbe* p = content.ProbeAt("Player");
  EXPECT_EQ(p->target.Get(), fridge);
  EXPECT_EQ(p->anchor.Get(), camera->transform());
  EXPECT_EQ(p->partner.Get(), fridge->GetComponent<ContentPartner>());
  ASSERT_EQ(p->group.size(), 4u);
  EXPECT_EQ(p->group[0].Get(), content.At("House"));
  EXPECT_EQ(p->group[1].Get(), camera);
  // A null entry keeps its slot: the list still has four items and Player stays at index 3. The
  // load is strict, so an empty reference in this list is no error either.
  EXPECT_EQ(p->group[2].Get(), nullptr);
  EXPECT_EQ(p->group[3].Get(), content.At("Player"));
  EXPECT_EQ(p->route[0].marker.Get(), content.At("House/Hall")->transform());

  const ContentProbe* onCamera = content.ProbeAt("Player/Camera");
  EXPECT_EQ(onCamera->target.Get(), content.At("Player"));
  EXPECT_EQ(onCamera->anchor.Get(), camera->transform());
}

TEST_F(ContentSceneTest, AwakeSeesLoadedFieldsAndReferences) {
  const ContentProbe* p = content.ProbeAt("Player");
  EXPECT_EQ(p->awakeCount, 1);
  EXPECT_FLOAT_EQ(p->speedAtAwake, 2.5f);
  // The target lies under another root, so references across the whole scene must be resolved
  // before the first Awake.
  EXPECT_EQ(p->targetAtAwake, content.At("House/Kitchen/Fridge"));
  EXPECT_EQ(p->partnerAtAwake, content.At("House/Kitchen/Fridge")->GetComponent<ContentPartner>());

  // A disabled component still wakes but does not run; one on an inactive object waits.
  const ContentProbe* hall = content.ProbeAt("House/Hall");
  EXPECT_EQ(hall->awakeCount, 1);
  EXPECT_FALSE(hall->enabled());
  EXPECT_FALSE(hall->isActiveAndEnabled());
  EXPECT_EQ(content.ProbeAt("House/Kitchen/Light")->awakeCount, 0);
}

TEST(ContentSceneLoadTest, LoadsAsynchronouslyThroughTheSceneManager) {
  ContentWorld content(/*strict=*/true);
  auto op = content.world.scenes().LoadSceneAsync("House");
  ASSERT_FALSE(op->failed());
  // The load takes two ticks. After the first, none of the scene can be found yet; after the
  // second, the objects are present, awake and linked together.
  content.world.Tick(0.02);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(content.At("Player"), nullptr);
  content.world.Tick(0.02);
  ASSERT_TRUE(op->isDone());
  ASSERT_NE(content.ProbeAt("Player"), nullptr);
  EXPECT_EQ(content.ProbeAt("Player")->awakeCount, 1);
  EXPECT_EQ(content.ProbeAt("Player")->target.Get(), content.At("House/Kitchen/Fridge"));
  EXPECT_EQ(content.world.scenes().activeScene()->name(), "House");
}

TEST(ContentSceneLoadTest, SceneFilesThatDoNotExistAreNotLoadable) {
  ContentWorld content;
  EXPECT_TRUE(content.world.scenes().CanLoad("House"));
  // CanLoad does not look at the content: this scene is known to give errors, yet it counts as
  // loadable because its file exists.
  EXPECT_TRUE(content.world.scenes().CanLoad("bad/UnknownType"));
  // Besides a missing file, the list tries an empty name, a path that climbs out of the folder, an
  // absolute path and a folder without a file name. Each operation must come back failed at once,
  // with no tick.
  for (const char* name : {"Nowhere", "", "../fixtures/scenes/House", "/House", "bad/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(content.world.scenes().CanLoad(name));
    EXPECT_TRUE(content.world.scenes().LoadSceneAsync(name)->failed());
  }
}

TEST(ContentSceneLoadTest, ListsTheSceneAndTemplateFiles) {
  ContentWorld content;
  const auto scenes = content.loader.SceneNames();
  EXPECT_TRUE(std::is_sorted(scenes.begin(), scenes.end()));
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "House"), scenes.end());
  // Names carry their subfolder but no extension. A file that cannot be parsed is listed too, so
  // building the list does not depend on reading the scenes.
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "bad/Malformed"), scenes.end());
  const auto templates = content.loader.TemplateNames();
  EXPECT_NE(std::find(templates.begin(), templates.end(), "props/Door"), templates.end());
  EXPECT_NE(std::find(templates.begin(), templates.end(), "cycle/Self"), templates.end());
}

TEST(ContentSceneLoadTest, ALoaderThatGoesAwayTakesItsProviderWithIt) {
  World world;
  {
    // The loader lives in an inner scope so that it is destroyed before the world. Its destructor
    // has to withdraw the provider, or the scene manager would go on asking a loader that no
    // longer exists.
    ContentLoader loader(world, ContentFixtures());
    loader.InstallSceneProvider();
    EXPECT_TRUE(world.scenes().CanLoad("House"));
  }
  EXPECT_FALSE(world.scenes().CanLoad("House"));
}

}  // namespace
}  // namespace engine
