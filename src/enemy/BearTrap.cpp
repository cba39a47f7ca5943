/*
 * Catches the player through the trigger and the scientist through either the trigger or a
 * distance check in each physics step. For the player, speed marks the hold: his pace waits in
 * userSpeed until the delayed CurrentSpeed gives it back and lets the trap catch him again. For
 * the scientist both ways meet in EnemyStepsIn, where sprung_ lets just the first through.
 */
#include "enemy/BearTrap.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "enemy/TrapDamage.h"
#include "gameplay/GameplayManager.h"
#include "platform/Transform.h"
#include "platform/GameObject.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {
/// The trap the scientist stepped into is removed this long after.
constexpr double kRemoveDelay = 1;
}  // namespace

void BearTrap::Describe(engine::TypeBuilder<BearTrap>& t) {
  t.Field("userSpeed", &BearTrap::userSpeed).Field("speed", &BearTrap::speed).Field("enemyReach", &BearTrap::enemyReach);
  t.Operation("CurrentSpeed", &BearTrap::CurrentSpeed);
}

void BearTrap::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* touched = other.gameObject();
  if (!touched) return;
  auto* clip = GetComponent<engine::ClipPlayer>();
  if (touched->CompareTag("Player")) {
    // During a hold userSpeed is the pace to give back. A second entry would overwrite it with
    // kTrappedSpeed and leave him at 2 for good.
    if (speed || trap::EnergyUnlimited(world())) return;
    userSpeed = UserPrefs::currentPlayerSpeed;
    UserPrefs::currentPlayerSpeed = kTrappedSpeed;
    speed = true;
    trap::HurtPlayer(world(), kEnergyCost);
    if (clip) clip->Play();
    if (GameManager* manager = GameManager::Registered(world())) {
      manager->ChangeState(SoundState::AriDamage);
      manager->ChangeState(SoundState::BearTrapSound);
    }
    Invoke("CurrentSpeed", kSlowSeconds);
  } else if (touched->CompareTag("Enemy")) {
    if (auto* enemy = touched->GetComponentInParent<EnemyAI>()) EnemyStepsIn(*enemy);
  }
}

void BearTrap::FixedUpdate() {
  if (sprung_) return;
  GameplayManager* level = GameplayManager::Live(world());
  engine::GameObject* scientist = level ? level->enemyCharacter.Get() : nullptr;
  if (!scientist || !scientist->activeInHierarchy()) return;
  const engine::Vec3 d = scientist->transform()->position() - transform()->position();
  // Height is tested apart, so someone on another floor does not count. Ground distance is
  // compared squared: a reach of 0.4 gives 0.16, so offsets 0.3 and 0.2 (0.13) spring the trap,
  // 0.3 and 0.3 (0.18) do not.
  if (std::abs(d.y) > 0.5f || d.x * d.x + d.z * d.z > enemyReach * enemyReach) return;
  if (auto* enemy = scientist->GetComponent<EnemyAI>()) EnemyStepsIn(*enemy);
}

void BearTrap::EnemyStepsIn(EnemyAI& enemy) {
  if (sprung_) return;
  sprung_ = true;
  if (auto* clip = GetComponent<engine::ClipPlayer>()) clip->Play();
  enemy.AnimBearTrap();
  // The trap stays for kRemoveDelay after the catch; sprung_ keeps it from catching him again
  // meanwhile.
  Destroy(gameObject(), kRemoveDelay);
}

void BearTrap::CurrentSpeed() {
  UserPrefs::currentPlayerSpeed = userSpeed;
  speed = false;
}

}  // namespace game
