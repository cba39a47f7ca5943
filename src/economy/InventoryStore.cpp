/*
 * Turns taps on the store's entries into coin purchases or into requests to take or give back a
 * tool. Awake wires the entries' buttons to ItemClicked, which looks up the owned count in
 * UserPrefs and then buys or raises one of the two static events. ItemClicked leaves isUse as it
 * was; that flag changes through SetInUseState here or ItemPurchase::UseProduct. Close hides the
 * panel and may pass the news on to the tutorial script of the current level.
 */
#include "economy/InventoryStore.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "economy/InGameStore.h"
#include "economy/ItemPurchase.h"
#include "gameplay/GameplayManager.h"
#include "missions/ILevelScript.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Button.h"

namespace game {

namespace {

void BuyWithCoins(GameManager& game, const ItemPurchase& entry, const std::string& name) {
  // The price may equal the balance: 150 coins buy an entry priced 150, while 149 bring up the
  // dialogue and leave the profile unchanged.
  if (entry.inGameStore.price > static_cast<float>(UserPrefs::player.Coins)) {
    game.CreateDialogue(nullptr, "Error", "You don't have enough coins to purchase this item!", {Note::ButtonType::Ok});
    return;
  }
  UserPrefs::UpdateCoins(RoundedPrice(entry.inGameStore.price), true, false);
  UserPrefs::UpdateData(name, entry.inGameStore.quantity, false);
}

}  // namespace

void InventoryStore::Describe(engine::TypeBuilder<InventoryStore>& t) {
  t.Field("closeBtn", &InventoryStore::closeBtn).Field("contentObj", &InventoryStore::contentObj);
}

// Writes the flag both ways: with only "Hammer" in the list, a hammer entry becomes true and the
// others false. The label text is not rebuilt here.
void InventoryStore::SetInUseState(const std::vector<std::string>& list) {
  engine::Transform* content = contentObj.Get();
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i) {
    ItemPurchase* entry = content->GetChild(i)->gameObject()->GetComponent<ItemPurchase>();
    if (!entry) continue;
    const std::string_view name = engine::EnumName(entry->inGameStore.itemType);
    entry->isUse = std::find(list.begin(), list.end(), name) != list.end();
  }
}

void InventoryStore::Awake() {
  if (closeBtn)
    if (auto* button = closeBtn->GetComponent<engine::Button>()) button->onClick.Subscribe(this, &InventoryStore::Close);
  engine::Transform* content = contentObj.Get();
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i) {
    engine::GameObject* entry = content->GetChild(i)->gameObject();
    auto* purchase = entry->GetComponent<ItemPurchase>();
    auto* button = entry->GetComponent<engine::Button>();
    if (!purchase || !button) continue;
    engine::Ref<ItemPurchase> target = purchase;
    // The Ref is resolved at each tap, and an empty one makes the tap do nothing.
    button->onClick.Subscribe([this, target] {
      if (ItemPurchase* p = target.Get()) ItemClicked(*p);
    });
  }
}

void InventoryStore::ItemClicked(ItemPurchase& entry) {
  GameManager* game = GameManager::Instance(world());
  const std::string name(engine::EnumName(entry.inGameStore.itemType));
  // A purchase ends the tap, so it takes another one to put the bought tool to use.
  if (UserPrefs::GetDataInfo(name) <= 0) {
    // A tool not owned is only sold for coins here; an entry of another kind does nothing.
    if (entry.inGameStore.purchaseType == InGameStorePurchases::PurchaseType::Coins) BuyWithCoins(*game, entry, name);
  } else if (entry.isUse) {
    OnToolUnUseState.Raise(entry);
  } else {
    OnToolUseState.Raise(entry);
  }
  game->ChangeState(SoundState::ButtonClicked);
}

void InventoryStore::Close() {
  GameManager::Instance(world())->ChangeState(SoundState::BackClicked);
  gameObject()->SetActive(false);
  GameplayManager* level = GameplayManager::Live(world());
  if (!level || !level->currentLevelObject) return;
  for (ILevelScript* script : level->currentLevelObject->GetComponents<ILevelScript>()) {
    if (script->LevelScriptName() != "TurorialLevel") continue;
    // A null pointer or a flag that is already true skips the step. The flag is only read here, so
    // something else has to set it for the step to run once.
    const bool* closed = script->Flag("isInventoryClose");
    auto* component = dynamic_cast<engine::Component*>(script);
    if (closed && !*closed && component)
      if (const engine::OperationInfo* step = component->type().FindOperation("InventoryClose")) step->call(*component);
  }
}

}  // namespace game
