/*
 * Checks a Prefab both as a value read from JSON and as a name that makes objects through the
 * world's template source. A failed request gives nullptr instead of an object.
 */
#include "platform/Prefab.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/ContentTestTypes.h"

namespace engine {
namespace {

TEST(PrefabTest, ReadsANameOrNullAndRefusesOtherKinds) {
  struct Case {
    const char* json;
    bool ok;
    const char* name;
  };
  const Case cases[] = {{R"("props/Door")", true, "props/Door"}, {"null", true, ""}, {"3", false, ""}};
  for (const Case& c : cases) {
    std::string error;
    auto value = ContentLoader::ParseJson(c.json, error);
    ASSERT_TRUE(value) << error;
    // Starts with another name, so a successful read, null included, must be seen to replace it.
    Prefab prefab{"before"};
    EXPECT_EQ(detail::Codec<Prefab>::Read(prefab, *value, nullptr, error), c.ok) << c.json;
    // After a refused read the name is not compared.
    if (c.ok) {
      EXPECT_EQ(prefab.name, c.name);
    }
  }
}

TEST(PrefabTest, InstantiatesThroughTheWorldsContentLoader) {
  ContentWorld content;
  Prefab door{"props/Door"};
  GameObject* parent = content.world.CreateGameObject("Parent");
  GameObject* copy = door.Instantiate(content.world, parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_NE(door.Load(content.world), copy);  // the template itself is not handed out as the copy

  Log::Capture capture;
  // A name the loader cannot find leads to nullptr, so callers have to check the result.
  EXPECT_EQ(Prefab{"props/Missing"}.Instantiate(content.world), nullptr);
  EXPECT_EQ(Prefab{}.Instantiate(content.world), nullptr);
}

TEST(PrefabTest, WithoutALoaderNothingIsMade) {
  World world;
  Log::Capture capture;
  EXPECT_EQ(Prefab{"props/Door"}.Instantiate(world), nullptr);
  // A plain World has no loader attached; the log line then names the prefab that was asked for.
  EXPECT_TRUE(capture.Contains("no template source to load \"props/Door\""));
}

}  // namespace
}  // namespace engine
