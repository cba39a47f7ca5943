/*
 * Shows an object while the player is in the trigger and hides it when he leaves or when
 * OffCharacter is called.
 */
#include "enemy/OnHolograph.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void OnHolograph::Describe(engine::TypeBuilder<OnHolograph>& t) {
  t.Field("OnHolo", &OnHolograph::OnHolo);
  t.Operation("OffCharacter", &OnHolograph::OffCharacter);
}

void OnHolograph::OffCharacter() {
  if (OnHolo) OnHolo->SetActive(false);
}

void OnHolograph::OnTriggerStay(engine::Collider& other) {
  // This runs on stay rather than on enter, so a hologram hidden by OffCharacter comes back while
  // the player is still inside.
  if (OnHolo && other.gameObject()->CompareTag("Player")) OnHolo->SetActive(true);
}

void OnHolograph::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject()->CompareTag("Player")) OffCharacter();
}

}  // namespace game
