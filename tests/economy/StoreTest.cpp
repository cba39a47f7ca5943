/*
 * Checks the store the way a player meets it: a test brings the store up through a game state or a
 * button inside a level, presses a buy entry, a tab or an arrow, and then reads what changed. The
 * effects are looked for in the player's coins and counters, the dialogue, the recorded sound cues
 * and the analytics events. Player data and cues build up within a test, so coins are set before a
 * purchase and cues are cleared before they are counted. The price rounding is also tested on its
 * own, without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyRun.h"
#include "core/UserPrefs.h"
#include "economy/InGameStore.h"
#include "economy/InGameStorePurchases.h"
#include "economy/ItemPurchase.h"
#include "economy/ShopHints.h"
#include "economy/ShopTools.h"
#include "economy/ShopToolsTab.h"
#include "economy/Store.h"
#include "gameplay/GameplayManager.h"
#include "hud/CanvasMain.h"
#include "platform/Transform.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

namespace game {
namespace {

// Halves go to the even neighbour, so 2.5 costs 2 but 3.5 costs 4, and 0.5 is free. A negative
// price gives 0, and 1e12, far beyond an int, stops at 2147483647 instead of overflowing in the
// conversion.
TEST(RoundedPriceTest, HalvesGoToTheEvenCoin) {
  const struct {
    float price;
    int coins;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {2.6f, 3}, {150, 150}, {0, 0}, {-1, 0}, {1e12f, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(RoundedPrice(c.price), c.coins) << c.price;
}

// Adds to the running game the lookups that go from the router's store object to the store
// component and its entries.
class StoreTest : public economy_testing::EconomyRun {
 protected:
  Store* TheStore() { return Router()->storeObj->GetComponent<Store>(); }
  engine::GameObject* Panel(const engine::Ref<engine::GameObject>& content) { return content.Get(); }
  /// The entry of the open store by its object name.
  ItemPurchase* Entry(const std::string& name) {
    // The false argument leaves inactive objects out of the search, so an entry on a panel that is
    // not showing gives nullptr. The right panel has to be open before an entry is asked for.
    for (ItemPurchase* entry : Router()->storeObj->GetComponentsInChildren<ItemPurchase>(false))
      if (entry->gameObject()->name() == name) return entry;
    return nullptr;
  }
  // Presses the entry's own button and leaves the dialogue that follows open. A failed ASSERT only
  // returns from this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
  void Buy(const std::string& name) {
    ItemPurchase* entry = Entry(name);
    ASSERT_NE(entry, nullptr) << name << " is not on show";
    ASSERT_NO_FATAL_FAILURE(Press(entry->gameObject()->GetComponent<engine::Button>()));
  }
};

TEST_F(StoreTest, ThePriceIsRoundedToTheEvenCoinAndExactlyAllCoinsBuy) {
  Open(GameState::Hint);
  ItemPurchase* entry = Entry("Buy3Hint");
  ASSERT_NE(entry, nullptr);
  // From 10 coins, a price of 2.5 takes 2 and leaves 8, and 3.5 takes 4 and leaves 6. In the last
  // case price and balance are both 10, which shows that an equal balance is enough.
  const struct {
    float price;
    int coins, left;
  } cases[] = {{2.5f, 10, 8}, {3.5f, 10, 6}, {10, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    // UpdateCoins takes a change, not a total. After the first case 8 coins remain, so the second
    // case adds 10 - 8 = 2 to start from 10 again.
    UserPrefs::UpdateCoins(c.coins - UserPrefs::player.Coins, false, false);
    // The price is replaced on the entry already on show, so the purchase has to read it when the
    // button is pressed.
    entry->inGameStore.price = c.price;
    const int hints = UserPrefs::player.Hint;
    ASSERT_NO_FATAL_FAILURE(Buy("Buy3Hint"));
    EXPECT_EQ(UserPrefs::player.Coins, c.left);
    EXPECT_EQ(UserPrefs::player.Hint, hints + 3);
    // The confirmation is closed here so that the next case starts from the store and not from a
    // dialogue left open.
    ASSERT_NO_FATAL_FAILURE(PressOk());
  }
}

TEST_F(StoreTest, ACoinPurchaseCreditsConfirmsSoundsAndReports) {
  UserPrefs::UpdateCoins(500, false, false);
  Open(GameState::Hint);
  ASSERT_NO_FATAL_FAILURE(Buy("Buy5Hint"));
  // The entry costs 150 coins, so 500 - 150 = 350 are left.
  EXPECT_EQ(UserPrefs::player.Coins, 350);
  EXPECT_EQ(UserPrefs::player.Hint, 5);
  Note* note = Dialogue();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->title->text, "Congratulations");
  EXPECT_EQ(note->message->text, "You have successfully purchased 5 Hint.");
  EXPECT_EQ(Count(SoundState::Toolsbought), 1);
  const auto events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "Item_Purchased");
  ASSERT_EQ(events.back().parameters.size(), 2u) << "outside a level: item and quantity";
  EXPECT_EQ(events.back().parameters[0].name, "item_name");
  // std::get throws when the variant holds another type, so these lines also fix the types: text
  // for the item, a 64-bit integer for the quantity.
  EXPECT_EQ(std::get<std::string>(events.back().parameters[0].value), "Hint");
  EXPECT_EQ(std::get<int64_t>(events.back().parameters[1].value), 5);
  EXPECT_EQ(TheStore()->hintBottleLbl->text, "5") << "the hint bottle follows the count";
}

// Every hint entry on show plays the hint sound when the count changes, so the number of cues
// follows the number of visible entries and not the number of purchases. Adding or hiding a hint
// entry changes both fives below.
TEST_F(StoreTest, FiveHintEntriesOnShowSoundFiveTimesForOnePurchase) {
  UserPrefs::UpdateCoins(500, false, false);
  Open(GameState::Hint);
  int hintEntries = 0;
  for (ItemPurchase* entry : Router()->storeObj->GetComponentsInChildren<ItemPurchase>(false))
    hintEntries += entry->inGameStore.itemType == ItemType::Hint;
  ASSERT_EQ(hintEntries, 5);
  // Cues from opening the store are dropped, leaving only those of the purchase.
  cues.clear();
  ASSERT_NO_FATAL_FAILURE(Buy("Buy3Hint"));
  EXPECT_EQ(Count(SoundState::HintUsed), 5);
  EXPECT_EQ(Count(SoundState::EnergyRefill), 0) << "the energy entries are not on show";
}

TEST_F(StoreTest, ShortOfCoinsShowsTheErrorAndChangesNothing) {
  // The balance lies below the entry's price, so the purchase must stop before coins, hints or the
  // purchase sound are touched.
  UserPrefs::UpdateCoins(99, false, false);
  Open(GameState::Hint);
  ASSERT_NO_FATAL_FAILURE(Buy("Buy3Hint"));
  EXPECT_EQ(UserPrefs::player.Coins, 99);
  EXPECT_EQ(UserPrefs::player.Hint, 0);
  Note* note = Dialogue();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->title->text, "Error");
  EXPECT_EQ(note->message->text, "You don't have enough coins to purchase this item!");
  EXPECT_EQ(Count(SoundState::Toolsbought), 0);
}

// Follows the ad path from the press to the reward. The reward signal is shared with other
// screens, so it may only credit an entry that is waiting for its ad; the test raises it once
// before the press and once after the credit.
TEST_F(StoreTest, AWatchVideoEntryIsCreditedOnceWhenItsAdHasBeenWatched) {
  Open(GameState::Energy);
  auto* purchases = Router()->storeObj->GetComponent<InGameStorePurchases>();
  ASSERT_NE(purchases, nullptr);
  // A reward meant for another screen changes nothing here.
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(UserPrefs::player.Energy, 0);
  EXPECT_EQ(Dialogue(), nullptr);

  ASSERT_NO_FATAL_FAILURE(Buy("Buy1Energy"));
  EXPECT_TRUE(Shown(Router()->AdLoad)) << "the rewarded ad's overlay";
  EXPECT_EQ(UserPrefs::player.Energy, 0) << "nothing before the ad";
  // The energy count reaching 1 is the sign that the reward has come through.
  ASSERT_TRUE(AdPaid([] { return UserPrefs::player.Energy == 1; }));
  // The waiting entry is forgotten once it is credited, so the signal raised at the end finds
  // nothing to pay out.
  EXPECT_EQ(purchases->currentItemPurchase.Get(), nullptr);
  Note* note = Dialogue();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->message->text, "You have successfully claimed 1 Energy.");
  const auto names = EventNames();
  EXPECT_EQ(names.back(), "MainMenu_Item_Ad");
  const auto logs = EventNames(engine::AnalyticsRecord::kEngineChannel);
  // The log line is searched for anywhere in the channel, so its place among other log lines does
  // not matter.
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Energy Bought(Ad) from Main Menu"), logs.end());
  AdsManager::OnRewardedAdShown().Raise();
  EXPECT_EQ(UserPrefs::player.Energy, 1) << "credited once";
}

TEST_F(StoreTest, TheTabsSwitchPanelsAndTheirLooksAndTheRouterSelectsThePanelOfItsState) {
  Open(GameState::Coins);
  Store* store = TheStore();
  ASSERT_TRUE(Shown(Router()->storeObj));
  EXPECT_EQ(store->currentPanel, Store::StorePanel::Coins);
  EXPECT_TRUE(store->coinsObj->activeSelf());
  // Each tab has two looks: index 1 is active while its panel is on show and index 0 while it is
  // not. Exactly one of them is active at a time.
  EXPECT_TRUE(store->Coins[1]->activeSelf());
  EXPECT_FALSE(store->Coins[0]->activeSelf());

  cues.clear();
  ASSERT_NO_FATAL_FAILURE(Press(store->toolsBtn));
  EXPECT_EQ(store->currentPanel, Store::StorePanel::Tools);
  EXPECT_EQ(store->previousPanel, Store::StorePanel::Coins);
  EXPECT_TRUE(store->toolsObj->activeSelf());
  EXPECT_FALSE(store->coinsObj->activeSelf());
  EXPECT_TRUE(store->Coins[0]->activeSelf());
  EXPECT_FALSE(store->Coins[1]->activeSelf());
  EXPECT_EQ(Count(SoundState::ButtonClicked), 1);
  // The cues are not cleared between the two presses, so a count still at 1 means the second press
  // was ignored.
  ASSERT_NO_FATAL_FAILURE(Press(store->toolsBtn));
  EXPECT_EQ(Count(SoundState::ButtonClicked), 1) << "the panel on show stays without a sound";

  ASSERT_NO_FATAL_FAILURE(Press(store->hintBottleBtn));
  EXPECT_EQ(store->currentPanel, Store::StorePanel::Hint);
  // The Hint panel was reached by a tab, not by a state change, and the router must still move the
  // open store to the panel of the new state.
  Open(GameState::Energy);
  EXPECT_TRUE(Shown(Router()->storeObj)) << "from one store state to another the store stays";
  EXPECT_EQ(store->currentPanel, Store::StorePanel::Energy);

  ASSERT_NO_FATAL_FAILURE(Press(store->closeBtn));
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_FALSE(Shown(Router()->storeObj));
  // Closing also clears the panel, so none is left marked as on show while the store is hidden.
  EXPECT_EQ(store->currentPanel, Store::StorePanel::None);
}

TEST_F(StoreTest, BuyingAToolTurnsItsLabelFromThePriceToSelect) {
  // This is exactly the hammer's price, so the purchase leaves 0 coins.
  UserPrefs::UpdateCoins(150, false, false);
  Open(GameState::Tools);
  ItemPurchase* hammer = Entry("BuyHammer");
  ASSERT_NE(hammer, nullptr);
  EXPECT_EQ(hammer->userLbl->text, "150 COINS");
  EXPECT_EQ(hammer->quantityLbl->text, "0");
  ASSERT_NO_FATAL_FAILURE(Buy("BuyHammer"));
  EXPECT_EQ(UserPrefs::player.Coins, 0);
  EXPECT_EQ(hammer->userLbl->text, "SELECT");
  EXPECT_EQ(hammer->quantityLbl->text, "1");
  EXPECT_EQ(Dialogue()->message->text, "You have successfully purchased 1 Hammer.");
}

TEST_F(StoreTest, ClosingTheStoreInsideALevelResumesPlayWithItsThreeCuesInOrder) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  UserPrefs::UpdateCoins(120, false, false);
  CanvasMain* counters = CanvasMain::Instance.Get();
  ASSERT_NE(counters, nullptr);
  ASSERT_NO_FATAL_FAILURE(Press(counters->coinsBtn));
  Store* store = TheStore();
  ASSERT_TRUE(Shown(Router()->storeObj));
  EXPECT_EQ(store->currentPanel, Store::StorePanel::Coins);
  EXPECT_EQ(world().time().timeScale(), 0) << "the level waits under the store";
  EXPECT_FALSE(Level()->isGamePlaying);
  // The store lies over the level without a change of state, unlike the tests that open it through
  // a store state. This is why closing it returns to play and not to the main menu.
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::GamePlay);

  // A purchase inside the level reports the level.
  ASSERT_NO_FATAL_FAILURE(Press(store->energyBtn));
  ASSERT_NO_FATAL_FAILURE(Buy("Buy3Energy"));
  EXPECT_EQ(EventNames().back(), "Item_Purchased_Gameplay");
  EXPECT_EQ(std::get<int64_t>(Events().back().parameters[1].value), 3) << "the level comes second";
  const auto logs = EventNames(engine::AnalyticsRecord::kEngineChannel);
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Energy Bought(Coins) During Gameplay: 3"), logs.end());
  ASSERT_NO_FATAL_FAILURE(PressOk());

  cues.clear();
  store->closeBtn->Click();
  // Comparing the whole list fixes the order and also fails on an extra cue.
  EXPECT_EQ(cues, (std::vector<SoundState>{SoundState::ButtonClicked, SoundState::BackClicked, SoundState::ResumeState}));
  EXPECT_FALSE(Shown(Router()->storeObj));
  EXPECT_EQ(world().time().timeScale(), 1);
  EXPECT_TRUE(Level()->isGamePlaying);
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::GamePlay) << "the level goes on";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StoreTest, TheToolArrowsGlideHalfAViewAndHideAtTheirEndsAndThePreviewFollowsTheList) {
  Open(GameState::Tools);
  // One frame lets the tab set its arrows and the previews before they are read.
  Frames(1);
  ShopToolsTab* tab = TheStore()->toolsObj->GetComponent<ShopToolsTab>();
  ShopHints* previews = TheStore()->toolsObj->GetComponent<ShopHints>();
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(previews, nullptr);
  engine::ScrollRect* list = tab->toolsScrollRect.Get();
  EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0);
  EXPECT_FALSE(tab->scrollRectPreviousBtn->activeSelf());
  EXPECT_TRUE(tab->scrollRectNextBtn->activeSelf());
  // The lock pick is in view at the start, after the hammer: its preview shows.
  EXPECT_TRUE(previews->lockPick->activeSelf());
  EXPECT_FALSE(previews->hammer->activeSelf());

  // A fatal failure in here only leaves the lambda, so each call is wrapped again below. The 0.4 s
  // gives the glide time to finish before the position is read.
  auto press = [&](const engine::Ref<engine::GameObject>& arrow) {
    ASSERT_NO_FATAL_FAILURE(Press(arrow->GetComponent<engine::Button>()));
    Seconds(0.4);
  };
  // Two steps forward and two back take the position through 0.5, 1, 0.5 and 0. In the middle both
  // arrows show; at 1 the next arrow hides, at 0 the previous one.
  const struct {
    bool next;
    float position;
    bool previousShown, nextShown;
  } steps[] = {{true, 0.5f, true, true}, {true, 1, true, false}, {false, 0.5f, true, true}, {false, 0, false, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.position);
    ASSERT_NO_FATAL_FAILURE(press(step.next ? tab->scrollRectNextBtn : tab->scrollRectPreviousBtn));
    EXPECT_NEAR(list->horizontalNormalizedPosition(), step.position, 1e-4);
    EXPECT_EQ(tab->scrollRectPreviousBtn->activeSelf(), step.previousShown);
    EXPECT_EQ(tab->scrollRectNextBtn->activeSelf(), step.nextShown);
  }
  // At the far end only the cake is near the view: the lock pick's preview goes.
  list->SetHorizontalNormalizedPosition(1);
  // The position was set directly, without a glide, so two frames are enough for the previews to
  // follow.
  Frames(2);
  EXPECT_FALSE(previews->lockPick->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StoreTest, SnappingToAToolBringsItToTheListsStart) {
  Open(GameState::Tools);
  ShopTools* snap = TheStore()->toolsObj->GetComponent<ShopTools>();
  ASSERT_NE(snap, nullptr);
  engine::RectTransform* content = snap->contentPanel.Get();
  // Index 5 is the sixth child, so the list needs more than five.
  ASSERT_GT(content->gameObject()->transform()->childCount(), 5);
  auto* slot = content->gameObject()->transform()->GetChild(5)->gameObject()->GetComponent<engine::RectTransform>();
  // The view's rectangle can be read once up front, because snapping moves the content and not the
  // viewport.
  const engine::UiRect view = snap->scrollRect->viewport->ScreenRect();
  ASSERT_GT(slot->screenPosition().x, view.max.x) << "out of view at first";
  snap->SnapTo(*slot);
  // The slot's position must land on the left edge of the view and at its middle height, within
  // half a unit.
  EXPECT_NEAR(slot->screenPosition().x, view.min.x, 0.5f);
  EXPECT_NEAR(slot->screenPosition().y, view.center().y, 0.5f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// One key press must be used up by the store alone. If the pause handling also took it, the pause
// screen would show or the level would stay stopped, and the last four checks cover both.
TEST_F(StoreTest, EscapeInsideALevelClosesTheStoreRatherThanPausingUnderIt) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  ASSERT_NO_FATAL_FAILURE(Press(CanvasMain::Instance->coinsBtn));
  ASSERT_TRUE(Shown(Router()->storeObj));
  auto source = std::make_unique<engine::ScriptedInputSource>();
  // The source is moved into the touch controls on the next line, so this plain pointer is kept to
  // script keys afterwards. It owns nothing.
  engine::ScriptedInputSource* keys = source.get();
  engine::TouchControls::Get(world()).SetSource(std::move(source));
  keys->Button("Escape");
  Seconds(0.2);
  EXPECT_FALSE(Shown(Router()->storeObj));
  EXPECT_FALSE(Shown(Router()->pauseObj));
  EXPECT_TRUE(Level()->isGamePlaying);
  EXPECT_EQ(world().time().timeScale(), 1);
}

}  // namespace
}  // namespace game
