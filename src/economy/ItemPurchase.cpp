/*
 * Keeps a store entry's labels in step with the owned counts in UserPrefs. While enabled, the
 * entry listens to OnToolStateChange and rebuilds its labels when its own item changes; UseProduct
 * rebuilds them after a change of selection. Currency entries take the same path but end up with a
 * sound instead of text.
 */
#include "economy/ItemPurchase.h"

#include "platform/NumberText.h"
#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "platform/Enum.h"
#include "platform/ui/Text.h"

namespace game {

void ItemPurchase::Describe(engine::TypeBuilder<ItemPurchase>& t) {
  t.Field("inGameStore", &ItemPurchase::inGameStore)
      .Field("quantityLbl", &ItemPurchase::quantityLbl)
      .Field("userLbl", &ItemPurchase::userLbl)
      .Field("isUse", &ItemPurchase::isUse);
}

void ItemPurchase::UseProduct(bool isUsed) {
  isUse = isUsed;
  RefreshLabels();
}

std::string ItemPurchase::UserLabelText() const {
  const int32_t count = UserPrefs::GetDataInfo(engine::EnumName(inGameStore.itemType));
  if (count != 0) return isUse ? "SELECTED" : "SELECT";
  char price[32];
  // The returned end pointer gives the length, so the buffer needs no terminator: a price of 150
  // gives "150 COINS".
  const auto result = engine::ToChars(price, price + sizeof price, inGameStore.price);
  return std::string(price, result.ptr) + " COINS";
}

// Changes announced while the entry was disabled were missed, so the labels are rebuilt on every
// enable.
void ItemPurchase::OnEnable() {
  UserPrefs::OnToolStateChange.Subscribe(this, &ItemPurchase::OnToolStateChange);
  RefreshLabels();
}

void ItemPurchase::OnDisable() { UserPrefs::OnToolStateChange.Unsubscribe(this, &ItemPurchase::OnToolStateChange); }

void ItemPurchase::OnToolStateChange(ItemType changed) {
  if (changed == inGameStore.itemType) RefreshLabels();
  // Every currency entry on show answers every change with its own cue, whatever changed.
  GameManager* game = GameManager::Instance(world());
  // A changed hammer, for example, makes an enabled coin entry play CoinUsed, while a tool entry
  // stays silent.
  switch (inGameStore.itemType) {
    case ItemType::Hint: game->ChangeState(SoundState::HintUsed); break;
    case ItemType::Energy: game->ChangeState(SoundState::EnergyRefill); break;
    case ItemType::Coins: game->ChangeState(SoundState::CoinUsed); break;
    default: break;
  }
}

void ItemPurchase::RefreshLabels() {
  const ItemType type = inGameStore.itemType;
  // Currency entries show no labels.
  if (type == ItemType::Coins || type == ItemType::Hint || type == ItemType::Energy) return;
  if (engine::Text* quantity = quantityLbl.Get())
    quantity->text = std::to_string(UserPrefs::GetDataInfo(engine::EnumName(type)));
  if (engine::Text* user = userLbl.Get()) user->text = UserLabelText();
}

}  // namespace game
