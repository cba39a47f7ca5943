// What the scientist does while he is not chasing: roam points, sub-points, activities, the idle
// and task animations, the door bell, investigations and the walk to a finished prank.
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "enemy/EnvironmentManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "missions/ILevelScript.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

namespace {
/// How long an animation without a clip holds him (a figure still missing that state).
constexpr double kMissingClipSeconds = 2;
/// The wait before an animation routine plays its state.
constexpr double kAnimationLeadIn = 0.25;
}  // namespace

// The point where idles, activities, reactions and given-up walks come together again to choose
// what is next. Once the objective is complete it leads to the objective instead of a random
// point.
void EnemyAI::MoveToRandomRoamPoint() {
  GameplayManager* level = GameplayManager::Live(world());
  if (level && level->objectiveComplete) {
    // An investigation still waiting on its delay would replace the objective as his destination.
    CancelInvoke("SetDestinationEnemy");
    MoveToGameObjective();
    return;
  }
  SetRoamPoint();
  isBellRinged = false;
  // PerformActivityAnimations switches this on for the piano; choosing the next roam point
  // switches it off.
  if (level && level->PianoOB) level->PianoOB->SetActive(false);
}

void EnemyAI::MoveToGameObjective() {
  GameplayManager* level = GameplayManager::Live(world());
  Trigger("CancelActivity");
  currentRoamPoint = level ? level->objectiveTransform : nullptr;
  // A null target is ignored by SetDestination, so without a level or an objective the agent keeps
  // its former goal.
  SetDestination(currentRoamPoint.Get());
}

bool EnemyAI::IsSerumLevel() const {
  GameplayManager* level = GameplayManager::Live(world());
  if (!level || !level->currentLevelObject) return false;
  for (const ILevelScript* script : level->currentLevelObject->GetComponents<ILevelScript>())
    if (script->LevelScriptName() == "SerumXLevel") return true;
  return false;
}

void EnemyAI::SetRoamPoint() {
  // The upper bound of Range is left out, as the indexing below relies on, so the draw for an
  // activity succeeds for one value in eight.
  engine::Random& random = world().random();
  // The serum level leaves the flag as it was (never set there): no activities in that level.
  if (!IsSerumLevel()) isActivity = random.Range(0, 8) == 0;
  engine::Transform* point = nullptr;
  if (environmentManager) {
    const EnvironmentManager::Environments& env = environmentManager->environments;
    if (isActivity && env.activities.size() >= 2) {
      // The draw starts at 1, so entry 0 is never chosen and at least two entries are needed: with
      // four, the index is 1, 2 or 3.
      isActivityIndex = random.Range(1, static_cast<int>(env.activities.size()));
      point = env.activities[static_cast<size_t>(isActivityIndex)].activityTransform.Get();
    } else {
      // First takes the upper floor, Both draws between the two floors, and any other area takes
      // the ground floor.
      bool upper = roamArea == EnemyRoamArea::First;
      if (roamArea == EnemyRoamArea::Both) upper = random.Range(0, 2) == 0;
      const auto& points = upper ? env.FirstFloorSearch : env.GroundFloorSearch;
      if (!points.empty()) point = points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))].Get();
    }
  }
  currentRoamPoint = point;
  if (!point) return;
  SetDestination(point);
  // Has to follow SetDestination, which clears containChild.
  containChild = point->childCount() > 0;
}

// Notices the end of a walk and starts what follows. Only the None state counts, so chases,
// freezes and finished levels do not set off idles.
void EnemyAI::ArrivalStep() {
  if (enemyState != EnemyState::None || isReachedDestination || !navMeshAgent) return;
  if (navMeshAgent->pathPending() || navMeshAgent->remainingDistance() >= arrivalDistance) return;
  // Makes each arrival count once; the next SetDestination clears it.
  isReachedDestination = true;
  if (isBellRinged)
    StartAnimation("ENEMY_ALERT");
  else
    GetRadomRoamSubPoint();
}

// At a point with children, two draws in three (r of 1 or 2) send him on to a random child.
// SetDestination clears containChild, so arriving there leads to the task animation instead of a
// further child. A draw of 0 or a point without children gives a random idle.
void EnemyAI::GetRadomRoamSubPoint() {
  const int r = world().random().Range(0, 3);
  engine::Transform* point = currentRoamPoint.Get();
  if (r != 0 && containChild && !isActivity && point && point->childCount() > 0) {
    engine::Transform* sub = point->GetChild(world().random().Range(0, point->childCount()));
    currentRoamPoint = sub;
    isPerfromTask = true;
    SetDestination(sub);
  } else if (!isActivity) {
    if (isPerfromTask) {
      isPerfromTask = false;
      PerformTasksAnimations();
    } else {
      PerformRandomIdle();
    }
  } else {
    isActivityPlaying = true;
    PerformActivityAnimations();
  }
}

// Of the six values, 1 and 4 both give HandTest, so it comes up twice as often as each of the
// others.
void EnemyAI::PerformTasksAnimations() {
  switch (world().random().Range(0, 6)) {
    case 0: StartAnimation("Idea"); break;
    case 1:
    case 4:
      Cue(SoundState::EnemyHandTest);
      StartAnimation("HandTest");
      break;
    case 2: StartAnimation("RotatingKnob"); break;
    case 3:
      Cue(SoundState::EnemyChin);
      StartAnimation("ChinItching");
      break;
    // Only the animation: isSleep stays false and his eyes are not closed, so he can still sight
    // the player.
    default: StartAnimation("Sleep"); break;
  }
}

// Values 0 to 2 give sleep, 3 the alert, and 4 and 5 send him on without a pause.
void EnemyAI::PerformRandomIdle() {
  const int r = world().random().Range(0, 6);
  if (r <= 2)
    StartAnimation("Sleep");
  else if (r == 3)
    StartAnimation("ENEMY_ALERT");
  else
    MoveToRandomRoamPoint();
}

void EnemyAI::PerformActivityAnimations() {
  const auto* env = environmentManager ? &environmentManager->environments : nullptr;
  // With no usable entry he moves on, since no animation would follow to end the stop.
  if (!env || isActivityIndex < 0 || static_cast<size_t>(isActivityIndex) >= env->activities.size()) {
    MoveToRandomRoamPoint();
    return;
  }
  switch (env->activities[static_cast<size_t>(isActivityIndex)].activityAnimations) {
    case ActivityAnimation::PlayingPiano:
      StartAnimation("PlayingPiano");
      if (GameplayManager* level = GameplayManager::Live(world()); level && level->PianoOB) level->PianoOB->SetActive(true);
      break;
    case ActivityAnimation::EnemyAlert:
      Cue(SoundState::EnemyAlert);
      StartAnimation("EnemyAlert");
      break;
    case ActivityAnimation::ChinItching:
      Cue(SoundState::EnemyChin);
      StartAnimation("ChinItching");
      break;
    case ActivityAnimation::HandTest:
      Cue(SoundState::EnemyHandTest);
      StartAnimation("HandTest");
      break;
    default: MoveToRandomRoamPoint(); break;
  }
}

// The name is copied because the routine plays it after this call has returned.
void EnemyAI::StartAnimation(std::string_view clipName) { StartCoroutine(RunAnimation(std::string(clipName))); }

// Plays one state, waits for its clip and goes on roaming. With the lead-in, a clip of 3 seconds
// holds him for 3.25. The wait goes by the clip of the same name as the state, whether or not that
// state could be played.
engine::Routine EnemyAI::RunAnimation(std::string clipName) {
  co_await engine::WaitForSeconds(kAnimationLeadIn);
  RunSimpleAnimation(clipName);
  routineClip_ = clipName;
  containChild = false;
  const engine::AnimationClip* clip = animator ? animator->FindClip(clipName) : nullptr;
  co_await engine::WaitForSeconds(clip ? clip->length : kMissingClipSeconds);
  Trigger("CancelActivity");
  isActivityPlaying = false;
  routineClip_.clear();
  MoveToRandomRoamPoint();
}

// The first ring calls him to the door. isBellRinged stays set until MoveToRandomRoamPoint picks a
// new point, so a ring during the alert at the door also starts a chase.
void EnemyAI::IsDoorBellRinged() {
  if (isSleep) return;
  if (isBellRinged) {
    // Rung again before he has answered: he has had enough and comes for the player.
    ChasePlayer();
    return;
  }
  currentRoamPoint = DoorBellTransform;
  isBellRinged = true;
  Trigger("CancelActivity");
  SetDestination(DoorBellTransform.Get());
}

// Notes where the player is now and walks there after investigateDelay. He heads for the noted
// position, even if the player has moved on meanwhile.
void EnemyAI::MoveToPrviousObjective() {
  if (playerController) {
    currentRoamPoint = playerController->transform();
    previousRoamPoint = playerController->transform()->position();
  }
  // A repeated call restarts the delay, so several in a row end in one walk, to the latest
  // position.
  CancelInvoke("SetDestinationEnemy");
  GameplayManager* level = GameplayManager::Live(world());
  // A completed objective takes precedence, so no investigation is scheduled then.
  if (!(level && level->objectiveComplete)) Invoke("SetDestinationEnemy", investigateDelay);
}

void EnemyAI::SetDestinationEnemy() {
  Trigger("CancelActivity");
  SetDestination(previousRoamPoint);
}

// A null point clears currentRoamPoint, but the agent goes on to its former goal.
void EnemyAI::SetEnemyDestination(engine::Transform* MoveTowardsPoint) {
  Trigger("CancelActivity");
  currentRoamPoint = MoveTowardsPoint;
  SetDestination(MoveTowardsPoint);
}

void EnemyAI::SetEnemyDestinationToObjective() {
  GameplayManager* level = GameplayManager::Live(world());
  SetEnemyDestination(level ? level->objectiveTransform.Get() : nullptr);
}

}  // namespace game
