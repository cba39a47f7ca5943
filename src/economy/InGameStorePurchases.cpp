/*
 * Sells store entries for coins or for a watched ad. A click leads through the selected object to
 * its ItemPurchase and on to Purchase, which settles a coin price at once but for an ad only opens
 * the ad screen. The entry is kept in currentItemPurchase in between, so that OnRewardedAdShown
 * knows what to hand out. Both ways credit the item, show a dialogue and report the purchase, with
 * different events inside and outside a level.
 */
#include "economy/InGameStorePurchases.h"

#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "economy/ItemPurchase.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

bool InLevel(engine::World& world) {
  return GameManager::Instance(world)->GetCurrentGameState() == GameState::GamePlay;
}

/// The three parameters of a purchase event, the level only inside one.
std::vector<engine::AnalyticsParameter> PurchaseParameters(const std::string& item, int32_t quantity, bool inLevel) {
  // The order is item name, level if there is one, then quantity; outside a level the list has two
  // entries.
  std::vector<engine::AnalyticsParameter> parameters{{std::string(AnalyticsManager::ParameterItemName), item}};
  if (inLevel)
    parameters.push_back({std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}});
  parameters.push_back({std::string(AnalyticsManager::ParameterQuantity), int64_t{quantity}});
  return parameters;
}

}  // namespace

void InGameStorePurchases::Describe(engine::TypeBuilder<InGameStorePurchases>& t) {
  t.Operation("UserClickedOnPurchase", &InGameStorePurchases::UserClickedOnPurchase);
}

void InGameStorePurchases::OnEnable() {
  AdsManager::OnRewardedAdShown().Subscribe(this, &InGameStorePurchases::OnRewardedAdShown);
}

// Ends the subscription made in OnEnable, so a disabled store hands out nothing for an ad.
void InGameStorePurchases::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &InGameStorePurchases::OnRewardedAdShown);
}

// The operation takes no argument, so the entry is found through the event system's selected
// object. Nothing selected, or an object without an ItemPurchase, means no purchase.
void InGameStorePurchases::UserClickedOnPurchase() {
  engine::GameObject* selected = engine::EventSystem::Get(world()).currentSelectedGameObject();
  if (!selected) return;
  if (ItemPurchase* entry = selected->GetComponent<ItemPurchase>()) Purchase(*entry);
}

void InGameStorePurchases::Purchase(ItemPurchase& entry) {
  // Stored before the switch because the ad branch returns straight away and the reward event
  // carries no entry.
  currentItemPurchase = &entry;
  const InGameStore& record = entry.inGameStore;
  GameManager* game = GameManager::Instance(world());
  switch (record.purchaseType) {
    case PurchaseType::WatchVideo: AdsManager::Instance(world())->ShowRewardedInitialScreen(); return;
    case PurchaseType::Free: return;
    case PurchaseType::Coins: break;
  }
  // The unrounded price is compared with the balance: 3.5 is refused with 3 coins, and with 4 it
  // passes and costs RoundedPrice(3.5) = 4. A price of 2.5 needs 3 coins although it costs 2.
  if (record.price > static_cast<float>(UserPrefs::player.Coins)) {
    game->CreateDialogue(nullptr, "Error", "You don't have enough coins to purchase this item!", {Note::ButtonType::Ok});
    return;
  }
  const std::string item(engine::EnumName(record.itemType));
  // The coins are taken only after the balance check above, and before the item is credited.
  UserPrefs::UpdateCoins(RoundedPrice(record.price), true, false);
  UserPrefs::UpdateData(item, record.quantity, false);
  game->CreateDialogue(nullptr, "Congratulations",
                       "You have successfully purchased " + std::to_string(record.quantity) + " " + item + ".",
                       {Note::ButtonType::Ok});
  game->ChangeState(SoundState::Toolsbought);
  const bool inLevel = InLevel(world());
  if (inLevel) {
    AdsManager::Instance(world())->EventLogs(item + " Bought(Coins) During Gameplay: " +
                                             std::to_string(UserPrefs::player.CurrentLevel));
    AnalyticsManager::Instance(world())->CustomEvent(AnalyticsManager::Consts::Item_Purchased_Gameplay,
                                                     PurchaseParameters(item, record.quantity, true));
  } else {
    AnalyticsManager::Instance(world())->CustomEvent(AnalyticsManager::Consts::Item_Purchased,
                                                     PurchaseParameters(item, record.quantity, false));
  }
}

void InGameStorePurchases::OnRewardedAdShown() {
  ItemPurchase* entry = currentItemPurchase.Get();
  if (!entry) return;  // the reward belongs to another screen
  // A copy, unlike the reference in Purchase, so the calls below work with fixed values whatever
  // happens to the entry.
  const InGameStore record = entry->inGameStore;
  const std::string item(engine::EnumName(record.itemType));
  UserPrefs::UpdateData(item, record.quantity, false);
  GameManager::Instance(world())->CreateDialogue(
      nullptr, "Congratulations", "You have successfully claimed " + std::to_string(record.quantity) + " " + item + ".",
      {Note::ButtonType::Ok});
  AdsManager* ads = AdsManager::Instance(world());
  AnalyticsManager* analytics = AnalyticsManager::Instance(world());
  // The level is read when the reward arrives, not when the ad was started.
  if (InLevel(world())) {
    ads->EventLogs(item + " Bought(Ad) During Gameplay: " + std::to_string(UserPrefs::player.CurrentLevel));
    analytics->CustomEvent(AnalyticsManager::Consts::Gameplay_Item_Ad, PurchaseParameters(item, record.quantity, true));
  } else {
    ads->EventLogs(item + " Bought(Ad) from Main Menu");
    analytics->CustomEvent(AnalyticsManager::Consts::MainMenu_Item_Ad, PurchaseParameters(item, record.quantity, false));
  }
  // Forgets the entry once it is paid, so a later ad for another screen does not hand it out
  // again.
  currentItemPurchase = nullptr;
}

}  // namespace game
