#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ItemPurchase;

/// The in-level tool store opened from the inventory: a tap on an owned tool asks the inventory
/// to take it (OnToolUseState) or to give it back (OnToolUnUseState).
class InventoryStore : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<InventoryStore>& t);

  /// Raised with the tapped entry; the inventory answers and calls UseProduct back.
  static inline engine::Event<ItemPurchase&> OnToolUseState;
  static inline engine::Event<ItemPurchase&> OnToolUnUseState;

  InventoryStore() = default;
  InventoryStore(const InventoryStore& other) : Component(other), closeBtn(other.closeBtn), contentObj(other.contentObj) {}

  /// Marks each entry in use when its item kind's name is in `list`.
  void SetInUseState(const std::vector<std::string>& list);
  /// A tap on an entry: an owned tool goes into the inventory or comes out of it; a tool not
  /// owned is bought with coins when the player has enough.
  void ItemClicked(ItemPurchase& entry);
  /// The close button: the panel goes; the tutorial hears of it once.
  void Close();

  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::Transform> contentObj;

 protected:
  /// Binds the close button and every entry's tap when the store first opens.
  void Awake() override;
};

}  // namespace game
