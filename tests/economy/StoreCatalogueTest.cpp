/*
 * Loads the templates of the store, the in-level interface, the daily reward and the wheel, and
 * checks their data without running the game. The fixture registers the engine and game types and
 * makes the loader strict; the tests then walk the components of the loaded trees. Loader errors
 * are collected and reported at tear-down, so a faulty template fails a test whose own checks all
 * hold. The rules kept here are that rewards and tools have a place in the profile, that both
 * stores ask the same prices, and that named pictures exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/ToolsBO.h"
#include "economy/DailyRewardPanel.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "economy/SpinWheel.h"
#include "economy/Store.h"
#include "platform/EngineTypes.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/content/ContentLoader.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

bool IsCurrency(ItemType type) { return type == ItemType::Coins || type == ItemType::Hint || type == ItemType::Energy; }
// A type is a counted tool when ToolsBO finds a counter under the enum value's name, so renaming
// one without the other makes the checks below fail.
bool IsCountedTool(ItemType type) { return ToolsBO::CountOf(engine::EnumName(type)) != nullptr; }

/// The reward screens' templates, read by the real loader in strict mode.
class StoreCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before any template is loaded, so that the loader knows the component types the
    // templates use.
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());
    loader.SetStrict(true);
  }
  void TearDown() override {
    // Tear-down also runs after a failed ASSERT, so the loader's reasons are printed beside a
    // template that came back null.
    for (const auto& e : loader.errors()) ADD_FAILURE() << e.file << " " << e.objectPath << " " << e.field << ": " << e.message;
  }
  // A null root gives an empty list, which the callers report as a failed check instead of
  // crashing. Entries on inactive objects are included.
  static std::vector<const ItemPurchase*> Entries(const engine::GameObject* root) {
    std::vector<const ItemPurchase*> out;
    if (root)
      for (const ItemPurchase* entry : root->GetComponentsInChildren<ItemPurchase>(true)) out.push_back(entry);
    return out;
  }
  void ExpectPicture(const std::string& sprite, const std::string& what) {
    // An empty name fails too: the path is then the content root, which is a directory and no
    // regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(loader.root() / sprite)) << what << ": '" << sprite << "'";
  }

  // Declared before the loader, which is built on it: members are made in this order and destroyed
  // in reverse.
  engine::World world;
  engine::ContentLoader loader{world};
};

TEST_F(StoreCatalogueTest, ToolsOnTheToolsPanelCurrenciesOnTheirOwnAndTheInLevelStoreSellsAtTheStoresPrices) {
  const engine::GameObject* root = loader.LoadTemplate("ui/Store");
  ASSERT_NE(root, nullptr);
  const Store* store = root->GetComponent<Store>();
  ASSERT_NE(store, nullptr);
  // Keyed by item type, so the size check below counts different tools and not entries; a later
  // entry of the same type replaces an earlier one.
  std::map<ItemType, const ItemPurchase*> tools;
  for (const ItemPurchase* entry : Entries(store->toolsObj.Get())) {
    SCOPED_TRACE(entry->gameObject()->name());
    EXPECT_TRUE(IsCountedTool(entry->inGameStore.itemType)) << "a tool the profile counts";
    EXPECT_EQ(entry->inGameStore.purchaseType, InGameStorePurchases::PurchaseType::Coins) << "its label shows a price";
    EXPECT_TRUE(entry->userLbl && entry->quantityLbl) << "a tool shows its count and its price or SELECT";
    tools[entry->inGameStore.itemType] = entry;
  }
  EXPECT_GE(tools.size(), 6u);
  const struct {
    const engine::GameObject* panel;
    ItemType type;
  } currencies[] = {{store->coinsObj.Get(), ItemType::Coins}, {store->energyObj.Get(), ItemType::Energy},
                    {store->hintObj.Get(), ItemType::Hint}};
  for (const auto& c : currencies) {
    SCOPED_TRACE(std::string(engine::EnumName(c.type)));
    const auto entries = Entries(c.panel);
    EXPECT_FALSE(entries.empty());
    for (const ItemPurchase* entry : entries) {
      EXPECT_EQ(entry->inGameStore.itemType, c.type) << entry->gameObject()->name();
      EXPECT_GT(entry->inGameStore.quantity, 0);
    }
  }

  const engine::GameObject* level = loader.LoadTemplate("gameplay/InLevelUI");
  ASSERT_NE(level, nullptr);
  const InventoryStore* inLevel = level->GetComponentInChildren<InventoryStore>(true);
  ASSERT_NE(inLevel, nullptr);
  const auto sold = Entries(inLevel->gameObject());
  EXPECT_FALSE(sold.empty());
  // Checked in one direction: everything sold in a level must be in the store, while the store may
  // offer tools the level does not.
  for (const ItemPurchase* entry : sold) {
    SCOPED_TRACE(entry->gameObject()->name());
    EXPECT_FALSE(IsCurrency(entry->inGameStore.itemType));
    const auto found = tools.find(entry->inGameStore.itemType);
    // Has to be fatal, as the lines below read through the iterator.
    ASSERT_NE(found, tools.end()) << "sold in a level, not in the store";
    EXPECT_EQ(entry->inGameStore.price, found->second->inGameStore.price);
    EXPECT_EQ(entry->inGameStore.quantity, found->second->inGameStore.quantity);
  }
}

TEST_F(StoreCatalogueTest, TheDailyRewardHasSeveralFullWeeksOfRewardsTheProfileKeeps) {
  const engine::GameObject* root = loader.LoadTemplate("ui/DailyReward");
  ASSERT_NE(root, nullptr);
  const DailyRewardPanel* panel = root->GetComponent<DailyRewardPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_GE(panel->rewardList.size(), 2u);
  for (const DailyRewardList& week : panel->rewardList) {
    // Seven at least, one for each of the panel's seven day boxes checked below.
    EXPECT_GE(week.rewards.size(), 7u);
    for (const RewardType& day : week.rewards) {
      // Anything else would be a reward the profile has no count for.
      EXPECT_TRUE(IsCurrency(day.ItemType) || IsCountedTool(day.ItemType)) << engine::EnumName(day.ItemType);
      EXPECT_GT(day.amount, 0);
    }
  }
  ASSERT_EQ(panel->days.size(), 7u);
  EXPECT_EQ(panel->daysTopImg.size(), 7u);
  EXPECT_EQ(panel->goldenBox.size(), 7u);
  EXPECT_EQ(panel->rewardText.size(), 7u);
  for (const auto& day : panel->days) {
    ASSERT_TRUE(day);
    // These children are looked up by name, so renaming one in the template fails here.
    for (const char* child : {"Img", "Tick", "Lock"}) EXPECT_NE(day->transform()->Find(child), nullptr) << child;
    EXPECT_NE(day->transform()->parent(), nullptr) << "the frame that is scaled";
  }
  ASSERT_EQ(panel->dayImg.size(), 3u);
  ASSERT_EQ(panel->goldenBoxImg.size(), 2u);
  // The first two lists have a fixed length; for the coin pictures it is enough that each one
  // named exists.
  for (const auto* pictures : {&panel->dayImg, &panel->goldenBoxImg, &panel->coinsImg})
    for (const std::string& p : *pictures) ExpectPicture(p, "daily reward");
  ExpectPicture(panel->hintImg, "hint");
  ExpectPicture(panel->energyImg, "energy");
}

TEST_F(StoreCatalogueTest, TheWheelsPrizePicturesExist) {
  const engine::GameObject* root = loader.LoadTemplate("ui/SpinWheel");
  ASSERT_NE(root, nullptr);
  const SpinWheel* wheel = root->GetComponent<SpinWheel>();
  ASSERT_NE(wheel, nullptr);
  // The prizes' pictures are plain path strings on the component, so each is checked against the
  // content folder.
  for (const std::string* p : {&wheel->Hint, &wheel->Coin, &wheel->Screwdriver, &wheel->Energy, &wheel->PipeRanch,
                               &wheel->Hammer, &wheel->FireCracker})
    ExpectPicture(*p, "prize");
  // Fatal, because the wheel's own picture is read through this reference on the next line.
  ASSERT_TRUE(wheel->Circle);
  ExpectPicture(wheel->Circle->GetComponent<engine::Image>()->sprite, "wheel");
}

}  // namespace
}  // namespace game
