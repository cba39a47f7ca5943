/*
 * Starts level 3 with its real interface and checks the tool store, the status panel, the tutorial
 * lock and the end of a won level. The fixture looks up the inventory and the store once; a click
 * on a store entry then changes the coins and tool counts in UserPrefs, which the tests read back.
 * Owning and carrying are kept apart: the profile counts owned tools, while the inventory lists
 * the carried ones. Most tests click buttons directly, and one sends the key through a scripted
 * input source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/SoundState.h"
#include "../hud/HudLevelFixture.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "gameplay/InventoryController.h"
#include "platform/Transform.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

/// The in-level tool store and the status panel of the real in-level interface.
class InLevelPanelsTest : public hud_testing::HudLevelFixture {
 protected:
  void SetUp() override {
    HudLevelFixture::SetUp();
    // A fatal failure inside StartLevel only returns from StartLevel; the wrapper also stops SetUp
    // here, before the lookups use the level.
    ASSERT_NO_FATAL_FAILURE(StartLevel(3));
    // Passing true takes in inactive objects, so the panels are found while they are closed.
    inventory = level->uiManager->GetComponentInChildren<InventoryController>(true);
    ASSERT_NE(inventory, nullptr);
    store = level->uiManager->GetComponentInChildren<InventoryStore>(true);
    ASSERT_NE(store, nullptr);
  }

  static void Click(engine::GameObject* object) { object->GetComponent<engine::Button>()->Click(); }
  // The name must be that of an entry under the store's content, as the found transform is used
  // without a check.
  engine::GameObject* Entry(const std::string& name) const { return store->contentObj->Find(name)->gameObject(); }
  // Carried tools are listed by name, the same name that finds the store entry and the profile's
  // count.
  bool Carried(const std::string& name) const {
    return std::find(inventory->assignedItem.begin(), inventory->assignedItem.end(), name) != inventory->assignedItem.end();
  }

  InventoryController* inventory = nullptr;
  InventoryStore* store = nullptr;
};

TEST_F(InLevelPanelsTest, ToolsOpensTheStoreWhereCoinsBuyAToolAndATapCarriesItAndGivesItBack) {
  EXPECT_EQ(router->inventoryObj.Get(), store->gameObject()) << "the router shows and hides this store";
  // Enough for one hammer and no more: 200 - 150 leaves 50, which the Crowbar step below relies on
  // being too little.
  UserPrefs::UpdateCoins(200, false, false);
  Click(inventory->shopButton.Get());
  ASSERT_TRUE(store->gameObject()->activeInHierarchy());
  const int hammers = UserPrefs::GetDataInfo("Hammer");
  ASSERT_EQ(hammers, 0);

  ItemPurchase* hammer = Entry("Hammer")->GetComponent<ItemPurchase>();
  EXPECT_EQ(hammer->userLbl->text, "150 COINS");
  Click(Entry("Hammer"));
  EXPECT_EQ(UserPrefs::player.Coins, 50);
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), 1);
  EXPECT_FALSE(Carried("Hammer")) << "buying does not carry";
  EXPECT_EQ(hammer->userLbl->text, "SELECT") << "the label follows the profile's tool count";

  // The same button now acts on ownership: with one hammer in the profile a click carries it, and
  // the next click gives it back, without touching the coins.
  Click(Entry("Hammer"));
  Seconds(0.5);
  EXPECT_TRUE(Carried("Hammer"));
  EXPECT_TRUE(Entry("Hammer")->GetComponent<ItemPurchase>()->isUse);
  Click(Entry("Hammer"));
  Seconds(0.5);
  EXPECT_FALSE(Carried("Hammer"));

  Click(Entry("Crowbar"));  // 100 coins with 50 left
  EXPECT_EQ(UserPrefs::player.Coins, 50);
  EXPECT_EQ(UserPrefs::GetDataInfo("Crowbar"), 0);

  Click(store->closeBtn.Get());
  EXPECT_FALSE(store->gameObject()->activeSelf());
  EXPECT_GE(Count(SoundState::BackClicked), 1);
}

TEST_F(InLevelPanelsTest, StatusListsTheSubObjectivesWithTheCurrentOneMarked) {
  Click(inventory->statusBarButton.Get());
  ASSERT_TRUE(inventory->statusPanel->activeInHierarchy());
  // The list is read two frames after opening, so that its lines and their positions are in place.
  Frames(2);
  engine::Transform* list = inventory->statusPanel->transform()->Find("List");
  ASSERT_NE(list, nullptr);
  // Must be the level SetUp starts; the list has to match its hints one for one and in order.
  const LevelBO& data = *LevelManager::Instance(world)->GetLevel(3);
  ASSERT_EQ(list->childCount(), static_cast<int>(data.hints.size()));
  for (int i = 0; i < list->childCount(); ++i) {
    const engine::Text* line = list->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(line->text, "* " + data.hints[static_cast<size_t>(i)].subLevelObjective);
    // The level has only just started, so the objective at index 0 is the current one and is red;
    // the others are black.
    EXPECT_EQ(line->color, i == 0 ? (engine::Color{1, 0, 0, 1}) : (engine::Color{0, 0, 0, 1}));
  }
  // Lines stand one under the other.
  const auto* first = list->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
  // Needs a level with at least two hints.
  const auto* second = list->GetChild(1)->gameObject()->GetComponent<engine::RectTransform>();
  // Anchored y grows upwards, so the lower line has the smaller value.
  EXPECT_LT(second->anchoredPosition.y, first->anchoredPosition.y);
}

TEST_F(InLevelPanelsTest, TheToolsKeyOpensTheStoreAndClosesItAgain) {
  auto source = std::make_unique<engine::ScriptedInputSource>();
  // SetSource takes ownership, so this raw pointer is kept to press keys afterwards; it is good
  // only while the controls hold that source.
  engine::ScriptedInputSource* script = source.get();
  engine::TouchControls::Get(world).SetSource(std::move(source));
  script->Button("Tools");
  Seconds(0.2);
  ASSERT_TRUE(store->gameObject()->activeInHierarchy());
  script->Button("Tools");
  Seconds(0.2);
  EXPECT_FALSE(store->gameObject()->activeInHierarchy()) << "the store's close, drawn over TOOLS, takes the key";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(InLevelPanelsTest, TheTutorialLockGreysTheStoreAndTheUnlockGivesItBack) {
  // The lock colour in 8-bit steps: 191 / 255 = 0.7490196 for red, green and blue, and 130 / 255 =
  // 0.50980395 for alpha.
  const engine::Color grey{0.7490196f, 0.7490196f, 0.7490196f, 0.50980395f};
  engine::Transform* content = store->contentObj.Get();
  // The colour checks below read entries 1 and 2, so three entries are the least that will do.
  ASSERT_GE(content->childCount(), 3);
  // The path lists child indexes from the entry downwards: {0, 0} is the first child of its first
  // child. Reordering the children in the template therefore breaks these checks even when nothing
  // looks different.
  auto image = [&](int entry, std::initializer_list<int> path) {
    engine::Transform* t = content->GetChild(entry);
    for (int i : path) t = t->GetChild(i);
    return t->gameObject()->GetComponent<engine::Image>();
  };
  auto text = [&](int entry, std::initializer_list<int> path) {
    engine::Transform* t = content->GetChild(entry);
    for (int i : path) t = t->GetChild(i);
    return t->gameObject()->GetComponent<engine::Text>();
  };
  // The scroll area sits two parents above the content; the lock has to switch it off as well as
  // the entries.
  engine::ScrollRect* scroll = content->parent()->parent()->gameObject()->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);

  hud->LockInventoryStore();
  for (int i = 0; i < content->childCount(); ++i)
    EXPECT_FALSE(content->GetChild(i)->gameObject()->GetComponent<engine::Button>()->interactable);
  for (int entry : {1, 2}) {
    EXPECT_EQ(image(entry, {0, 0})->color, grey);
    EXPECT_EQ(text(entry, {0, 1})->color, grey);
    EXPECT_EQ(image(entry, {2})->color, grey);
    EXPECT_EQ(text(entry, {2, 0})->color, grey);
  }
  EXPECT_FALSE(scroll->enabled());

  hud->UnlockInventoryStore();
  for (int i = 0; i < content->childCount(); ++i)
    EXPECT_TRUE(content->GetChild(i)->gameObject()->GetComponent<engine::Button>()->interactable);
  for (int entry : {1, 2}) {
    EXPECT_EQ(image(entry, {0, 0})->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(text(entry, {0, 1})->color, (engine::Color{1, 1, 1, 1}));
    // This label goes back to black while the other text goes back to white, so the unlock cannot
    // paint everything one colour.
    EXPECT_EQ(text(entry, {2, 0})->color, (engine::Color{0, 0, 0, 1}));
  }
  EXPECT_TRUE(scroll->enabled());
}

TEST_F(InLevelPanelsTest, AWonLevelRemovesTheCharactersAndHidesTheControlsAndTheStore) {
  // The store is opened first, so that its being hidden at the end is the work of the win.
  Click(inventory->shopButton.Get());
  ASSERT_TRUE(store->gameObject()->activeSelf());
  hud->IsLevelCompleted(true);
  Frames(1);
  EXPECT_EQ(hud->levelOutcome(), std::optional<bool>(true));
  // Both references read null a frame after the win, so code that keeps using them has to allow
  // for that.
  EXPECT_EQ(level->playerCharacter.Get(), nullptr);
  EXPECT_EQ(level->enemyCharacter.Get(), nullptr);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(store->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(InLevelPanelsTest, OnlyCoinEntriesSellAToolNotOwnedAndHalfCoinPricesGoToTheEvenCoin) {
  Click(inventory->shopButton.Get());
  ItemPurchase* hammer = Entry("Hammer")->GetComponent<ItemPurchase>();
  UserPrefs::UpdateCoins(10, false, false);
  // Price and type are set on the live entry, so the test does not depend on the template's price.
  // The ad case comes first and must leave the count at 0, or the second click would select the
  // tool instead of buying it.
  hammer->inGameStore.price = 2.5f;
  hammer->inGameStore.purchaseType = InGameStorePurchases::PurchaseType::WatchVideo;
  Click(Entry("Hammer"));
  EXPECT_EQ(UserPrefs::player.Coins, 10) << "an ad entry is not bought with coins";
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), 0);
  hammer->inGameStore.purchaseType = InGameStorePurchases::PurchaseType::Coins;
  Click(Entry("Hammer"));
  // 2.5 lies halfway between 2 and 3 and is charged as 2, the even one: 10 - 2 = 8. Rounding the
  // half up would charge 3 and leave 7.
  EXPECT_EQ(UserPrefs::player.Coins, 8);
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), 1);
}

}  // namespace
}  // namespace game
