#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Object.h"

namespace game {

class ItemPurchase;

/// The clicks of the store screen's entries: a coin entry is bought at once, a watch-video entry
/// is credited when the rewarded advertisement it asked for has been watched.
class InGameStorePurchases : public engine::Component {
 public:
  /// How a store entry is paid for.
#define GAME_PURCHASE_TYPE_VALUES(X) X(WatchVideo, 0) X(Coins, 1) X(Free, 2)
  ENGINE_NESTED_ENUM(PurchaseType, int, GAME_PURCHASE_TYPE_VALUES)

  static void Describe(engine::TypeBuilder<InGameStorePurchases>& t);

  InGameStorePurchases() = default;
  /// A copy (of a template) starts with no entry clicked.
  InGameStorePurchases(const InGameStorePurchases& other) : Component(other) {}

  /// Bound to every entry's click: the entry is the interface's selected object.
  void UserClickedOnPurchase();
  /// The same for an entry given directly.
  void Purchase(ItemPurchase& entry);

  /// The entry clicked last; a completed rewarded ad credits it, then it is cleared.
  engine::Ref<ItemPurchase> currentItemPurchase;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRewardedAdShown();
};

}  // namespace game
