/*
 * Gives a surface its impact sounds. Trigger and collision callbacks both end in Landed, which
 * filters by tag, finds the object's catalogue entry by name and turns the entry's material into a
 * sound name for the sound manager.
 */
#include "gameplay/ItemDetection.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/ItemManager.h"
#include "core/ItemsBO.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace game {

std::string_view ItemDetection::DetectionSoundFor(IsItem material) {
  switch (material) {
    case IsItem::Metal:
      return "Metal";
    case IsItem::Plastic:
      return "Plastic";
    case IsItem::Glass:
      return "Glass";
    case IsItem::Wood:
      break;
  }
  return {};
}

void ItemDetection::OnTriggerEnter(engine::Collider& other) { Landed(*other.gameObject()); }

void ItemDetection::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) Landed(*collision.gameObject);
}

void ItemDetection::Landed(const engine::GameObject& other) {
  if (!other.CompareTag("PickupObject")) return;
  const ItemsBO* entry = ItemManager::Instance(world())->GetItem(other.name());
  // The lookup uses the object's name, so a tagged object whose name has no catalogue entry stays
  // silent.
  if (!entry) return;
  const std::string_view sound = DetectionSoundFor(entry->isItem);
  if (!sound.empty()) SoundManager::Instance(world())->ItemDetectionSound(sound);
}

}  // namespace game
