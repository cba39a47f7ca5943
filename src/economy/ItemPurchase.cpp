#include "economy/ItemPurchase.h"

#include "platform/NumberText.h"
#include <string>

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
  const auto result = engine::ToChars(price, price + sizeof price, inGameStore.price);
  return std::string(price, result.ptr) + " COINS";
}

void ItemPurchase::OnEnable() { RefreshLabels(); }

void ItemPurchase::RefreshLabels() {
  const ItemType type = inGameStore.itemType;
  // Currency entries show no labels.
  if (type == ItemType::Coins || type == ItemType::Hint || type == ItemType::Energy) return;
  if (engine::Text* quantity = quantityLbl.Get())
    quantity->text = std::to_string(UserPrefs::GetDataInfo(engine::EnumName(type)));
  if (engine::Text* user = userLbl.Get()) user->text = UserLabelText();
}

}  // namespace game
