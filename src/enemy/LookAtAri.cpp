/*
 * Turns the object toward the player once per enable, so it does not track him while it stays
 * enabled.
 */
#include "enemy/LookAtAri.h"

#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {

void LookAtAri::OnEnable() {
  GameplayManager* level = GameplayManager::Live(world());
  if (!level || !level->isGamePlaying) return;
  Ari = world().FindWithTag("Player");
  if (Ari) transform()->LookAt(Ari->transform()->position());
}

}  // namespace game
