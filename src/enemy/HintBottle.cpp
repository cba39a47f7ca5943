/*
 * Gives one hint when the player walks in, with the bottle's own active flag serving as the mark
 * that it was taken.
 */
#include "enemy/HintBottle.h"

#include "core/UserPrefs.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void HintBottle::Describe(engine::TypeBuilder<HintBottle>& t) { t.Field("Bottle", &HintBottle::Bottle); }

void HintBottle::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag("Player")) return;
  // A bottle already taken gives nothing more.
  if (Bottle && !Bottle->activeSelf()) return;
  UserPrefs::UpdateHint(1, false, false);
  // Hiding the bottle is what makes the next entry return early.
  if (Bottle) Bottle->SetActive(false);
}

}  // namespace game
