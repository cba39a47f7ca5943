#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class ControlPanel;
class ItemPurchase;
class PlayerController;

/// The in-level inventory: four slots showing what the player carries, one item of them in the
/// hand. Every carried item is a model under the player's inventory holder named after its kind;
/// only the held one is active. Pickups and use on targets move the item's profile count
/// (UserPrefs::UpdateData); tools equipped from the in-level store do not (the store owns them).
class InventoryController : public engine::Component {
 public:
  static constexpr int kCapacity = 4;

  static void Describe(engine::TypeBuilder<InventoryController>& t);

  ~InventoryController() override;

  /// A picked-up item enters a slot and the hand; a fifth kind drops the held one into the world.
  void AddItem(engine::GameObject* item);
  /// The item leaves its slot (its profile count drops by one) and the slots close up.
  void RemoveItem(engine::GameObject* item);
  /// Makes a slot's item the held one, after the swap delay.
  void SelectItem(int slotNumber);
  void SwapObject();
  int GetInventoryCount() const { return static_cast<int>(assignedItem.size()); }
  bool isContainInAssignedItem(const std::string& ItemName) const;
  /// A carried model back into the world: no parent, colliders on, a rigid body, no rotation.
  void AddComponentsToObject(engine::GameObject* tempObj);
  /// The model of every assigned name under the current player (after a revive).
  void GetAssignedTools();
  /// Looks up the player; no swap pending (previousItem, selectedItem -1).
  void AssignReferences();
  void ShowShopPanel();
  void ShowStatusPanel();
  /// Closes up the names in slot order and redraws the slots; with `isSelectItem` the last slot
  /// comes to the hand unless its item is held already.
  void RearrangeItemInInventory(bool isSelectItem);
  /// A tap on a slot button (named after its index).
  void OnSlotClicked(engine::GameObject& button);

  /// The held model's name; empty when the hand is empty.
  std::string HeldName() const;
  /// The slot index of a name, or -1.
  int SlotOf(std::string_view name) const;
  /// The player's inventory holder, or null.
  engine::Transform* Holder();
  /// The model named `name` under the holder (active or not), other than `except`; or null.
  engine::GameObject* ModelNamed(std::string_view name, const engine::GameObject* except = nullptr);
  /// The picture a slot shows; empty for a slot without a button or picture.
  std::string SlotPicture(int slot) const;

  std::vector<engine::Ref<engine::GameObject>> inventoryButtons;
  engine::Ref<engine::GameObject> shopButton;
  engine::Ref<engine::GameObject> statusBarButton;
  engine::Ref<engine::GameObject> statusPanel;
  /// The picture (sprite name) of an empty slot.
  std::string emptyInventorySlot;
  engine::Ref<engine::GameObject> objectInHand;
  int previousItem = -1;
  int selectedItem = -1;
  bool emptySlot = false;
  engine::Ref<PlayerController> playerController;
  std::vector<std::string> assignedItem;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Button subscriptions of one component; a copy (a template instance) starts with none.
  struct ButtonSubscriptions {
    ButtonSubscriptions() = default;
    ButtonSubscriptions(const ButtonSubscriptions&) {}
    ButtonSubscriptions& operator=(const ButtonSubscriptions&) { return *this; }
    std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> list;
  };

  engine::Routine SwapDelay();
  void EquipTool(ItemPurchase& entry);
  void UnequipTool(ItemPurchase& entry);
  /// The name leaves its slot, its profile count drops by one, the slots close up.
  void RemoveName(const std::string& name);
  /// Takes `item` as the model of its kind: under the holder, named `kind`, in its hand pose.
  void AdoptModel(engine::GameObject& item, const std::string& kind);
  /// A new, inactive model of a kind from the catalogue under the holder, colliders off; null
  /// without a holder or a template.
  engine::GameObject* CreateModel(const std::string& kind);
  void ShowPicture(int slot, const std::string& name);
  void SetPlayerHolding(bool held);
  void FireTrigger(std::string_view trigger);
  /// The player, looked up again when the one known is gone or going.
  PlayerController* Player();
  ControlPanel* Controls() const;
  engine::Image* SlotImage(int slot) const;
  void Listen(engine::GameObject* buttonObject, std::function<void()> handler);

  ButtonSubscriptions buttons_;
};

}  // namespace game
