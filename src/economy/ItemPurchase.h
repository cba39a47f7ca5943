#pragma once
#include <string>

#include "economy/InGameStore.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Text;
}

namespace game {

/// A store entry button: the record of what it gives, and its labels (the owned count and the
/// action word or price), rebuilt whenever the profile announces a change of its item. While
/// enabled, a coin, hint or energy entry also sounds its cue at every such announcement.
class ItemPurchase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ItemPurchase>& t);

  /// The inventory took (true) or dropped (false) this entry's tool.
  void UseProduct(bool isUsed);
  /// "SELECTED" / "SELECT" for an owned tool, else the price ("150 COINS").
  std::string UserLabelText() const;

  InGameStore inGameStore;
  engine::Ref<engine::Text> quantityLbl;
  engine::Ref<engine::Text> userLbl;
  bool isUse = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshLabels();
  void OnToolStateChange(ItemType changed);
};

}  // namespace game
