/*
 * Turns each touch of the foot collider into a footstep sound and a series of sound cues. Trigger
 * and collision callbacks both lead to Touched, which looks the tag up in a fixed table and does
 * nothing for an unknown tag or during an enemy attack. The enemy is looked up afresh on each
 * touch, so nothing has to be set up first.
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
namespace {

using S = SoundState;

// Static, so the pointers SurfaceFor hands out into this table stay valid after it returns.
const std::vector<PlayerFoot::Surface>& Surfaces() {
  static const std::vector<PlayerFoot::Surface> surfaces = {
      {"Ground_Outdoor", true, 1, {S::OutDoor, S::BasementOff}, false},
      {"Ground_Indoor", false, 3, {S::InDoor, S::BasementOff, S::OutdoorAmbienceOff}, true},
      {"Ground_Grass", false, 5, {S::Grass, S::BasementOff, S::OutdoorAmbienceOn}, false},
      {"Concerete", false, 1, {S::Concerete, S::BasementOff, S::OutdoorAmbienceOn}, false},
      {"Stairs", false, 4, {S::Stairs, S::BasementOff, S::OutdoorAmbienceOff}, false},
      {"Basement", false, 6, {S::Basement, S::OutdoorAmbienceOff, S::BasementAmbience}, false},
  };
  return surfaces;
}

}  // namespace

const PlayerFoot::Surface* PlayerFoot::SurfaceFor(std::string_view tag) {
  for (const Surface& surface : Surfaces()) {
    // For example, "Stairs_Wood" matches the "Stairs" row, but "Ground_Outdoor2" matches none
    // because that row is exact.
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
    // Must fall between the first and second cue, so this sits inside the loop.
    if (i == 0 && surface->indoorAmbience) sound->OutdoorAmbienceOffSound();
  }
}

bool PlayerFoot::ScientistAttacking() const {
  const GameplayManager* level = GameplayManager::Live(world());
  const engine::GameObject* scientist = level ? level->enemyCharacter.Get() : nullptr;
  const EnemyAI* enemy = scientist ? scientist->GetComponent<EnemyAI>() : nullptr;
  // A missing level, character or enemy component counts as not attacking, so footsteps still
  // sound.
  return enemy && enemy->EnemystateReturn() == EnemyState::Attacking;
}

}  // namespace game
