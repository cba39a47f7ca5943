/*
 * Drives the inventory through pickups, slot taps, removals and store events, and checks the slot
 * order, the slot pictures, the model in the hand and the counts in the profile. Slots and counts
 * are updated within the call, while a new item reaches the hand only after a delay, so tests
 * assert the first at once and tick the world in 0.02 s frames before asserting the second. The
 * hand is shared state: the inventory's objectInHand refers to the object, the player's
 * objectInHand is a flag, and carried models are children of the player's inventoryTransform.
 * Store events are static, so they reach the inventory without a reference to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/ItemManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "hud/MenuManager.h"
#include "platform/EngineTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/ContentLoader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

// The animator shows which trigger fired last: each trigger enters a state of its own name.
constexpr std::string_view kTriggerController = R"({
  "parameters": [ { "name": "Item_Cancel", "type": "trigger" }, { "name": "SingleItem_Pickup", "type": "trigger" } ],
  "layers": [ { "name": "Base", "default": "Idle",
    "states": [ { "name": "Idle" }, { "name": "Item_Cancel" }, { "name": "SingleItem_Pickup" } ],
    "transitions": [
      { "from": "Any", "to": "Item_Cancel", "when": [ ["Item_Cancel"] ], "canTransitionToSelf": true },
      { "from": "Any", "to": "SingleItem_Pickup", "when": [ ["SingleItem_Pickup"] ], "canTransitionToSelf": true } ] } ] })";

// SlotPicture returns this for a slot without an item, so a list of four pictures shows both the
// order and the free slots.
constexpr std::string_view kEmptySlot = "pictures/ui/InventorySlotEmpty.png";

/// The real inventory panel template and item catalogue, a loaded profile, and a player (its
/// controller disabled: only its fields are used) with an inventory holder and an animator.
class InventoryControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // UserPrefs is read through static calls that take no world, so counts from an earlier test
    // would still be there. TearDown resets it again for the next one.
    UserPrefs::Reset();
    world.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    // The world must know the component types before the loader instantiates the first template
    // below.
    engine::RegisterEngineTypes(world.types());
    RegisterGameTypes(world.types());  // item templates carry the interaction types too
    loader.SetStrict(true);
    gameManager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    LevelManager::Instance(world)->levels.resize(20);
    UserPrefs::InitDefaultValues(world);
    ASSERT_NE(loader.InstantiateTemplate("ItemManager"), nullptr);
    // The player has to exist before the panel's first tick, which is when the inventory looks it
    // up.
    player = MakePlayer();
    engine::GameObject* panel = loader.InstantiateTemplate("gameplay/InventoryPanel");
    ASSERT_NE(panel, nullptr);
    inventory = panel->GetComponent<InventoryController>();
    ASSERT_NE(inventory, nullptr);
    world.Tick(0.02);  // Start: slot buttons named and bound, the player looked up
    ASSERT_EQ(inventory->playerController.Get(), player);
  }
  void TearDown() override {
    // Errors the loader gathered at any point in the test, including those from items loaded in
    // the test body, fail it here with the file, object path and field.
    for (const auto& e : loader.errors())
      ADD_FAILURE() << e.file << " " << e.objectPath << " " << e.field << ": " << e.message;
    UserPrefs::Reset();
  }

  // Builds a player but leaves storing it to the caller, since the revive test needs a second one.
  // The holder for carried models is a child of the player, so it goes when the player is
  // destroyed.
  PlayerController* MakePlayer() {
    engine::World::Batch batch(world);
    engine::GameObject* object = world.CreateGameObject("Player");
    PlayerController* controller = object->AddComponent<PlayerController>();
    controller->SetEnabled(false);
    controller->inventoryTransform = world.CreateGameObject("Inventory", object->transform())->transform();
    engine::Animator* animator = object->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Parse(kTriggerController, "test"));
    controller->playerAnimator = animator;
    return controller;
  }

  // An ASSERT macro cannot be used in a function that returns a value, so a missing template is
  // reported with EXPECT and null is returned.
  engine::GameObject* Item(std::string_view kind) {
    engine::GameObject* item = loader.InstantiateTemplate("items/" + std::string(kind));
    EXPECT_NE(item, nullptr) << kind;
    return item;
  }

  /// What the interaction controller's pickup does: the item into the hand, then the inventory.
  engine::GameObject* PickUp(std::string_view kind) {
    // With a kind already carried, the returned object is the one that gets merged away. It is
    // gone after the next tick, so a caller that ticks should keep it in a Ref or look the model
    // up by kind.
    engine::GameObject* item = Item(kind);
    if (engine::GameObject* held = inventory->objectInHand.Get(); held && held->name() != item->name())
      held->SetActive(false);
    // The item is in the hand before AddItem runs. Tests of a full inventory call AddItem directly
    // instead, because this assignment would replace the held item or fill the empty hand they
    // depend on.
    inventory->objectInHand = item;
    item->transform()->SetParent(player->inventoryTransform.Get());
    for (engine::Collider* c : item->GetComponentsInChildren<engine::Collider>()) c->SetEnabled(false);
    player->objectInHand = true;
    inventory->AddItem(item);
    return item;
  }

  void Advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not
    // lose one. Advance(0.3) runs 15 frames, enough to pass the 0.25 s swap delay.
    for (int frames = static_cast<int>(seconds / 0.02 + 0.5); frames > 0; --frames) world.Tick(0.02);
  }
  // Clicks the real button, so this also depends on the bindings made in Start. Slots count from
  // 0.
  void Tap(int slot) { inventory->inventoryButtons[slot]->GetComponent<engine::Button>()->Click(); }

  std::vector<std::string> Pictures() const {
    std::vector<std::string> pictures;
    for (int slot = 0; slot < InventoryController::kCapacity; ++slot) pictures.push_back(inventory->SlotPicture(slot));
    return pictures;
  }
  static std::string PictureOf(std::string_view kind) { return "pictures/items/" + std::string(kind) + ".png"; }
  // A trigger moves the animator when the world ticks, so tick at least one frame before reading
  // this. It stays "Idle" until a trigger fires.
  std::string LastTrigger() const { return player->playerAnimator->GetCurrentStateName(); }
  engine::GameObject* Model(std::string_view kind) { return inventory->ModelNamed(kind); }
  // Hidden models count too: with two items carried and one of them in the hand, this is 2.
  int Models() const { return player->inventoryTransform->childCount(); }
  static int Count(std::string_view kind) { return UserPrefs::GetDataInfo(kind); }

  // The loader is constructed from the world, so the world must stay declared before it.
  engine::World world;
  engine::ContentLoader loader{world};
  GameManager* gameManager = nullptr;
  PlayerController* player = nullptr;
  InventoryController* inventory = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(InventoryControllerTest, PickupsFillTheSlotsInOrderAndCountInTheProfile) {
  PickUp("Hammer");
  PickUp("Saw");
  // No frame has passed since the pickups, so the list, pictures and counts must already be right
  // before the hand is settled.
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Saw"}));
  EXPECT_EQ(Pictures(),
            (Names{PictureOf("Hammer"), PictureOf("Saw"), std::string(kEmptySlot), std::string(kEmptySlot)}));
  EXPECT_EQ(Count("Hammer"), 1);
  EXPECT_EQ(Count("Saw"), 1);
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Saw"));
  EXPECT_TRUE(Model("Saw")->activeSelf());
  EXPECT_FALSE(Model("Hammer")->activeSelf());
  EXPECT_TRUE(player->objectInHand);
  EXPECT_EQ(inventory->GetInventoryCount(), 2);
  EXPECT_TRUE(inventory->isContainInAssignedItem("Hammer"));
  EXPECT_FALSE(inventory->isContainInAssignedItem("Crowbar"));
}

TEST_F(InventoryControllerTest, TappingASlotSwapsTheHandAfterTheDelay) {
  PickUp("Hammer");
  PickUp("Saw");
  Advance(0.3);
  Tap(0);
  // The selection moves at the tap itself. Saw, the last pickup, was in slot 1, so that becomes
  // the previous item.
  EXPECT_EQ(inventory->selectedItem, 0);
  EXPECT_EQ(inventory->previousItem, 1);
  // 0.2 s is still short of the 0.25 s delay, and the further 0.1 s below brings the total to 0.3
  // s, past it.
  Advance(0.2);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Saw")) << "still the old item within 0.25 s";
  Advance(0.1);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Hammer"));
  EXPECT_TRUE(Model("Hammer")->activeSelf());
  EXPECT_FALSE(Model("Saw")->activeSelf());
  EXPECT_TRUE(player->objectInHand);
}

TEST_F(InventoryControllerTest, TappingTheHeldItemsSlotEmptiesTheHand) {
  PickUp("Hammer");
  PickUp("Saw");
  Advance(0.3);
  // Slot 1 belongs to Saw, which is already held, so the tap puts it away. One frame is enough, as
  // emptying the hand does not wait for the swap delay.
  Tap(1);
  world.Tick(0.02);
  EXPECT_EQ(inventory->objectInHand.Get(), nullptr);
  EXPECT_FALSE(Model("Saw")->activeSelf());
  EXPECT_FALSE(player->objectInHand);
  EXPECT_EQ(LastTrigger(), "Item_Cancel");
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Saw"})) << "the item stays in its slot";

  // From the empty hand a tap brings the item back, with the pickup gesture.
  Tap(1);
  world.Tick(0.02);
  // The gesture shows after a single frame, while the model is only expected back once the delay
  // has run.
  EXPECT_EQ(LastTrigger(), "SingleItem_Pickup");
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Saw"));
  EXPECT_TRUE(Model("Saw")->activeSelf());
}

TEST_F(InventoryControllerTest, TapsOnSlotsBeyondTheCountAreIgnored) {
  PickUp("Hammer");
  PickUp("Saw");
  Advance(0.3);
  // Two items fill slots 0 and 1, so these two buttons have nothing behind them and the selection
  // must stay at 1.
  for (int slot : {2, 3}) {
    Tap(slot);
    Advance(0.3);
    EXPECT_EQ(inventory->selectedItem, 1) << "slot " << slot;
    EXPECT_EQ(inventory->objectInHand.Get(), Model("Saw")) << "slot " << slot;
  }
  // A button whose name is no slot number does nothing either.
  engine::GameObject* button = inventory->inventoryButtons[0].Get();
  // OnSlotClicked takes the slot from the button's name, not from its place in the list. This is
  // slot 0's button, so a click that was honoured would bring Hammer to the hand instead of
  // leaving Saw there.
  button->SetName("Slot");
  inventory->OnSlotClicked(*button);
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Saw"));
}

TEST_F(InventoryControllerTest, AFifthItemDropsTheHeldOneIntoTheWorld) {
  for (const char* kind : {"Hammer", "Saw", "Crowbar", "LockPick"}) PickUp(kind);
  Advance(0.3);
  // Saw is in a middle slot, which tells dropping the held item apart from dropping the last
  // slot's item.
  Tap(1);
  Advance(0.3);
  engine::GameObject* saw = Model("Saw");
  ASSERT_EQ(inventory->objectInHand.Get(), saw);

  engine::GameObject* scissors = Item("Scissors");
  // Scissors starts away from the player and without a parent, so finding it under the holder
  // later shows that the inventory moved it there.
  scissors->transform()->SetPosition(engine::Vec3(5, 1, 5));
  inventory->AddItem(scissors);

  // Saw leaves index 1, Crowbar and LockPick each move down one, and Scissors takes the freed last
  // slot.
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Crowbar", "LockPick", "Scissors"}));
  EXPECT_EQ(saw->transform()->parent(), nullptr);
  EXPECT_NE(saw->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(saw->activeSelf());
  // PickUp switched the colliders off, so a dropped item needs them back on to be a solid object
  // again. Passing true includes inactive children.
  for (engine::Collider* c : saw->GetComponentsInChildren<engine::Collider>(true)) EXPECT_TRUE(c->enabled());
  const engine::Quat rotation = saw->transform()->rotation();
  // The dropped item should stand unrotated. For a unit quaternion that means w is 1 or -1, since
  // q and -q are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-5f);
  EXPECT_EQ(Count("Saw"), 0);
  EXPECT_EQ(Count("Scissors"), 1);
  EXPECT_EQ(Pictures().back(), PictureOf("Scissors"));

  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), scissors);
  EXPECT_EQ(scissors->transform()->parent(), player->inventoryTransform.Get());
  EXPECT_TRUE(scissors->activeSelf());
  EXPECT_FALSE(Model("LockPick")->activeSelf());
}

TEST_F(InventoryControllerTest, AFifthItemWithAnEmptyHandDropsTheLastSlotsItem) {
  for (const char* kind : {"Hammer", "Saw", "Crowbar", "LockPick"}) PickUp(kind);
  Advance(0.3);
  Tap(3);  // the held LockPick's slot: the hand empties
  Advance(0.3);
  engine::GameObject* lockPick = Model("LockPick");
  ASSERT_FALSE(lockPick->activeSelf());

  // With nothing held there is no item to choose by hand, so index 3, LockPick, makes room and
  // Scissors takes its place.
  inventory->AddItem(Item("Scissors"));
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Saw", "Crowbar", "Scissors"}));
  EXPECT_EQ(lockPick->transform()->parent(), nullptr);
  EXPECT_TRUE(lockPick->activeSelf()) << "a dropped item can be seen and picked up again";
  EXPECT_NE(lockPick->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(Count("LockPick"), 0);
}

TEST_F(InventoryControllerTest, RemovingTheHeldItemBringsTheLastSlotToTheHand) {
  PickUp("Hammer");
  PickUp("Saw");
  PickUp("Crowbar");
  Advance(0.3);
  Tap(1);
  Advance(0.3);
  engine::GameObject* saw = inventory->objectInHand.Get();
  ASSERT_EQ(saw, Model("Saw"));

  // A throw: the item leaves the inventory and the hand.
  inventory->RemoveItem(saw);
  // RemoveItem runs while the saw is still the held object. Clearing the hand afterwards must not
  // cancel the swap that RemoveItem started, which the Crowbar check below relies on.
  saw->transform()->SetParent(nullptr);
  inventory->objectInHand = nullptr;

  // The flag drops at once and is true again only when the next item arrives. Removing Saw leaves
  // Hammer and Crowbar, so the last slot is now 1 and Crowbar comes to the hand.
  EXPECT_FALSE(player->objectInHand);
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Crowbar"}));
  EXPECT_EQ(Pictures(),
            (Names{PictureOf("Hammer"), PictureOf("Crowbar"), std::string(kEmptySlot), std::string(kEmptySlot)}));
  EXPECT_EQ(Count("Saw"), 0);
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Crowbar"));
  EXPECT_TRUE(Model("Crowbar")->activeSelf());
  EXPECT_TRUE(player->objectInHand);
}

TEST_F(InventoryControllerTest, RemovingTheLastItemEmptiesEverySlot) {
  engine::GameObject* hammer = PickUp("Hammer");
  Advance(0.3);
  inventory->RemoveItem(hammer);
  // No item is left to take the hand, so one frame is enough to see the cancel gesture.
  world.Tick(0.02);
  EXPECT_TRUE(inventory->assignedItem.empty());
  EXPECT_EQ(Pictures(), Names(4, std::string(kEmptySlot)));
  EXPECT_EQ(LastTrigger(), "Item_Cancel");
  EXPECT_FALSE(player->objectInHand);
  EXPECT_EQ(Count("Hammer"), 0);

  // An item the inventory does not hold only clears the held flag.
  player->objectInHand = true;
  // The profile holds no Saw, and its count must stay at 0 rather than go down to -1.
  inventory->RemoveItem(Item("Saw"));
  EXPECT_FALSE(player->objectInHand);
  EXPECT_EQ(Count("Saw"), 0);
}

TEST_F(InventoryControllerTest, ASecondObjectOfACarriedKindIsCountedAndMerged) {
  PickUp("Hammer");
  PickUp("Saw");
  Advance(0.3);
  // Taken before the second pickup, so it points to the first hammer, the one that must survive
  // the merge.
  engine::GameObject* hammer = Model("Hammer");
  // A Ref compares equal to null once its object is destroyed, whereas a raw pointer would be left
  // dangling after the tick.
  engine::Ref<engine::GameObject> second = PickUp("Hammer");
  world.Tick(0.02);
  EXPECT_EQ(Count("Hammer"), 2);
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Saw"}));
  EXPECT_EQ(second, nullptr) << "the second hammer is gone";
  Advance(0.3);
  // The profile counts two hammers, but the holder has just one Hammer and one Saw.
  EXPECT_EQ(Models(), 2) << "one model per kind";
  EXPECT_EQ(inventory->objectInHand.Get(), hammer);
  EXPECT_TRUE(hammer->activeSelf());
  EXPECT_TRUE(player->objectInHand);
}

TEST_F(InventoryControllerTest, SceneCopiesOfAKindAreCarriedAsTheirKind) {
  const struct {
    const char* copy;
    int counted;  // what the profile counts of it afterwards (a level's own items are not counted)
  } cases[] = {{"BearTrap2", 1}, {"Saw (1)", 1}, {"H2SO42", 0}};
  for (const auto& [copy, counted] : cases) {
    SCOPED_TRACE(copy);
    // Emptying the list makes every case land in slot 0, where the picture is checked.
    inventory->assignedItem.clear();
    // The template is loaded by its kind and then renamed to the copy's name, so the inventory has
    // to work the kind out from a name such as "Saw (1)".
    const std::string kind(engine::EnumName(*ItemManager::KindOf(copy)));
    engine::Log::Capture log;
    engine::GameObject* item = Item(kind);
    item->SetName(copy);
    inventory->objectInHand = item;
    item->transform()->SetParent(player->inventoryTransform.Get());
    player->objectInHand = true;
    inventory->AddItem(item);
    Advance(0.3);
    EXPECT_EQ(inventory->assignedItem, (Names{kind}));
    EXPECT_EQ(inventory->SlotPicture(0), PictureOf(kind));
    EXPECT_EQ(Count(kind), counted);
    EXPECT_EQ(inventory->objectInHand.Get(), Model(kind));
    EXPECT_FALSE(log.Contains("Item Not Found"));
  }
  EXPECT_EQ(ItemManager::KindOf("BearTrap2"), ItemType::BearTrap);
  // The kind's own final digit must survive: "H2SO4" is complete as it stands, while "H2SO42"
  // above loses only its last 2.
  EXPECT_EQ(ItemManager::KindOf("H2SO4"), ItemType::H2SO4);
  EXPECT_EQ(ItemManager::KindOf("Hammer_3"), ItemType::Hammer);
  // The start of a kind's name is not a match, and neither, below, is a longer word that begins
  // with one: "Sawdust" is not Saw.
  EXPECT_EQ(ItemManager::KindOf("Bear"), std::nullopt);
  EXPECT_EQ(ItemManager::KindOf("42"), std::nullopt);
  EXPECT_EQ(ItemManager::KindOf("Sawdust (2)"), std::nullopt);
}

// Adds store entries to the same setup. Raising the store's static events on them reaches the
// inventory without a store object in the world.
class InventoryStoreEventsTest : public InventoryControllerTest {
 protected:
  ItemPurchase* Entry(ItemType type) {
    ItemPurchase* entry = world.CreateGameObject("Entry")->AddComponent<ItemPurchase>();
    entry->inGameStore.itemType = type;
    return entry;
  }
};

TEST_F(InventoryStoreEventsTest, EquippingAToolPutsItsModelInTheHandWithoutCounting) {
  ItemPurchase* hammer = Entry(ItemType::Hammer);
  // The entry is passed by reference and the inventory answers through it: isUse turns true when
  // the tool is accepted and stays false when it is refused.
  InventoryStore::OnToolUseState.Raise(*hammer);
  EXPECT_TRUE(hammer->isUse);
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer"}));
  EXPECT_EQ(Pictures().front(), PictureOf("Hammer"));
  EXPECT_EQ(Count("Hammer"), 0) << "the store owns the count";
  engine::GameObject* model = Model("Hammer");
  ASSERT_NE(model, nullptr);
  for (engine::Collider* c : model->GetComponentsInChildren<engine::Collider>(true)) EXPECT_FALSE(c->enabled());
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), model);
  EXPECT_TRUE(model->activeSelf());
  EXPECT_TRUE(player->objectInHand);

  // List, hand and flag clear within the call, but the model is looked for only after a tick, when
  // its destruction has been carried out.
  InventoryStore::OnToolUnUseState.Raise(*hammer);
  EXPECT_FALSE(hammer->isUse);
  EXPECT_TRUE(inventory->assignedItem.empty());
  EXPECT_EQ(inventory->objectInHand.Get(), nullptr);
  EXPECT_FALSE(player->objectInHand);
  world.Tick(0.02);
  EXPECT_EQ(Model("Hammer"), nullptr);
  EXPECT_EQ(Models(), 0);
}

TEST_F(InventoryStoreEventsTest, AFourthToolFitsAndAFifthIsRefused) {
  std::vector<ItemPurchase*> entries;
  for (ItemType type : {ItemType::Hammer, ItemType::Saw, ItemType::Crowbar, ItemType::LockPick, ItemType::Scissors})
    entries.push_back(Entry(type));
  // A full inventory refuses a store tool, unlike AddItem, which drops an item to make room. All
  // five events come in one frame, so the hand ends up with the last accepted tool, LockPick.
  for (ItemPurchase* entry : entries) InventoryStore::OnToolUseState.Raise(*entry);
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Saw", "Crowbar", "LockPick"}));
  EXPECT_TRUE(entries[3]->isUse);
  EXPECT_FALSE(entries[4]->isUse);
  EXPECT_EQ(Model("Scissors"), nullptr);
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("LockPick"));
}

TEST_F(InventoryStoreEventsTest, ADisabledInventoryDoesNotAnswerTheStore) {
  ItemPurchase* hammer = Entry(ItemType::Hammer);
  // Disabling takes effect without a tick, and so does enabling again, after which the same entry
  // is accepted.
  inventory->SetEnabled(false);
  InventoryStore::OnToolUseState.Raise(*hammer);
  EXPECT_TRUE(inventory->assignedItem.empty());
  EXPECT_FALSE(hammer->isUse);
  inventory->SetEnabled(true);
  InventoryStore::OnToolUseState.Raise(*hammer);
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer"}));
}

TEST_F(InventoryStoreEventsTest, TheShopButtonOpensTheStoreWithTheCarriedToolsInUse) {
  engine::GameObject* storeObject = world.CreateGameObject("InventoryStore");
  InventoryStore* store = storeObject->AddComponent<InventoryStore>();
  store->contentObj = world.CreateGameObject("Content", storeObject->transform())->transform();
  MenuManager* router = world.CreateGameObject("MainCanvas")->AddComponent<MenuManager>();
  router->inventoryObj = storeObject;
  ItemPurchase* hammer = Entry(ItemType::Hammer);
  ItemPurchase* saw = Entry(ItemType::Saw);
  hammer->transform()->SetParent(store->contentObj.Get());
  saw->transform()->SetParent(store->contentObj.Get());
  // Both flags start out opposite to what is carried: Saw is marked but not held, Hammer is held
  // but not marked. Opening the store must correct each of them.
  saw->isUse = true;
  storeObject->SetActive(false);

  PickUp("Hammer");
  inventory->shopButton->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(storeObject->activeSelf());
  EXPECT_TRUE(hammer->isUse);
  EXPECT_FALSE(saw->isUse);
  EXPECT_EQ(gameManager->GetCurrentSoundState(), SoundState::ButtonClicked);
  EXPECT_EQ(router->screensShown(), (Names{"InventoryStore"})) << "the screen router opens the store";
}

// An item carried in at any pose takes its offsets in the hand, zero offsets included.
TEST_F(InventoryControllerTest, ACarriedItemTakesItsOffsetsEvenWhenTheyAreZero) {
  struct Case {
    engine::Vec3 position, rotation;
  };
  // The zero case matters because an inventory that read a zero offset as "not set" would leave
  // the item at the pose given below.
  for (const Case& c : {Case{engine::Vec3(0), engine::Vec3(0)}, Case{{0.1f, 0.3f, -0.2f}, {0, 45, 0}}}) {
    engine::GameObject* item = Item("Hammer");
    auto* pose = item->GetComponent<InteractableObjects>();
    ASSERT_NE(pose, nullptr);
    pose->positionOffset = c.position;
    pose->rotationOffset = c.rotation;
    item->transform()->SetParent(player->inventoryTransform.Get());
    item->transform()->SetLocalPosition({0.5f, -0.4f, 0.7f});  // where the pickup left it
    item->transform()->SetLocalEulerAngles({10, 80, 0});
    inventory->objectInHand = item;
    player->objectInHand = true;
    inventory->AddItem(item);
    engine::GameObject* model = Model("Hammer");
    ASSERT_NE(model, nullptr);
    // The pose is checked with no tick in between, so AddItem itself must apply it. Angles get a
    // wider tolerance than positions, being in degrees and read back from a rotation.
    EXPECT_LT(glm::length(model->transform()->localPosition() - c.position), 1e-5f);
    EXPECT_LT(glm::length(model->transform()->localEulerAngles() - c.rotation), 1e-3f);
    // The hammer has to be out of the list and destroyed before the next case, or the next one
    // would be merged into it as a second object of a carried kind.
    inventory->RemoveItem(model);
    world.Destroy(model);
    world.Tick(0.02);
  }
}

TEST_F(InventoryControllerTest, AfterARevivedPlayerTheAssignedToolsGetNewModels) {
  PickUp("Hammer");
  PickUp("Saw");
  Advance(0.3);
  // The level controller replaces the player within one frame.
  world.Destroy(player->gameObject());
  // No tick separates the destruction from the new player, so GetAssignedTools has to find the new
  // one by itself instead of keeping its earlier reference.
  player = MakePlayer();
  inventory->GetAssignedTools();
  EXPECT_EQ(inventory->playerController.Get(), player);
  EXPECT_EQ(inventory->assignedItem, (Names{"Hammer", "Saw"}));
  ASSERT_EQ(Models(), 2);
  for (const char* kind : {"Hammer", "Saw"}) {
    engine::GameObject* model = Model(kind);
    ASSERT_NE(model, nullptr) << kind;
    // The rebuilt models wait hidden with an empty hand, and a tap on a slot is what brings one
    // out.
    EXPECT_FALSE(model->activeSelf()) << kind;
    for (engine::Collider* c : model->GetComponentsInChildren<engine::Collider>(true))
      EXPECT_FALSE(c->enabled()) << kind;
  }
  EXPECT_EQ(inventory->objectInHand.Get(), nullptr);
  world.Tick(0.02);
  Tap(0);
  Advance(0.3);
  EXPECT_EQ(inventory->objectInHand.Get(), Model("Hammer"));
  EXPECT_TRUE(Model("Hammer")->activeSelf());
}

TEST_F(InventoryControllerTest, TheStatusButtonShowsTheStatusPanel) {
  engine::GameObject* status = inventory->statusPanel.Get();
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->activeSelf());
  inventory->statusBarButton->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(status->activeSelf());
  EXPECT_EQ(gameManager->GetCurrentSoundState(), SoundState::ButtonClicked);
}

TEST_F(InventoryControllerTest, ASelectedItemGoesThroughTheInventoryRouting) {
  engine::GameObject* ui = world.CreateGameObject("InLevelUI");
  ControlPanel* controls = ui->AddComponent<ControlPanel>();
  // The inventory is placed under the control panel and the references are set by hand, so the
  // test need not wait for the panel's own lookup.
  inventory->transform()->SetParent(ui->transform());
  controls->inventoryPanel = inventory->gameObject();
  controls->inventoryController = inventory;
  std::vector<engine::GameObject*> reveals;
  controls->RevealItems.Subscribe([&](engine::GameObject* held) { reveals.push_back(held); });

  PickUp("Hammer");
  Advance(0.3);
  // One pickup must raise the event exactly once, with the model that reached the hand.
  ASSERT_EQ(reveals.size(), 1u);
  EXPECT_EQ(reveals[0], Model("Hammer"));
  EXPECT_TRUE(controls->isSwap);
  EXPECT_TRUE(controls->isPickUp);
}

}  // namespace
}  // namespace game
