/*
 * Runs one vending round from button press to dispensed item. ChecKItem subscribes to the rewarded
 * ad event and opens the ad screen; the reward starts the clip, the sound and a delay, after which
 * SelectItem draws the item and drops the subscription.
 */
#include "enemy/VendingMachine.h"

#include "core/ItemManager.h"
#include "core/ItemType.h"
#include "core/ItemsBO.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/services/audio/AudioEvents.h"
#include "services/AdsManager.h"

namespace game {

void VendingMachine::Describe(engine::TypeBuilder<VendingMachine>& t) {
  t.Field("objectSpawn", &VendingMachine::objectSpawn).Field("Items", &VendingMachine::Items);
  t.Operation("ChecKItem", &VendingMachine::ChecKItem);
}

VendingMachine::~VendingMachine() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &VendingMachine::HandleRewardedAdShown);
}

void VendingMachine::ChecKItem() {
  isVending = true;
  // A second press before the reward keeps one subscription.
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &VendingMachine::HandleRewardedAdShown);
  AdsManager::OnRewardedAdShown().Subscribe(this, &VendingMachine::HandleRewardedAdShown);
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void VendingMachine::HandleRewardedAdShown() {
  // The subscription lasts until SelectItem, so the flag cleared below makes a further reward
  // during the delay do nothing unless the button is pressed again.
  if (!isVending) return;
  isVending = false;
  if (engine::ClipPlayer* player = GetComponent<engine::ClipPlayer>()) player->Play("VendingMachine");
  engine::AudioEvents::Get(world()).PlayOneShot("event:/Gameplay/Environment_Interactions/Item_Machine");
  StartCoroutine(Dispense());
}

engine::Routine VendingMachine::Dispense() {
  co_await engine::WaitForSeconds(kDispenseDelay);
  SelectItem();
}

void VendingMachine::SelectItem() {
  if (engine::ClipPlayer* player = GetComponent<engine::ClipPlayer>()) player->Stop();
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &VendingMachine::HandleRewardedAdShown);
  if (Items.empty()) return;
  // The draw indexes Items directly: with three entries it must be 0, 1 or 2. The empty check
  // above guarantees at least one.
  const size_t drawn = static_cast<size_t>(world().random().Range(0, static_cast<int>(Items.size())));
  for (const auto& item : Items)
    if (item) item->SetActive(false);
  engine::GameObject* shown = Items[drawn].Get();
  // An unset slot can be drawn; the round then ends with no display object shown and nothing
  // dispensed.
  if (!shown) return;
  shown->SetActive(true);
  // The display object's name is the key to the item record, so it must match an ItemType name
  // exactly; otherwise the round ends in the log line below.
  const auto kind = engine::EnumFromName<ItemType>(shown->name());
  const ItemsBO* record = kind ? ItemManager::Instance(world())->GetItem(*kind) : nullptr;
  if (!record) {
    engine::Log::Debug("objects", "Vending machine has no item for ", shown->name());
    return;
  }
  engine::GameObject* dispensed = record->itemPrefab.Instantiate(world(), objectSpawn.Get());
  if (!dispensed) return;
  dispensed->SetName(std::string(engine::EnumName(*kind)));
  dispensed->SetActive(true);
}

}  // namespace game
