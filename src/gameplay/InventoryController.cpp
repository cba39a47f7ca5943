/*
 * Keeps the player's carried items as an ordered list of kind names, with a picture per slot
 * button and one model per kind under the player's holder. Pickups, drops and the store's tool
 * events change the list and its pictures first, then select a slot if one is left. SelectItem
 * records the old and new slot, and the SwapDelay coroutine exchanges the models after a pause and
 * puts the new one in objectInHand. List and models are linked by name alone, so a model must be
 * renamed to its kind before it can be found.
 */
#include "gameplay/InventoryController.h"

#include <algorithm>
#include <charconv>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/ItemsBO.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayTunables.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/PlayerController.h"
#include "hud/MenuManager.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {
namespace {


/// The hand pose a carried item's offsets give; a zero offset is a pose like any other.
void PoseInHand(engine::GameObject& model) {
  const InteractableObjects* pose = model.GetComponent<InteractableObjects>();
  if (!pose) return;
  model.transform()->SetLocalPosition(pose->positionOffset);
  model.transform()->SetLocalEulerAngles(pose->rotationOffset);
}

void SetCollidersEnabled(engine::GameObject& object, bool enabled) {
  for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(/*includeInactive=*/true))
    collider->SetEnabled(enabled);
}

}  // namespace

void InventoryController::Describe(engine::TypeBuilder<InventoryController>& t) {
  t.Field("inventoryButtons", &InventoryController::inventoryButtons)
      .Field("shopButton", &InventoryController::shopButton)
      .Field("statusBarButton", &InventoryController::statusBarButton)
      .Field("statusPanel", &InventoryController::statusPanel)
      .Field("emptyInventorySlot", &InventoryController::emptyInventorySlot)
      .Field("objectInHand", &InventoryController::objectInHand)
      .Field("previousItem", &InventoryController::previousItem)
      .Field("selectedItem", &InventoryController::selectedItem)
      .Field("emptySlot", &InventoryController::emptySlot)
      .Field("playerController", &InventoryController::playerController)
      .Field("assignedItem", &InventoryController::assignedItem);
  t.Operation("SwapObject", &InventoryController::SwapObject)
      .Operation("GetAssignedTools", &InventoryController::GetAssignedTools)
      .Operation("AssignReferences", &InventoryController::AssignReferences)
      .Operation("ShowShopPanel", &InventoryController::ShowShopPanel)
      .Operation("ShowStatusPanel", &InventoryController::ShowStatusPanel);
}

InventoryController::~InventoryController() {
  // The store's events are process-wide: nothing may call into a freed inventory.
  InventoryStore::OnToolUseState.UnsubscribeAll(this);
  InventoryStore::OnToolUnUseState.UnsubscribeAll(this);
  for (auto& [button, handle] : buttons_.list)
    if (engine::Button* b = button.Get()) b->onClick.Unsubscribe(handle);
}

void InventoryController::Start() {
  for (size_t i = 0; i < inventoryButtons.size(); ++i) {
    engine::GameObject* button = inventoryButtons[i].Get();
    if (!button) continue;
    // The name carries the slot number: the third button becomes "2", which OnSlotClicked parses
    // back into index 2.
    button->SetName(std::to_string(i));
    // The handler keeps a reference and resolves it at the click, so a button destroyed meanwhile
    // is ignored.
    engine::Ref<engine::GameObject> clicked = button;
    Listen(button, [this, clicked] {
      if (engine::GameObject* b = clicked.Get()) OnSlotClicked(*b);
    });
  }
  Listen(shopButton.Get(), [this] { ShowShopPanel(); });
  Listen(statusBarButton.Get(), [this] { ShowStatusPanel(); });
  AssignReferences();
}

void InventoryController::Listen(engine::GameObject* buttonObject, std::function<void()> handler) {
  if (!buttonObject) return;
  engine::Button* button = buttonObject->GetComponent<engine::Button>();
  if (!button) return;
  buttons_.list.emplace_back(button, button->onClick.Subscribe(std::move(handler)));
}

void InventoryController::OnEnable() {
  InventoryStore::OnToolUseState.Subscribe(this, &InventoryController::EquipTool);
  InventoryStore::OnToolUnUseState.Subscribe(this, &InventoryController::UnequipTool);
}

void InventoryController::OnDisable() {
  InventoryStore::OnToolUseState.Unsubscribe(this, &InventoryController::EquipTool);
  InventoryStore::OnToolUnUseState.Unsubscribe(this, &InventoryController::UnequipTool);
}

// --- Slots and the hand ------------------------------------------------------------------

void InventoryController::OnSlotClicked(engine::GameObject& button) {
  const std::string& name = button.name();
  int slot = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
  // The whole name must be a number: "2" passes, while "2x" stops short of the end and an empty
  // name gives an error.
  if (error != std::errc() || end != name.data() + name.size()) return;
  if (slot < 0 || slot >= GetInventoryCount()) return;
  if (HeldName() == assignedItem[slot]) {
    // The held item's own slot: empty the hand.
    if (engine::GameObject* held = objectInHand.Get()) held->SetActive(false);
    // The kind stays in assignedItem, so another click on the slot takes the item out again.
    objectInHand = nullptr;
    SetPlayerHolding(false);
    FireTrigger("Item_Cancel");
    return;
  }
  SelectItem(slot);
}

void InventoryController::SelectItem(int slotNumber) {
  selectedItem = slotNumber;
  const int held = SlotOf(HeldName());
  // With slot 1 in hand, choosing slot 3 gives previous 1 and selected 3. Choosing the held slot
  // gives previous -1, as an empty hand does, so SwapObject still goes on and SwapDelay has
  // nothing to hide.
  previousItem = held == slotNumber ? -1 : held;
  const std::string picture = SlotPicture(slotNumber);
  // The picture decides whether the slot counts as empty; a missing slot image reads as an empty
  // string and blocks the model swap too.
  emptySlot = picture.empty() || picture == emptyInventorySlot;
  SwapObject();
}

void InventoryController::SwapObject() {
  if (previousItem == selectedItem) return;
  if (!objectInHand) FireTrigger("SingleItem_Pickup");
  StartCoroutine(SwapDelay());
}

engine::Routine InventoryController::SwapDelay() {
  // If slots 1 and 2 are chosen within one delay while slot 0 is held, two routines run, but both
  // read previous 0 and selected 2, so neither shows the model of slot 1.
  co_await engine::WaitForSeconds(GameplayTunables::Get().inventory.swapDelaySeconds);
  // The slots may have moved meanwhile: the indexes are read now.
  if (!emptySlot) {
    engine::Log::Debug("inventory", "previous item: ", previousItem, " | selected item: ", selectedItem);
    // The list can shrink during the wait, so both indexes are checked against the present count;
    // -1 means no slot.
    const int count = GetInventoryCount();
    if (previousItem >= 0 && previousItem < count)
      if (engine::GameObject* previous = ModelNamed(assignedItem[previousItem])) previous->SetActive(false);
    if (selectedItem >= 0 && selectedItem < count)
      if (engine::GameObject* selected = ModelNamed(assignedItem[selectedItem])) {
        selected->SetActive(true);
        objectInHand = selected;
        SetPlayerHolding(true);
      }
  }
  if (engine::GameObject* held = objectInHand.Get())
    if (ControlPanel* controls = Controls()) controls->CheckItemInInventory(held->name());
}

std::string InventoryController::HeldName() const {
  const engine::GameObject* held = objectInHand.Get();
  return held ? held->name() : std::string();
}

int InventoryController::SlotOf(std::string_view name) const {
  if (name.empty()) return -1;
  const auto it = std::find(assignedItem.begin(), assignedItem.end(), name);
  return it == assignedItem.end() ? -1 : static_cast<int>(it - assignedItem.begin());
}

bool InventoryController::isContainInAssignedItem(const std::string& ItemName) const {
  return SlotOf(ItemName) >= 0;
}

// --- Adding and removing -------------------------------------------------------------------

void InventoryController::AddItem(engine::GameObject* item) {
  // A kind already carried gets no new slot: it is counted in UserPrefs and selected if not in
  // hand. A full inventory first gives up one item; then, as with free room, the kind is appended
  // and selected.
  if (!item) return;
  // A scene copy of a kind ("BearTrap2") is carried, counted and shown as its kind.
  const auto itemKind = ItemManager::KindOf(item->name());
  const std::string name = itemKind ? std::string(engine::EnumName(*itemKind)) : item->name();
  if (isContainInAssignedItem(name)) {
    UserPrefs::UpdateData(name, 1, false);
    // One model per kind: a second object of a carried kind goes, the carried model stays.
    if (ModelNamed(name, item)) {
      engine::Log::Debug("inventory", "destroy");
      // The hand must let go before the object is destroyed, or HeldName could still match below
      // and the carried model would not be selected.
      if (objectInHand == item) objectInHand = nullptr;
      world().Destroy(item);
    } else {
      AdoptModel(*item, name);
    }
    if (HeldName() != name) SelectItem(SlotOf(name));
    return;
  }
  if (GetInventoryCount() >= kCapacity) {
    // Full: the held item (or the last slot's) makes room and falls into the world.
    PlayerController* player = Player();
    engine::GameObject* victim = nullptr;
    // The held item goes only if the player's holding flag is set, it is not the incoming object
    // and it has a slot; otherwise the last slot's item goes.
    if (player && player->objectInHand && objectInHand != item && isContainInAssignedItem(HeldName()))
      victim = objectInHand.Get();
    if (!victim) victim = ModelNamed(assignedItem.back(), item);
    const std::string victimName = victim ? victim->name() : assignedItem.back();
    // The slot is freed before the append below, and the victim leaves the holder only afterwards,
    // in AddComponentsToObject.
    RemoveName(victimName);
    if (victim) {
      if (objectInHand == victim) objectInHand = nullptr;
      AddComponentsToObject(victim);
    }
  }
  UserPrefs::UpdateData(name, 1, false);
  const std::string& kind = name;
  assignedItem.push_back(kind);
  // SelectItem reads this picture to tell a filled slot from an empty one, so it must be set
  // first.
  ShowPicture(GetInventoryCount() - 1, kind);
  // A model of this kind may already hang under the holder without a slot; it is then reused and
  // the picked-up object goes, which keeps one model per kind.
  if (engine::GameObject* existing = ModelNamed(kind, item)) {
    engine::Log::Debug("inventory", "destroy");
    if (objectInHand == item) objectInHand = nullptr;
    world().Destroy(item);
    AdoptModel(*existing, kind);
  } else {
    AdoptModel(*item, kind);
  }
  // RemoveName clears the flag when room was made, so it is set again without waiting for the
  // swap.
  SetPlayerHolding(true);
  SelectItem(GetInventoryCount() - 1);
}

void InventoryController::RemoveItem(engine::GameObject* item) {
  if (!item) {
    SetPlayerHolding(false);
    return;
  }
  RemoveName(item->name());
}

void InventoryController::RemoveName(const std::string& name) {
  // The flag falls even when the name has no slot; SwapDelay raises it again once the next item is
  // shown.
  SetPlayerHolding(false);
  const int slot = SlotOf(name);
  if (slot < 0) return;
  UserPrefs::UpdateData(name, 1, true);
  assignedItem.erase(assignedItem.begin() + slot);
  RearrangeItemInInventory(true);
}

void InventoryController::RearrangeItemInInventory(bool isSelectItem) {
  std::erase_if(assignedItem, [](const std::string& name) { return name.empty(); });
  // Every slot is redrawn, because a removal shifts later items down: A, B, C without B leaves A,
  // C, so slot 1 now shows C and slot 2 the empty picture.
  for (int slot = 0; slot < kCapacity; ++slot)
    ShowPicture(slot, slot < GetInventoryCount() ? assignedItem[slot] : std::string());
  if (assignedItem.empty()) {
    FireTrigger("Item_Cancel");
    return;
  }
  if (isSelectItem && HeldName() != assignedItem.back()) SelectItem(GetInventoryCount() - 1);
}

void InventoryController::AddComponentsToObject(engine::GameObject* tempObj) {
  if (!tempObj) return;
  engine::Transform* t = tempObj->transform();
  // The object keeps its place in the world, so it falls from where it hung under the holder.
  t->SetParent(nullptr, /*worldPositionStays=*/true);
  t->SetRotation(engine::Quat(1, 0, 0, 0));
  // A model waiting in its slot is inactive; in the world it must be seen and picked up again.
  tempObj->SetActive(true);
  // CreateModel turns colliders off and removes rigidbodies, so a dropped model needs both again.
  SetCollidersEnabled(*tempObj, true);
  if (!tempObj->GetComponent<engine::Rigidbody>()) {
    // Carried items are small and thin: swept contacts keep a dropped one from passing a floor.
    tempObj->AddComponent<engine::Rigidbody>()->SetContinuousCollisionDetection(true);
  }
}

// --- Tools from the in-level store ---------------------------------------------------------

void InventoryController::EquipTool(ItemPurchase& entry) {
  // Checked before UseProduct, so with no room the entry is left as it was, even for a kind
  // already carried.
  if (GetInventoryCount() > kCapacity - 1) return;
  const ItemType type = entry.inGameStore.itemType;
  if (type == ItemType::None) return;
  const std::string kind(engine::EnumName(type));
  entry.UseProduct(true);
  if (isContainInAssignedItem(kind)) {
    SelectItem(SlotOf(kind));
    return;
  }
  assignedItem.push_back(kind);
  ShowPicture(GetInventoryCount() - 1, kind);
  // The new model is inactive until SwapDelay shows it. If none can be made, the kind still keeps
  // its slot and GetAssignedTools tries again.
  if (!ModelNamed(kind)) CreateModel(kind);
  SelectItem(GetInventoryCount() - 1);
}

void InventoryController::UnequipTool(ItemPurchase& entry) {
  entry.UseProduct(false);
  const std::string kind(engine::EnumName(entry.inGameStore.itemType));
  const int slot = SlotOf(kind);
  if (slot < 0) return;
  // Unlike RemoveName, this leaves the stored count in UserPrefs alone.
  assignedItem.erase(assignedItem.begin() + slot);
  engine::GameObject* model = ModelNamed(kind);
  if (model && objectInHand == model) {
    // The hand gives the tool back: nothing is held until the next slot comes up.
    objectInHand = nullptr;
    SetPlayerHolding(false);
  }
  RearrangeItemInInventory(true);
  if (model) world().Destroy(model);
}

void InventoryController::GetAssignedTools() {
  // The models went with the old player; the new one gets fresh ones.
  objectInHand = nullptr;
  // Created models are inactive, so the hand stays empty until a slot is selected.
  for (const std::string& name : assignedItem)
    if (!ModelNamed(name)) CreateModel(name);
}

// --- Models under the player's holder ------------------------------------------------------

engine::Transform* InventoryController::Holder() {
  PlayerController* player = Player();
  return player ? player->inventoryTransform.Get() : nullptr;
}

engine::GameObject* InventoryController::ModelNamed(std::string_view name, const engine::GameObject* except) {
  engine::Transform* holder = Holder();
  if (!holder || name.empty()) return nullptr;
  // Only direct children are searched. Objects marked for destruction are passed over, since they
  // can still hang here under the same name; except lets AddItem look for a model other than the
  // incoming one.
  for (int i = 0; i < holder->childCount(); ++i) {
    engine::GameObject* child = holder->GetChild(i)->gameObject();
    if (child != except && !child->isBeingDestroyed() && child->name() == name) return child;
  }
  return nullptr;
}

void InventoryController::AdoptModel(engine::GameObject& item, const std::string& kind) {
  item.SetName(kind);
  if (engine::Transform* holder = Holder()) item.transform()->SetParent(holder, /*worldPositionStays=*/true);
  // The offsets are local to the holder, so the pose is set after the new parent.
  PoseInHand(item);
}

engine::GameObject* InventoryController::CreateModel(const std::string& kind) {
  engine::Transform* holder = Holder();
  if (!holder) return nullptr;
  const ItemsBO* entry = ItemManager::Instance(world())->GetItem(kind);
  if (!entry) return nullptr;
  engine::GameObject* model = entry->itemPrefab.Instantiate(world(), holder);
  if (!model) {
    engine::Log::Warning("inventory", "no model for ", kind, ": template '", entry->itemPrefab.name, "' not found");
    return nullptr;
  }
  model->SetName(kind);
  model->transform()->SetLocalPosition(engine::Vec3(0));
  model->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  PoseInHand(*model);
  // In hand the model must follow the holder, so it neither collides nor is moved by physics.
  SetCollidersEnabled(*model, false);
  for (engine::Rigidbody* body : model->GetComponentsInChildren<engine::Rigidbody>(/*includeInactive=*/true))
    world().Destroy(body);
  model->SetActive(false);
  return model;
}

// --- Slot pictures ---------------------------------------------------------------------------

engine::Image* InventoryController::SlotImage(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(inventoryButtons.size())) return nullptr;
  const engine::GameObject* button = inventoryButtons[slot].Get();
  if (!button || button->transform()->childCount() == 0) return nullptr;
  return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

std::string InventoryController::SlotPicture(int slot) const {
  const engine::Image* image = SlotImage(slot);
  return image ? image->sprite : std::string();
}

void InventoryController::ShowPicture(int slot, const std::string& name) {
  engine::Image* image = SlotImage(slot);
  if (!image) return;
  const ItemsBO* entry = name.empty() ? nullptr : ItemManager::Instance(world())->GetItem(name);
  // An unknown kind, or one without an image, shows the empty picture, and SelectItem then treats
  // that slot as empty.
  image->sprite = entry && !entry->itemImage.empty() ? entry->itemImage : emptyInventorySlot;
}

// --- References, panels ----------------------------------------------------------------------

void InventoryController::AssignReferences() {
  playerController = nullptr;
  // The live level's player comes first; the search through the world is the fallback and takes
  // the first candidate not being destroyed.
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (engine::GameObject* player = level->playerCharacter.Get())
      if (!player->isBeingDestroyed()) playerController = player->GetComponent<PlayerController>();
  if (!playerController) {
    for (PlayerController* candidate : world().FindObjectsOfType<PlayerController>())
      if (!candidate->gameObject()->isBeingDestroyed()) {
        playerController = candidate;
        break;
      }
  }
  previousItem = -1;
  selectedItem = -1;
}

PlayerController* InventoryController::Player() {
  PlayerController* player = playerController.Get();
  if (player && !player->gameObject()->isBeingDestroyed()) return player;
  // AssignReferences resets both indexes, yet this method also runs between a selection and its
  // delayed swap. Without the copies, previous 0 and selected 2 would become -1 and -1, and the
  // swap would show nothing.
  const int previous = previousItem, selected = selectedItem;
  AssignReferences();
  previousItem = previous;
  selectedItem = selected;
  return playerController.Get();
}

ControlPanel* InventoryController::Controls() const {
  // An inventory placed under a ControlPanel uses that one; otherwise the level's UI object
  // supplies it.
  if (ControlPanel* controls = GetComponentInParent<ControlPanel>()) return controls;
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (engine::GameObject* ui = level->uiManager.Get()) return ui->GetComponent<ControlPanel>();
  return nullptr;
}

void InventoryController::SetPlayerHolding(bool held) {
  if (PlayerController* player = Player()) player->objectInHand = held;
}

void InventoryController::FireTrigger(std::string_view trigger) {
  if (PlayerController* player = Player())
    if (engine::Animator* animator = player->playerAnimator.Get()) animator->SetTrigger(trigger);
}

void InventoryController::ShowShopPanel() {
  // The screen router marks the store's entries by what the slots hold and shows the store.
  MenuManager::Instance(world())->InGameInventoryScreen(assignedItem);
  GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
}

void InventoryController::ShowStatusPanel() {
  if (engine::GameObject* panel = statusPanel.Get()) panel->SetActive(true);
  GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
}

}  // namespace game
