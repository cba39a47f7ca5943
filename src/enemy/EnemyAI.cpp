/*
 * Runs the scientist's steps in a fixed order: Update takes the catch, chase, sleep and arrival,
 * FixedUpdate the senses. Start gathers what he needs from the level and then picks his first
 * goal. enemyState decides which steps run, and Attacking, entered through BodyTouched, shuts out
 * all but AttackingStep. isSleep is a separate flag that forces the state to SleepFreeze in each
 * Update outside a catch.
 */
#include "enemy/EnemyAI.h"

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "enemy/DogController.h"
#include "enemy/EnvironmentManager.h"
#include "enemy/ThreatRange.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/audio/AudioEmitter.h"
#include "services/EstimateDevicePerformance.h"

namespace game {

// The operation named SetEnemyDestination leads to SetEnemyDestinationToObjective, which needs no
// argument; the C++ method of that name takes a transform.
void EnemyAI::Describe(engine::TypeBuilder<EnemyAI>& t) {
  t.Field("navMeshAgent", &EnemyAI::navMeshAgent)
      .Field("animator", &EnemyAI::animator)
      .Field("threatRange", &EnemyAI::threatRange)
      .Field("enemyState", &EnemyAI::enemyState)
      .Field("camOnCatch", &EnemyAI::camOnCatch)
      .Field("RenderCamera", &EnemyAI::RenderCamera)
      .Field("Pos", &EnemyAI::Pos)
      .Field("Rot", &EnemyAI::Rot)
      .Field("isSoundHigh", &EnemyAI::isSoundHigh)
      .Field("isSoundLow", &EnemyAI::isSoundLow)
      .Field("head", &EnemyAI::head)
      .Field("lineOfSight", &EnemyAI::lineOfSight)
      .Field("handPickupTransform", &EnemyAI::handPickupTransform)
      .Field("handTargetTransform", &EnemyAI::handTargetTransform)
      .Field("interactionDistance", &EnemyAI::interactionDistance)
      .Field("chaseDuration", &EnemyAI::chaseDuration)
      .Field("maxDetectionRange", &EnemyAI::maxDetectionRange)
      .Field("isChasing", &EnemyAI::isChasing)
      .Field("BeforeChaseDelay", &EnemyAI::BeforeChaseDelay)
      .Field("roamArea", &EnemyAI::roamArea)
      .Field("DrRunning", &EnemyAI::DrRunning)
      .Field("LongshotSleeping", &EnemyAI::LongshotSleeping)
      .Field("isSleep", &EnemyAI::isSleep)
      .Field("arrivalDistance", &EnemyAI::arrivalDistance)
      .Field("normalSpeed", &EnemyAI::normalSpeed)
      .Field("runSpeed", &EnemyAI::runSpeed)
      .Field("chaseStartDelay", &EnemyAI::chaseStartDelay)
      .Field("normalStateDelay", &EnemyAI::normalStateDelay)
      .Field("sleepExtraDelay", &EnemyAI::sleepExtraDelay)
      .Field("wakeDelay", &EnemyAI::wakeDelay)
      .Field("sleepFreezeSeconds", &EnemyAI::sleepFreezeSeconds)
      .Field("investigateDelay", &EnemyAI::investigateDelay)
      .Field("pickupDelay", &EnemyAI::pickupDelay)
      .Field("runningSoundDelay", &EnemyAI::runningSoundDelay)
      .Field("stuckSeconds", &EnemyAI::stuckSeconds)
      .Operation("MoveToRandomRoamPoint", &EnemyAI::MoveToRandomRoamPoint)
      .Operation("IsDoorBellRinged", &EnemyAI::IsDoorBellRinged)
      .Operation("MoveToPrviousObjective", &EnemyAI::MoveToPrviousObjective)
      .Operation("MoveToGameObjective", &EnemyAI::MoveToGameObjective)
      .Operation("SetDestinationEnemy", &EnemyAI::SetDestinationEnemy)
      .Operation("SetEnemyDestination", &EnemyAI::SetEnemyDestinationToObjective)
      .Operation("ChasePlayer", &EnemyAI::ChasePlayer)
      .Operation("ChaseCoolDown", &EnemyAI::ChaseCoolDown)
      .Operation("Attack", &EnemyAI::Attack)
      .Operation("PositionPlayer", &EnemyAI::PositionPlayer)
      .Operation("CameraStartShaking", &EnemyAI::CameraStartShaking)
      .Operation("CameraStopShaking", &EnemyAI::CameraStopShaking)
      .Operation("RunningSound", &EnemyAI::RunningSound)
      .Operation("AnimSalt", &EnemyAI::AnimSalt)
      .Operation("AnimPin", &EnemyAI::AnimPin)
      .Operation("AnimCake", &EnemyAI::AnimCake)
      .Operation("AnimSleep", &EnemyAI::AnimSleep)
      .Operation("AnimBearTrap", &EnemyAI::AnimBearTrap)
      .Operation("AnimSleepFreeze", &EnemyAI::AnimSleepFreeze)
      .Operation("ToStopSleep", &EnemyAI::ToStopSleep);
}

engine::Transform* EnemyAI::CurrentPosition() const { return transform(); }

std::string_view EnemyAI::EnemyStateName() const { return engine::EnumName(enemyState); }

// Without a registered manager the cue is dropped.
void EnemyAI::Cue(SoundState cue) const {
  if (GameManager* manager = GameManager::Registered(world())) manager->ChangeState(cue);
}

void EnemyAI::Start() {
  if (!navMeshAgent) navMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (GameplayManager* level = GameplayManager::Live(world())) {
    environmentManager = level->environmentManager;
    if (level->playerCharacter) playerController = level->playerCharacter->GetComponentInChildren<PlayerController>(true);
    if (level->dogCharacter) dogController = level->dogCharacter->GetComponentInChildren<DogController>(true);
  }
  // If there is no data for the current level, roamArea keeps the value it had.
  if (const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel))
    roamArea = level->enemyRoam;
  // The catch close-up is drawn without post-processing on devices short of memory.
  if (camOnCatch && EstimateDevicePerformance::isRamLowerThanThreeGB()) camOnCatch->postProcessing = false;
  // Braking would slow him down before each goal; without it he keeps his pace up to the end.
  if (navMeshAgent) navMeshAgent->autoBraking = false;
  isChaseTimeEnabled = world().clock().UtcNow();
  // The door bell is the first activity in the list, so the order of that list matters. An empty
  // list leaves DoorBellTransform as it was.
  if (environmentManager && !environmentManager->environments.activities.empty())
    DoorBellTransform = environmentManager->environments.activities[0].activityTransform;
  // Comes last, so the choice can draw on the agent, roam area and activities set above.
  MoveToRandomRoamPoint();
}

void EnemyAI::OnDisable() {
  // Cleared so that, once enabled again, he does not take an old cool-down or routine for one
  // still running.
  coolingDown_ = false;
  toNormalRoutine_ = {};
}

void EnemyAI::Update() {
  // A catch comes before all else. Without this return the sleep block below could replace
  // Attacking with SleepFreeze.
  if (enemyState == EnemyState::Attacking) {
    AttackingStep();
    return;
  }
  // Runs ahead of the sleep test, so for a sleeper the state and speed set below have the last
  // word.
  if (enemyState == EnemyState::Chase) ChaseStep();
  if (isSleep) {
    // Asleep he stays put; nothing brings him back but waking (or a catch).
    enemyState = EnemyState::SleepFreeze;
    // Repeated in each frame, so a speed set elsewhere does not get a sleeper walking for long.
    SetSpeed(0);
    // A pending return to his routine would set him going in mid-sleep. Emptying the handle means
    // it is stopped once, not in every frame.
    if (toNormalRoutine_) {
      StopCoroutine(toNormalRoutine_);
      toNormalRoutine_ = {};
    }
  }
  ArrivalStep();
  // Set in each frame, so that the agent's own steering does not turn him away from the activity.
  if (isActivityPlaying && currentRoamPoint) transform()->SetRotation(currentRoamPoint->rotation());
  // The animation follows his real movement, not the speed setting: a velocity of (3, 0, 4) gives
  // 5, and blocked he gives 0.
  if (animator && navMeshAgent) animator->SetFloat("Velocity", glm::length(navMeshAgent->velocity()));
  // A completed objective ends the sleep early. The freeze above has still applied in this frame.
  if (isSleep)
    if (GameplayManager* level = GameplayManager::Live(world()); level && level->objectiveComplete) ToStopSleep();
  ProgressStep();
}

void EnemyAI::FixedUpdate() {
  // After a catch the senses rest, so they cannot react to a player he already holds.
  if (enemyState == EnemyState::Attacking) return;
  LookRayStep();
  SightingStep();
  ThreatStep();
}

void EnemyAI::BodyTouched(const engine::GameObject& touched) {
  // Goes by part of the name, not by tag: "Player(Clone)" counts, "player" does not. Renaming the
  // player's object would end the catches.
  if (touched.name().find("Player") == std::string::npos) return;
  // One catch counts once: further contacts neither raise catchCount_ nor start Attack again, and
  // after Completed or Failed a touch changes nothing.
  if (enemyState == EnemyState::Attacking || enemyState == EnemyState::Completed || enemyState == EnemyState::Failed)
    return;
  // Set before Attack, so a contact reported meanwhile is turned away above, and the next Update
  // goes straight to AttackingStep.
  enemyState = EnemyState::Attacking;
  ++catchCount_;
  CameraStopShaking();
  Attack();
}

}  // namespace game
