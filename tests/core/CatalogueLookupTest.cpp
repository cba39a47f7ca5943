/*
 * Checks how the item and level managers look up entries, using small catalogues built in code
 * instead of content files. Item lookups go by kind or by exact name, and both ways must end at
 * the same entry. A miss returns null and is logged, and for items the same miss is logged only
 * once however often it is repeated, so the tests capture the log before they provoke one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemManager.h"
#include "core/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace game {
namespace {

ItemsBO Entry(ItemType kind, std::string info) {
  ItemsBO entry;
  entry.item = kind;
  entry.info = std::move(info);
  return entry;
}

/// A small item catalogue with a duplicate kind: pliers twice, the first one wins.
class CatalogueItemLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = world.CreateGameObject("ItemManager")->AddComponent<ItemManager>();
    // The two pliers entries differ only in their info text, which is how a test can tell which
    // one a lookup returned.
    manager->items = {Entry(ItemType::Plier, "first pliers"), Entry(ItemType::Hammer, "hammer"),
                      Entry(ItemType::Plier, "second pliers"), Entry(ItemType::Spider, "spider")};
  }

  engine::World world;
  ItemManager* manager = nullptr;
};

TEST_F(CatalogueItemLookupTest, FindsTheFirstEntryByKindAndByExactName) {
  struct Case {
    const char* name;
    const char* info;  // null: no entry
  };
  const Case cases[] = {
      {"Plier", "first pliers"}, {"Hammer", "hammer"}, {"Spider", "spider"},
      {"Pliers", nullptr},  // the tool count's name, not an item kind
      {"plier", nullptr},   // names are case-sensitive
      {" Plier", nullptr},  {"", nullptr},
      {"Saw", nullptr},     // a kind without an entry
  };
  // Must be in place before the loop, since several cases miss on purpose and each miss may log.
  engine::Log::Capture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ItemsBO* byName = manager->GetItem(std::string_view(c.name));
    if (!c.info) {
      EXPECT_EQ(byName, nullptr);
      continue;
    }
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->info, c.info);
    EXPECT_EQ(manager->GetItem(byName->item), byName) << "both lookups return the same entry";
  }
  // The address proves it is slot 0 and not the second pliers in slot 2.
  EXPECT_EQ(manager->GetItem(ItemType::Plier), &manager->items[0]);
}

TEST_F(CatalogueItemLookupTest, AnUnknownNameIsLoggedOnceHoweverOftenItIsAsked) {
  engine::Log::Capture capture;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->GetItem("Pliers"), nullptr);
  // Three failed lookups of the same name leave one line.
  EXPECT_EQ(capture.Count("\"Pliers\" is not an item kind"), 1u);

  EXPECT_EQ(manager->GetItem("Hamer"), nullptr);
  EXPECT_EQ(capture.Count("\"Hamer\" is not an item kind"), 1u) << "each unknown name is reported";
  EXPECT_NE(manager->GetItem("Plier"), nullptr);
  // One line for "Pliers" and one for "Hamer" make two, so the successful "Plier" lookup added
  // none.
  EXPECT_EQ(capture.Lines().size(), 2u) << "a found entry logs nothing";
}

TEST_F(CatalogueItemLookupTest, AKindWithoutAnEntryIsLoggedOnce) {
  engine::Log::Capture capture;
  EXPECT_EQ(manager->GetItem(ItemType::Saw), nullptr);
  // Asking by name after asking by kind must not log again: both ways share the one message for
  // the kind.
  EXPECT_EQ(manager->GetItem("Saw"), nullptr);
  EXPECT_EQ(capture.Count("no item entry for Saw"), 1u);
  EXPECT_FALSE(capture.Contains("is not an item kind")) << "\"Saw\" is a kind, only its entry is missing";
}

TEST(CatalogueItemLookup, AnEmptyCatalogueFindsNothing) {
  engine::World world;
  engine::Log::Capture quiet;
  // Instance creates the manager here, with no items in it.
  const ItemManager* manager = ItemManager::Instance(world);
  EXPECT_EQ(manager->GetItem(ItemType::Hammer), nullptr);
  EXPECT_EQ(manager->GetItem("Hammer"), nullptr);
}

TEST(CatalogueLevelLookup, GetLevelReturnsTheEntryOrNullOutsideTheCatalogue) {
  engine::World world;
  LevelManager* manager = LevelManager::Instance(world);
  // Three entries make 0 to 2 the valid indices.
  manager->levels.resize(3);
  manager->levels[2].levelName = "third";

  ASSERT_NE(manager->GetLevel(2), nullptr);
  EXPECT_EQ(manager->GetLevel(2)->levelName, "third");
  // The pointer leads into the catalogue itself, so a write through it changes the stored level
  // and later lookups see it.
  manager->GetLevel(0)->levelTime = 6;  // the tutorial shortens its own energy period
  EXPECT_FLOAT_EQ(manager->levels[0].levelTime, 6);

  engine::Log::Capture capture;
  // One index below the range, the first one past its end, and one far beyond.
  for (int outside : {-1, 3, 99}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(manager->GetLevel(outside), nullptr);
    // The cast makes the call through a const pointer, so read-only access must give null as well.
    EXPECT_EQ(static_cast<const LevelManager*>(manager)->GetLevel(outside), nullptr);
  }
  EXPECT_TRUE(capture.Contains("no level 99 in the level catalogue (3 levels)"));
}

}  // namespace
}  // namespace game
