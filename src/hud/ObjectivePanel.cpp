/*
 * Fills the pre-level panel from the LevelBO of UserPrefs::player.CurrentLevel and sells or gives
 * out recommended tools. Awake connects the buttons; OnEnable fills the panel again at each
 * opening and starts TypeObjective, which hides the play button and books its return. A tool tap
 * goes to ItemClicked, which either takes coins at once or opens an advertisement and leaves the
 * item, its button and isReward for OnReward to pick up when the advertisement event arrives. Both
 * ways end in UserPrefs::UpdateData under the tool's enum name, the key that ShowRecommendedItems
 * reads to decide what is greyed.
 */
#include "hud/ObjectivePanel.h"

#include "platform/NumberText.h"
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/ItemManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "economy/ItemPurchase.h"
#include "gameplay/GameplayManager.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

const LevelBO* CurrentLevel(engine::World& world) {
  return LevelManager::Instance(world)->GetLevel(UserPrefs::player.CurrentLevel);
}

std::string PriceText(float price) {
  char text[32];
  const auto result = engine::ToChars(text, text + sizeof text, price);
  return std::string(text, result.ptr);
}

// The CanvasGroup is added when the button has none. Fading alone would leave the button
// clickable, so interactable is set beside alpha.
void SetGroup(engine::GameObject& button, float alpha, bool interactable) {
  auto* group = button.GetComponent<engine::CanvasGroup>();
  if (!group) group = button.AddComponent<engine::CanvasGroup>();
  group->alpha = alpha;
  if (auto* b = button.GetComponent<engine::Button>()) b->interactable = interactable;
}

}  // namespace

// The string EnableStartButton has to stay equal to the one given to Invoke and CancelInvoke
// below.
void ObjectivePanel::Describe(engine::TypeBuilder<ObjectivePanel>& t) {
  t.Field("backBtn", &ObjectivePanel::backBtn)
      .Field("playBtn", &ObjectivePanel::playBtn)
      .Field("objectiveLbl", &ObjectivePanel::objectiveLbl)
      .Field("itemOneBtn", &ObjectivePanel::itemOneBtn)
      .Field("itemTwoBtn", &ObjectivePanel::itemTwoBtn)
      .Field("itemThreeBtn", &ObjectivePanel::itemThreeBtn)
      .Field("itemOneImg", &ObjectivePanel::itemOneImg)
      .Field("itemTwoImg", &ObjectivePanel::itemTwoImg)
      .Field("itemThreeImg", &ObjectivePanel::itemThreeImg)
      .Field("itemOnePriceLbl", &ObjectivePanel::itemOnePriceLbl)
      .Field("itemTwoPriceLbl", &ObjectivePanel::itemTwoPriceLbl)
      .Field("itemThreePriceLbl", &ObjectivePanel::itemThreePriceLbl)
      .Field("Delay", &ObjectivePanel::Delay)
      .Field("lvlName", &ObjectivePanel::lvlName)
      .Field("lvlNo", &ObjectivePanel::lvlNo)
      .Field("lvlRenders", &ObjectivePanel::lvlRenders)
      .Field("lvlImage", &ObjectivePanel::lvlImage)
      .Operation("EnableStartButton", &ObjectivePanel::EnableStartButton);
}

void ObjectivePanel::Awake() {
  if (backBtn) backBtn->onClick.Subscribe(this, &ObjectivePanel::BackClicked);
  if (playBtn) playBtn->onClick.Subscribe(this, &ObjectivePanel::PlayClicked);
  for (engine::Button* item : {itemOneBtn.Get(), itemTwoBtn.Get(), itemThreeBtn.Get()})
    if (item) item->onClick.Subscribe(this, &ObjectivePanel::ItemClicked);
}

void ObjectivePanel::OnEnable() {
  const LevelBO* level = CurrentLevel(world());
  if (objectiveLbl && level) objectiveLbl->text = level->levelObjective;
  ShowRecommendedItems();
  StartCoroutine(TypeObjective());
  ShowLevel();
  AdsManager::OnRewardedAdShown().Subscribe(this, &ObjectivePanel::OnReward);
}

void ObjectivePanel::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &ObjectivePanel::OnReward);
  // Drops a pending return of the play button, so a timer from this opening cannot fire into the
  // next.
  CancelInvoke("EnableStartButton");
}

void ObjectivePanel::ShowRecommendedItems() {
  const LevelBO* level = CurrentLevel(world());
  // Needs at least three recommendations, which also keeps index k in range; with two or fewer the
  // buttons stay as they were.
  if (!level || level->recommendedItems.size() <= 2) return;
  const engine::Ref<engine::Button> buttons[] = {itemOneBtn, itemTwoBtn, itemThreeBtn};
  const engine::Ref<engine::Image> images[] = {itemOneImg, itemTwoImg, itemThreeImg};
  const engine::Ref<engine::Text> prices[] = {itemOnePriceLbl, itemTwoPriceLbl, itemThreePriceLbl};
  const ItemManager* items = ItemManager::Instance(world());
  for (size_t k = 0; k < 3; ++k) {
    const ItemType type = level->recommendedItems[k];
    if (const ItemsBO* item = items->GetItem(type); item && images[k]) images[k]->sprite = item->itemImage;
    engine::Button* button = buttons[k].Get();
    if (!button) continue;
    // A non-zero amount stored under the tool's name means the player has it already; the price
    // and the purchase record are left alone.
    if (UserPrefs::GetDataInfo(engine::EnumName(type)) != 0) {
      GreyOut(*button->gameObject());
      continue;
    }
    button->gameObject()->SetActive(true);
    if (auto* purchase = button->GetComponent<ItemPurchase>()) {
      // ItemClicked reads this type later, so the same button sells whatever this level
      // recommends, at the price held in the button's own record.
      purchase->inGameStore.itemType = type;
      if (prices[k]) prices[k]->text = PriceText(purchase->inGameStore.price);
    }
    // Undoes the grey left by an earlier level or purchase.
    SetGroup(*button->gameObject(), 1, true);
  }
}

void ObjectivePanel::GreyOut(engine::GameObject& button) { SetGroup(button, 0.65f, false); }

engine::Routine ObjectivePanel::TypeObjective() {
  if (playBtn) playBtn->gameObject()->SetActive(false);
  // The timer does not wait for the typing: at the default Delay of 0.02 an objective of 100
  // single-byte letters takes 101 waits, about 2 seconds, while the button is back after one.
  Invoke("EnableStartButton", 1);
  const LevelBO* level = CurrentLevel(world());
  fullText = level ? level->levelObjective : std::string();
  GameManager* manager = GameManager::Instance(world());
  // Runs up to and including the size, so the last pass shows the whole text; an empty objective
  // still gets one pass.
  for (size_t i = 0; i <= fullText.size(); ++i) {
    // Whole characters only: the text is UTF-8.
    if (i < fullText.size() && (static_cast<unsigned char>(fullText[i]) & 0xC0) == 0x80) continue;
    // For the bytes C3 A9 21 (é and !) the cuts are 0, 2 and 3; 1 is skipped as it would split the
    // é.
    currentText = fullText.substr(0, i);
    if (objectiveLbl) objectiveLbl->text = currentText;
    co_await engine::WaitForSeconds(Delay);
    manager->ChangeState(SoundState::TextTyping);
  }
}

void ObjectivePanel::EnableStartButton() {
  if (playBtn) playBtn->gameObject()->SetActive(true);
}

void ObjectivePanel::ShowLevel() {
  const LevelBO* level = CurrentLevel(world());
  const int32_t number = UserPrefs::player.CurrentLevel;
  // The tutorial shows only its name.
  if (lvlImage) lvlImage->gameObject()->SetActive(number != 0);
  if (lvlNo) lvlNo->gameObject()->SetActive(number != 0);
  if (number != 0) {
    // Pictures start at level 1, so level 3 takes index 2; past the end of the list the old
    // picture stays.
    if (lvlImage && number <= static_cast<int32_t>(lvlRenders.size()))
      lvlImage->sprite = lvlRenders[static_cast<size_t>(number - 1)];
    if (lvlNo) lvlNo->text = "LEVEL " + std::to_string(number);
  }
  if (lvlName && level) lvlName->text = level->levelName;
}

void ObjectivePanel::BackClicked() {
  GameManager::Instance(world())->ChangeState(GameState::LevelSelection, SoundState::BackClicked);
  gameObject()->SetActive(false);
}

void ObjectivePanel::PlayClicked() {
  gameObject()->SetActive(false);
  if (GameplayManager* level = GameplayManager::Live(world())) level->StartGame();
}

void ObjectivePanel::ItemClicked() {
  engine::GameObject* selected = engine::EventSystem::Get(world()).currentSelectedGameObject();
  // The click carries no sender, so the tapped tool is found through the event system's selection;
  // a selection without ItemPurchase is ignored.
  ItemPurchase* item = selected ? selected->GetComponent<ItemPurchase>() : nullptr;
  if (!item) return;
  const InGameStore& record = item->inGameStore;
  const std::string name(engine::EnumName(record.itemType));
  switch (record.purchaseType) {
    case InGameStorePurchases::PurchaseType::WatchVideo:
      // The reward comes in a later event, when the selection may have moved on, so the tool and
      // its button are kept here.
      currItem = item;
      tempSelectedObj = selected;
      isReward = true;
      AdsManager::Instance(world())->ShowRewardedInitialScreen();
      break;
    case InGameStorePurchases::PurchaseType::Coins:
      if (record.price <= static_cast<float>(UserPrefs::player.Coins)) {
        // Halves go to the even neighbour (the default rounding mode).
        UserPrefs::UpdateCoins(static_cast<int32_t>(std::lrint(record.price)), true, false);
        UserPrefs::UpdateData(name, record.quantity, false);
        GreyOut(*selected);
      } else {
        GameManager::Instance(world())->CreateDialogue(nullptr, "Error", "You don't have enough coins to purchase this item!",
                                                       {Note::ButtonType::Ok});
      }
      break;
    case InGameStorePurchases::PurchaseType::Free: break;
  }
}

void ObjectivePanel::OnReward() {
  // Ignores advertisement events that no tool button here asked for; clearing the flag first means
  // one request grants one reward.
  if (!isReward) return;
  isReward = false;
  ItemPurchase* item = currItem.Get();
  if (!item) return;
  const InGameStore& record = item->inGameStore;
  const std::string name(engine::EnumName(record.itemType));
  GameManager::Instance(world())->CreateDialogue(
      nullptr, "Congratulations", "You have successfully claimed " + std::to_string(record.quantity) + " " + name + ".",
      {Note::ButtonType::Ok});
  UserPrefs::UpdateData(name, record.quantity, false);
  AnalyticsManager::Instance(world())->CustomEvent(
      AnalyticsManager::Consts::Recommended_Item_Ad,
      {{std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}}});
  if (tempSelectedObj) GreyOut(*tempSelectedObj);
}

}  // namespace game
