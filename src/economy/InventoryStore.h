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

  /// Marks each entry in use when its item kind's name is in `list`.
  void SetInUseState(const std::vector<std::string>& list);

  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::Transform> contentObj;
};

}  // namespace game
