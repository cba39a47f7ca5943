#include "enemy/BearTrap.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "enemy/TrapDamage.h"
#include "platform/GameObject.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/Collider.h"

namespace game {

namespace {
/// The trap the scientist stepped into is removed this long after.
constexpr double kRemoveDelay = 1;
}  // namespace

void BearTrap::Describe(engine::TypeBuilder<BearTrap>& t) {
  t.Field("userSpeed", &BearTrap::userSpeed).Field("speed", &BearTrap::speed);
  t.Operation("CurrentSpeed", &BearTrap::CurrentSpeed);
}

void BearTrap::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* touched = other.gameObject();
  if (!touched) return;
  auto* clip = GetComponent<engine::ClipPlayer>();
  if (touched->CompareTag("Player")) {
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
    if (clip) clip->Play();
    if (auto* enemy = touched->GetComponentInParent<EnemyAI>()) enemy->AnimBearTrap();
    Destroy(gameObject(), kRemoveDelay);
  }
}

void BearTrap::CurrentSpeed() {
  UserPrefs::currentPlayerSpeed = userSpeed;
  speed = false;
}

}  // namespace game
