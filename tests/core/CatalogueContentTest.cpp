/*
 * Checks the shipped level and item catalogues by loading them through the content loader and
 * comparing them with the game's expectations. The fixture registers the component types first,
 * then each test asks for a template by name and walks its entries, resolving pictures, clips and
 * item templates to real files or objects. The first two tests read the templates in place, while
 * the last instantiates them and checks that they become the world's singletons. Loader errors
 * gathered along the way fail the test at tear-down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/ItemManager.h"
#include "core/LevelManager.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/video/StreamingAssets.h"

namespace game {
namespace {

/// The game's own catalogue templates, read by the real loader in strict mode.
class CatalogueContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes(world.types());
    // Both registrations have to precede the first template load, because the loader builds
    // components from the types this world knows.
    RegisterGameTypes(world.types());  // item templates carry the interaction types too
    loader.SetStrict(true);
  }
  void TearDown() override {
    // A test can pass its own checks and still fail here, for instance on a bad field in a part of
    // the template it never looked at.
    for (const auto& e : loader.errors()) ADD_FAILURE() << e.file << " " << e.objectPath << " " << e.field << ": " << e.message;
  }

  // Gives null both when the template cannot be loaded and when its root lacks the component, so
  // callers assert on the result before using it.
  template <class T>
  const T* Catalogue(std::string_view name) {
    const engine::GameObject* root = loader.LoadTemplate(name);
    return root ? root->GetComponent<T>() : nullptr;
  }

  /// A picture names a file under the content folder.
  void ExpectPicture(const std::string& sprite, const std::string& what) {
    EXPECT_FALSE(sprite.empty()) << what;
    // An empty name fails here too, since the path is then the content folder itself and not a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(loader.root() / sprite)) << what << ": " << sprite;
  }

  engine::World world;
  engine::ContentLoader loader{world};
};

TEST_F(CatalogueContentTest, TwentyLevelsWithASubObjectiveForEveryStepOfTheirMission) {
  const LevelManager* catalogue = Catalogue<LevelManager>("LevelManager");
  ASSERT_NE(catalogue, nullptr);
  // Steps of each mission (the tutorial first): every step that advances the HUD, plus the
  // closing use-step when it does not advance.
  const std::vector<size_t> steps = {14, 2, 3, 3, 5, 4, 4, 8, 4, 5, 3, 8, 3, 5, 7, 5, 5, 5, 6, 7};
  // This has to be fatal: the loop below indexes steps by level number, and steps holds exactly 20
  // entries.
  ASSERT_EQ(catalogue->levels.size(), 20u);

  const ItemManager* items = Catalogue<ItemManager>("ItemManager");
  ASSERT_NE(items, nullptr);
  float anger = 0;
  int videos = 0;
  for (size_t n = 0; n < catalogue->levels.size(); ++n) {
    const LevelBO& level = catalogue->levels[n];
    SCOPED_TRACE("level " + std::to_string(n) + " " + level.levelName);
    EXPECT_FALSE(level.levelName.empty());
    EXPECT_FALSE(level.levelObjective.empty());
    EXPECT_GT(level.rewardCoins, 0);
    EXPECT_GT(level.levelTime, 0);
    EXPECT_GT(level.angerMeter, 0);
    anger += level.angerMeter;
    // Prefab names count from zero, so the entry at index 0 must name levels/Level0 and the last
    // one levels/Level19. Reordering the catalogue breaks this link.
    EXPECT_EQ(level.levelPrefab.name, "levels/Level" + std::to_string(n));
    ExpectPicture(level.levelRender, "levelRender");

    EXPECT_EQ(level.hints.size(), steps[n]);
    for (const HintsPerLevel& sub : level.hints) {
      EXPECT_FALSE(sub.subLevelObjective.empty());
      EXPECT_FALSE(sub.hints.empty()) << sub.subLevelObjective;
      for (const std::string& hint : sub.hints) EXPECT_FALSE(hint.empty()) << sub.subLevelObjective;
    }
    // A mismatch ends the whole test, so the totals after the loop are not checked in that case.
    ASSERT_EQ(level.taskImage.size(), level.hints.size()) << "one task picture per sub-objective";
    for (const std::string& picture : level.taskImage) ExpectPicture(picture, "taskImage");

    // The objective panel shows the first three only when there are more than two.
    EXPECT_GE(level.recommendedItems.size(), 3u);
    for (ItemType tool : level.recommendedItems) {
      EXPECT_NE(tool, ItemType::None);
      EXPECT_NE(items->GetItem(tool), nullptr) << engine::EnumName(tool);
    }
    // Videos are file names inside the streaming assets' LevelVideos folder.
    for (const std::string* video : {&level.levelIntro, &level.levelOutro}) {
      // The name is joined to the LevelVideos folder below, so it must not bring a folder of its
      // own. An empty name is valid and means the level has no such clip.
      EXPECT_EQ(video->find('/'), std::string::npos) << *video;
      EXPECT_TRUE(video->empty() || video->ends_with(".mp4")) << *video;
      if (!video->empty()) {
        ++videos;
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::StreamingAssets::Path() / "LevelVideos" / *video)) << *video;
      }
    }
  }
  // Intro and outro count separately, so five levels with both clips give 5 x 2 = 10.
  EXPECT_GE(videos, 10) << "intro and outro clips for five levels at least";
  // The sum of twenty floats can be off by a rounding step, hence the tolerant comparison.
  // Changing one level's share means rebalancing the others.
  EXPECT_FLOAT_EQ(anger, 100) << "the anger meter is full exactly when every level is cleared";
}

TEST_F(CatalogueContentTest, EveryItemKindHasOneEntryWithATemplateNamedAfterIt) {
  const ItemManager* catalogue = Catalogue<ItemManager>("ItemManager");
  ASSERT_NE(catalogue, nullptr);
  std::map<ItemType, int> entries;
  for (const ItemsBO& entry : catalogue->items) ++entries[entry.item];
  EXPECT_EQ(entries.count(ItemType::None), 0u);

  for (const auto& [kind, name] : engine::EnumValues<ItemType>()) {
    if (kind == ItemType::None) continue;
    SCOPED_TRACE(std::string(name));
    // Indexing the map yields 0 for a kind without an entry, so a missing kind and a duplicated
    // one both fail here.
    EXPECT_EQ(entries[kind], 1);
    const ItemsBO* entry = catalogue->GetItem(kind);
    ASSERT_NE(entry, nullptr);
    // Compares addresses: lookup by kind and lookup by name must reach the same entry, not merely
    // equal ones.
    EXPECT_EQ(catalogue->GetItem(name), entry);
    EXPECT_FALSE(entry->info.empty());
    ExpectPicture(entry->itemImage, "itemImage");

    const engine::GameObject* held = entry->itemPrefab.Load(world);
    ASSERT_NE(held, nullptr) << entry->itemPrefab.name;
    EXPECT_EQ(held->name(), name) << "a carried item's object is named after its kind";
    EXPECT_EQ(held->tag(), "PickupObject");
    EXPECT_NE(held->GetComponent<engine::BoxCollider>(), nullptr) << "something to look at and pick up";
    EXPECT_GT(held->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 1u)
        << "shaped like what it is from several parts";
  }
  // The kind is spelled in the singular, and the plural must find nothing rather than a near
  // match.
  EXPECT_EQ(catalogue->GetItem("Plier")->item, ItemType::Plier);
  engine::Log::Capture quiet;
  EXPECT_EQ(catalogue->GetItem("Pliers"), nullptr);
}

TEST_F(CatalogueContentTest, TheInstantiatedCataloguesAreTheSingletonsAndSurviveSceneLoads) {
  const LevelManager* levels = loader.InstantiateTemplate("LevelManager")->GetComponent<LevelManager>();
  const ItemManager* items = loader.InstantiateTemplate("ItemManager")->GetComponent<ItemManager>();
  // Instance must return the component that came from the template. A newly made holder would have
  // an empty catalogue, which the level count below would also reveal.
  EXPECT_EQ(LevelManager::Instance(world), levels);
  EXPECT_EQ(ItemManager::Instance(world), items);
  EXPECT_EQ(levels->gameObject()->scene(), &world.scenes().persistentScene());
  EXPECT_EQ(LevelManager::Instance(world)->levels.size(), 20u);

  // The held item made from an entry is a working copy, named as the inventory expects.
  engine::GameObject* hammer = items->GetItem(ItemType::Hammer)->itemPrefab.Instantiate(world);
  ASSERT_NE(hammer, nullptr);
  // The copy must not count as a template itself, and its name must be the plain kind name without
  // any suffix for copies.
  EXPECT_FALSE(hammer->isTemplate());
  EXPECT_EQ(hammer->name(), "Hammer");
}

}  // namespace
}  // namespace game
