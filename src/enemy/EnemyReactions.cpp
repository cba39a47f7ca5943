// The scientist's reactions to what the player throws at him: salt, pin, cake, sleeping pills,
// a bear trap, and the sleep power-up's freeze; and his way back to roaming.
#include "core/SoundState.h"
#include "audio/SoundManager.h"
#include "enemy/EnemyAI.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

void StopEmitter(engine::World& world, SoundEmitter which) {
  SoundManager* sound = SoundManager::Registered(world);
  if (engine::AudioEmitter* emitter = sound ? sound->Emitter(which) : nullptr) emitter->Stop();
}

void SetMusicState(engine::World& world, float state) {
  SoundManager* sound = SoundManager::Registered(world);
  if (engine::AudioEmitter* music = sound ? sound->Emitter(SoundEmitter::gameplayMusic) : nullptr)
    music->SetParameter("State", state);
}

}  // namespace

// Shared course of the brief reactions: pose, sound, halt, then the delayed return. enemyState is
// left alone, so a reaction during a chase still counts as Chase until ToNormalState settles it.
void EnemyAI::ShortReaction(std::string_view state, SoundState cue) {
  RunSimpleAnimation(state);
  Cue(cue);
  SetSpeed(0);
  StartToNormalState("");
}

void EnemyAI::AnimSalt() { ShortReaction("GettingAngry", SoundState::EnemyAngry); }
void EnemyAI::AnimPin() { ShortReaction("GettingAngry", SoundState::EnemyAngry); }
void EnemyAI::AnimCake() { ShortReaction("HeadHitFall", SoundState::EnemyFalling); }
void EnemyAI::AnimBearTrap() { ShortReaction("GettingAngry", SoundState::EnemyAngry); }

void EnemyAI::AnimSleep() {
  RunSimpleAnimation("Sleep");
  Cue(SoundState::EnemySleep);
  SetEyesClosed(true);
  SetSpeed(0);
  StartToNormalState("Sleep");
}

void EnemyAI::StartToNormalState(std::string_view clipname) {
  // The routine outlives this call, so it gets its own copy of the name instead of the caller's
  // view.
  toNormalRoutine_ = StartCoroutine(ToNormalState(std::string(clipname)));
}

// Waits out a reaction and sends him roaming. Most reactions wait normalStateDelay only; "Sleep"
// adds sleepExtraDelay, opens his eyes, then adds wakeDelay before he moves.
engine::Routine EnemyAI::ToNormalState(std::string clipname) {
  co_await engine::WaitForSeconds(normalStateDelay);
  if (clipname == "Sleep") {
    co_await engine::WaitForSeconds(sleepExtraDelay);
    SetEyesClosed(false);
    co_await engine::WaitForSeconds(wakeDelay);
  }
  toNormalRoutine_ = {};
  Trigger("CancelActivity");
  // Chase here means either a reaction that struck during the chase or the return begun by
  // ChaseCoolDown. In the second case coolingDown_ is set and the sounds and shake have already
  // been stopped.
  if (enemyState == EnemyState::Chase) {
    isOnce = false;
    // A reaction that outlasts the chase's running ends the chase with it: no music, footsteps or
    // shake are left behind once he roams again.
    if (!coolingDown_) {
      if (DrRunning) DrRunning->Stop();
      CancelInvoke("RunningSound");
      CameraStopShaking();
      SetMusicState(world(), 0);
      StopEmitter(world(), SoundEmitter::ChaseState);
    }
  }
  coolingDown_ = false;
  // ArrivalStep acts only in this state; without the reset he would reach the point chosen below
  // and do nothing there.
  enemyState = EnemyState::None;
  SetSpeed(normalSpeed);
  MoveToRandomRoamPoint();
}

void EnemyAI::AnimSleepFreeze() {
  RunSimpleAnimation("SleepFreeze");
  SetEyesClosed(true);
  if (LongshotSleeping) {
    LongshotSleeping->SetEnabled(true);
    LongshotSleeping->Play();
  }
  SetSpeed(0);
  // An activity or reaction under way would end the freeze's pose and send him roaming.
  StopAllCoroutines();
  toNormalRoutine_ = {};
  // Must be tested before the next line overwrites the state, or the chase's music, footsteps and
  // shake would go on through the freeze.
  if (enemyState == EnemyState::Chase) ChaseStopOnSleeping();
  enemyState = EnemyState::SleepFreeze;
  // Holds off sightings and the door bell until ToStopSleep or EndSleepOnCatch clears it.
  isSleep = true;
  Invoke("ToStopSleep", sleepFreezeSeconds);
}

// Undoes the chase's sounds, shake and flags but not enemyState, which the caller replaces.
void EnemyAI::ChaseStopOnSleeping() {
  if (DrRunning) DrRunning->Stop();
  CancelInvoke("RunningSound");
  CameraStopShaking();
  SetMusicState(world(), 0);
  isOnce = false;
  coolingDown_ = false;
  StopEmitter(world(), SoundEmitter::ChaseState);
}

void EnemyAI::ToStopSleep() {
  // When he is woken early, the timed call is still pending and would wake him a second time,
  // cutting into whatever he does by then.
  CancelInvoke("ToStopSleep");
  SetEyesClosed(false);
  isSleep = false;
  if (LongshotSleeping) {
    LongshotSleeping->Stop();
    LongshotSleeping->SetEnabled(false);
  }
  enemyState = EnemyState::None;
  SetSpeed(normalSpeed);
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (ControlPanel* panel = level->uiManager ? level->uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr) {
      panel->sleepTimeDuration = 0;
      if (panel->sleepTimer) panel->sleepTimer->gameObject()->SetActive(false);
    }
  // RunAnimation ends in MoveToRandomRoamPoint, so this alert also leads him back to roaming.
  StartAnimation("ENEMY_ALERT");
}

}  // namespace game
