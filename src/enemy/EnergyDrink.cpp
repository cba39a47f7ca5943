/*
 * Reacts to the player entering the trigger by hiding the bottle and then setting his walking
 * speed from UserPrefs.
 */
#include "enemy/EnergyDrink.h"

#include "core/UserPrefs.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/walker/CharacterWalker.h"

namespace game {

void EnergyDrink::Describe(engine::TypeBuilder<EnergyDrink>& t) { t.Field("Bottle", &EnergyDrink::Bottle); }

void EnergyDrink::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* entering = other.gameObject();
  if (!entering->CompareTag("Player")) return;
  if (Bottle) Bottle->SetActive(false);
  // The tagged collider may sit below the object holding PlayerController, so the search goes up
  // the parents; with no controller or walker the bottle still goes and the speed is left alone.
  auto* player = entering->GetComponentInParent<PlayerController>();
  if (player && player->walker) player->walker->movementSpeed = static_cast<float>(UserPrefs::currentPlayerSpeed);
}

}  // namespace game
