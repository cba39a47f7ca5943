// The chase and the catch: pointing, running with music and camera shake, giving up after the
// chase time, and the catch scene that ends in the fail screen.
#include <glm/geometric.hpp>

#include "core/SoundState.h"
#include "audio/SoundManager.h"
#include "enemy/DogController.h"
#include "enemy/EnemyAI.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

/// The player has moved this far from where the chase path leads: plan it again. (The crowd steers
/// the last stretch straight at the goal; re-planning every step would cost a path search each.)
constexpr float kRepathDistance = 0.75f;

// Null when no sound manager is registered. The helpers below accept that, so a chase runs on
// without sound.
engine::AudioEmitter* Emitter(engine::World& world, SoundEmitter which) {
  SoundManager* sound = SoundManager::Registered(world);
  return sound ? sound->Emitter(which) : nullptr;
}

void SetMusicState(engine::World& world, float state) {
  if (engine::AudioEmitter* music = Emitter(world, SoundEmitter::gameplayMusic)) music->SetParameter("State", state);
}

void Stop(engine::AudioEmitter* emitter) {
  if (emitter) emitter->Stop();
}

void EnableAndPlay(engine::AudioEmitter* emitter) {
  if (!emitter) return;
  emitter->SetEnabled(true);
  emitter->Play();
}

ControlPanel* Panel(engine::World& world) {
  GameplayManager* level = GameplayManager::Live(world);
  return level && level->uiManager ? level->uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

}  // namespace

// Starts a chase out of whatever he was doing. A call during a chase returns at once, so seeing
// the player again neither extends chaseTime nor restarts the pointing.
void EnemyAI::ChasePlayer() {
  if (enemyState == EnemyState::Chase) return;
  Trigger("CancelActivity");
  // A pending ToNormalState or RunAnimation would otherwise send him roaming in the middle of the
  // chase.
  StopAllCoroutines();
  toNormalRoutine_ = {};
  coolingDown_ = false;
  isActivityPlaying = false;
  enemyState = EnemyState::Chase;
  ++chaseCount_;
  SetSpeed(0);
  BeforeChaseDelay = chaseStartDelay;
  RunSimpleAnimation("PointingOut");
  // The deadline is set before the start delay, so pointing uses up part of it: with a
  // chaseDuration of 20 and a chaseStartDelay of 2 he runs for about 18 seconds.
  chaseTime = world().clock().UtcNow() +
              std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(chaseDuration));
  // isOnce stays set until the chase ends by tiring, catch, sleep or a reaction's return, each of
  // which clears it so that the next chase sounds again.
  if (!isOnce) {
    ChaseSound();
    SetEyesClosed(false);
    Invoke("RunningSound", runningSoundDelay);
  }
  isOnce = true;
  StartCoroutine(Chase());
}

void EnemyAI::ChaseSound() {
  Cue(SoundState::ChasingDialogueSound);
  Cue(SoundState::EnergyWarningOff);
  SetMusicState(world(), 1);
  EnableAndPlay(Emitter(world(), SoundEmitter::ChaseState));
}

void EnemyAI::RunningSound() { EnableAndPlay(DrRunning.Get()); }

// Turns the pointing into running, once. ChaseStep then keeps the path up to date and watches the
// deadline.
engine::Routine EnemyAI::Chase() {
  co_await engine::WaitForSeconds(BeforeChaseDelay);
  isChasing = true;
  CameraStartShaking();
  if (playerController) currentRoamPoint = playerController->transform();
  SetSpeed(runSpeed);
  SetDestination(PlayerPosition());
}

void EnemyAI::ChaseStep() {
  // The deadline stays in the past while he tires, so without this test each step would start
  // another cool-down and another return to roaming.
  if (coolingDown_) return;
  if (world().clock().UtcNow() >= chaseTime) {
    ChaseCoolDown();
    return;
  }
  if (!isChasing || !playerController || !navMeshAgent) return;
  const engine::Vec3 target = PlayerPosition();
  // The distance is measured from the agent's present goal, not from him: a player 0.5 away from
  // it keeps the path, one 0.8 away gets a new one.
  if (glm::distance(target, navMeshAgent->destination()) > kRepathDistance) SetDestination(target);
}

// Ends the running but leaves enemyState at Chase. ToNormalState resets it after its delay, and
// until then SightingStep cannot start a new chase.
void EnemyAI::ChaseCoolDown() {
  coolingDown_ = true;
  Stop(DrRunning.Get());
  CameraStopShaking();
  RunSimpleAnimation("GettingTired");
  SetMusicState(world(), 0);
  Stop(Emitter(world(), SoundEmitter::ChaseState));
  SetSpeed(0);
  isOnce = false;
  StartToNormalState("");
}

void EnemyAI::CameraStartShaking() {
  engine::Camera* camera = playerController ? playerController->cameraShake.Get() : nullptr;
  if (!camera) return;
  camera->shakeStrength = 0.03f;
  camera->shake = true;
}

// Clears isChasing before looking for the camera, so the flag falls even when there is none to
// calm. ChaseStep and ThreatStep both read it.
void EnemyAI::CameraStopShaking() {
  isChasing = false;
  engine::Camera* camera = playerController ? playerController->cameraShake.Get() : nullptr;
  if (!camera) return;
  camera->shakeStrength = 0;
  camera->shake = false;
}

void EnemyAI::Attack() {
  // Nothing that was under way (a reaction's return to roaming, the chase's start) outlives the catch.
  StopAllCoroutines();
  toNormalRoutine_ = {};
  // Has to come after StopAllCoroutines, which would end the catch scene too.
  StartCoroutine(PositionCameraFinal());
  // The footsteps may still be waiting on their delay; stopping the emitter alone would let them
  // start during the catch.
  CancelInvoke("RunningSound");
  Stop(DrRunning.Get());
  SetSpeed(0);
  isOnce = false;
  if (navMeshAgent) navMeshAgent->Stop();
  Cue(SoundState::EnergyWarningOff);
  Cue(SoundState::PowerUpGrabSoundStop);

  MenuManager* router = MenuManager::Registered(world());
  PlayerController* player = playerController.Get();
  if (player) {
    player->Reposition(transform()->Find("TargetTransform"));
    if (player->playerRig) player->playerRig->SetActive(true);
  }
  if (router && router->storeObj) router->storeObj->SetActive(false);

  RunSimpleAnimation("ENEMY_CATCH");
  if (GameplayManager* level = GameplayManager::Live(world())) level->DisableComponents();
  if (player && player->playerAnimator && player->playerAnimator->HasParameter("Catch"))
    player->playerAnimator->SetBool("Catch", true);
  if (dogController) dogController->Bark();
  if (router && router->inventoryObj) router->inventoryObj->SetActive(false);
  if (UIManager* hud = UIManager::Instance.Get(); hud && hud->offScreenIndicator) hud->offScreenIndicator->SetActive(false);
  Cue(SoundState::LevelFailed);
}

// Plays the catch in stages, timed from Attack: the first pose at 0.05 seconds, the player moved
// to the hand at 1.05, the Caught state at 2.05 and the fail screen at 5.05.
engine::Routine EnemyAI::PositionCameraFinal() {
  // Pos and Rot are checked separately, so a list with no entry for a stage leaves that part of
  // the camera's pose as it was.
  auto pose = [this](size_t stage) {
    engine::Camera* camera = camOnCatch.Get();
    if (!camera) return;
    if (stage < Pos.size()) camera->transform()->SetLocalPosition(Pos[stage]);
    if (stage < Rot.size()) camera->transform()->SetLocalEulerAngles(Rot[stage]);
  };
  co_await engine::WaitForSeconds(0.05);
  pose(0);
  if (camOnCatch) camOnCatch->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds(1);
  if (playerController) playerController->Reposition(handTargetTransform.Get());
  pose(1);
  co_await engine::WaitForSeconds(1);
  Cue(SoundState::AriCaught);
  if (playerController) playerController->playerState = PlayerStates::Caught;
  if (MenuManager* router = MenuManager::Registered(world()); router && router->inventoryObj)
    router->inventoryObj->SetActive(false);
  pose(2);
  co_await engine::WaitForSeconds(3);
  if (MenuManager* router = MenuManager::Registered(world())) router->FailScreen(true);
}

void EnemyAI::PositionPlayer() {
  if (playerController) playerController->Reposition(handTargetTransform.Get());
}

// Keeps the agent stopped and ends a running sleep power-up. EndSleepOnCatch zeroes
// sleepTimeDuration, so the next step does not repeat it.
void EnemyAI::AttackingStep() {
  if (navMeshAgent) navMeshAgent->Stop();
  ControlPanel* panel = Panel(world());
  if (panel && panel->sleepTimeDuration > 0) EndSleepOnCatch();
}

void EnemyAI::EndSleepOnCatch() {
  SetEyesClosed(false);
  Stop(LongshotSleeping.Get());
  isSleep = false;
  // A wake-up left pending would fire during the catch, set enemyState to None and give him back
  // his walking speed.
  CancelInvoke("ToStopSleep");
  if (ControlPanel* panel = Panel(world())) {
    panel->sleepTimeDuration = 0;
    if (panel->sleepTimer) panel->sleepTimer->gameObject()->SetActive(false);
  }
  Cue(SoundState::ThreatSoundOff);
}

}  // namespace game
