/*
 * Turns contacts of the player's foot into sound. Trigger and collision events both lead to
 * Touched, which looks up the surface by tag, then plays its footstep and sends its cues in order.
 */
#include "gameplay/PlayerFoot.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnemyState.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace game {
// A non-exact rule matches inside the tag: "Wood" would accept "WoodFloor", an exact one would
// not. Table order therefore matters. The pointer refers into the tunables and is not the caller's
// to free.
const PlayerFoot::Surface* PlayerFoot::SurfaceFor(std::string_view tag) {
  for (const Surface& surface : GameplayTunables::Get().feet.surfaces) {
    const bool matches = surface.exact ? tag == surface.tag : tag.find(surface.tag) != std::string_view::npos;
    if (matches) return &surface;
  }
  return nullptr;
}

void PlayerFoot::OnTriggerEnter(engine::Collider& other) { Touched(*other.gameObject()); }

void PlayerFoot::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) Touched(*collision.gameObject);
}

void PlayerFoot::Touched(const engine::GameObject& other) {
  const Surface* surface = SurfaceFor(other.tag());
  if (!surface || ScientistAttacking()) return;
  SoundManager* sound = SoundManager::Instance(world());
  GameManager* game = GameManager::Instance(world());
  sound->FootStepsSound(surface->footsteps);
  for (size_t i = 0; i < surface->cues.size(); ++i) {
    game->ChangeState(surface->cues[i]);
    // Follows the first cue directly, so a surface without cues never reaches it.
    if (i == 0 && surface->indoorAmbience) sound->OutdoorAmbienceOffSound();
  }
}

// A missing level, scientist or EnemyAI counts as not attacking.
bool PlayerFoot::ScientistAttacking() const {
  const GameplayManager* level = GameplayManager::Live(world());
  const engine::GameObject* scientist = level ? level->enemyCharacter.Get() : nullptr;
  const EnemyAI* enemy = scientist ? scientist->GetComponent<EnemyAI>() : nullptr;
  return enemy && enemy->EnemystateReturn() == EnemyState::Attacking;
}

}  // namespace game
