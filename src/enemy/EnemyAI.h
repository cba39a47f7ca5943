#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio/IScientistState.h"
#include "core/EnemyRoamArea.h"
#include "core/SoundState.h"
#include "enemy/EnemyState.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Animator;
class AudioEmitter;
class Camera;
class Collider;
class GameObject;
class NavMeshAgent;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class DogController;
class EnvironmentManager;
class PlayerController;
class ThreatRange;

/// The scientist. The mind (this file's .cpp) runs his per-frame and per-step order; the concerns
/// live one per file: roaming and activities (EnemyRoaming.cpp), senses (EnemySenses.cpp), the
/// chase and the catch (EnemyChase.cpp), reactions to power-ups and traps (EnemyReactions.cpp) and
/// movement on the navmesh (EnemyMovement.cpp).
class EnemyAI : public engine::Component, public IScientistState {
 public:
  static void Describe(engine::TypeBuilder<EnemyAI>& t);

  // --- Roaming, and what the level, the HUD and the interaction controller ask of him.
  /// Chooses the next thing to do: the objective once it is complete, else a roam point.
  void MoveToRandomRoamPoint();
  /// The door bell: he walks to it; rung again while he answers it, he chases the player.
  void IsDoorBellRinged();
  /// A sub-objective was completed: he investigates where the player stood, 5 s later.
  void MoveToPrviousObjective();
  /// A prank is finished: he walks to it.
  void SetEnemyDestination(engine::Transform* MoveTowardsPoint);
  /// The same as an operation by name: walks to the level controller's objective transform.
  void MoveToGameObjective();
  /// His own transform (the level controller revives the player where he stands).
  engine::Transform* CurrentPosition() const;
  EnemyState EnemystateReturn() const { return enemyState; }
  std::string_view EnemyStateName() const override;

  // --- Chase and catch.
  void ChasePlayer();
  void ChaseCoolDown();
  void Attack();
  /// Places the caught player at `handTargetTransform` (for the catch animation).
  void PositionPlayer();
  void CameraStartShaking();
  void CameraStopShaking();

  /// Something touched his body (EnemyBody): the player is caught.
  void BodyTouched(const engine::GameObject& other);

  // --- Reactions.
  void AnimSalt();
  void AnimPin();
  void AnimCake();
  void AnimSleep();
  void AnimBearTrap();
  void AnimSleepFreeze();

  // --- What the report and the tests read.
  /// Chases started and catches made in this life.
  int chaseCount() const { return chaseCount_; }
  int catchCount() const { return catchCount_; }

  /// Catch, chase, arrival, facing at an activity, the animator's speed, the sleep freeze.
  void Update() override;
  /// The look ray, the sighting and the threat feedback.
  void FixedUpdate() override;

  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PlayerController> playerController;
  engine::Ref<ThreatRange> threatRange;
  EnemyState enemyState = EnemyState::None;
  engine::Ref<engine::Camera> camOnCatch;
  engine::Ref<engine::Camera> RenderCamera;
  engine::Ref<engine::Transform> currentRoamPoint;
  engine::Vec3 previousRoamPoint{0, 0, 0};
  bool containChild = false;
  bool isReachedDestination = false;
  bool isPerfromTask = false;
  std::vector<engine::Vec3> Pos;
  std::vector<engine::Vec3> Rot;
  bool isSoundHigh = false;
  bool isSoundLow = false;
  engine::Ref<EnvironmentManager> environmentManager;
  engine::Ref<engine::SkinnedMeshRenderer> head;
  engine::Ref<engine::GameObject> objectInSight;
  engine::Ref<engine::Transform> lineOfSight;
  engine::Ref<engine::Transform> handPickupTransform;
  engine::Ref<engine::Transform> handTargetTransform;
  float interactionDistance = 2;
  float chaseDuration = 20;
  float maxDetectionRange = 20;
  bool isChasing = false;
  engine::SystemTime chaseTime{};
  float BeforeChaseDelay = 0.25f;
  engine::Ref<engine::Transform> DoorBellTransform;
  bool isBellRinged = false;
  bool isActivity = false;
  bool isActivityPlaying = false;
  bool isOnce = false;
  int isActivityIndex = 0;
  engine::Ref<DogController> dogController;
  EnemyRoamArea roamArea = EnemyRoamArea::Both;
  engine::SystemTime isChaseTimeEnabled{};
  engine::Ref<engine::AudioEmitter> DrRunning;
  engine::Ref<engine::AudioEmitter> LongshotSleeping;
  bool isSleep = false;

  // Tunables of his template (the defaults are the house's values).
  /// Arrival: the remaining distance below which a destination counts as reached.
  float arrivalDistance = 0.5f;
  /// Speed after a chase or a reaction, and while running after the player.
  float normalSpeed = 3;
  float runSpeed = 5.5f;
  /// Seconds from spotting the player to running (every chase).
  float chaseStartDelay = 1;
  /// Seconds of the cool-down and of every short reaction.
  float normalStateDelay = 3.2f;
  /// Sleeping pills: asleep this long after the reaction, then awake this long before roaming.
  float sleepExtraDelay = 1.9f;
  float wakeDelay = 3.5f;
  /// The sleep power-up's length.
  float sleepFreezeSeconds = 60;
  /// A finished step is investigated this many seconds later.
  float investigateDelay = 5;
  /// A pickup he looks at is in his hand this many seconds later.
  float pickupDelay = 0.75f;
  /// Seconds from the sighting to his running footsteps.
  float runningSoundDelay = 2;
  /// A walk that makes no headway for this long is given up for a new choice.
  float stuckSeconds = 6;

 protected:
  /// Takes the level's roam data, player, dog and roam area, his agent and animator, and roams.
  void Start() override;
  void OnDisable() override;

 private:
  // Roaming (EnemyRoaming.cpp).
  void SetRoamPoint();
  void GetRadomRoamSubPoint();
  void PerformActivityAnimations();
  void PerformTasksAnimations();
  void PerformRandomIdle();
  void StartAnimation(std::string_view clipName);
  engine::Routine RunAnimation(std::string clipName);
  void RunSimpleAnimation(std::string_view clipName);
  bool HasAnimatorState(std::string_view state) const;
  void SetDestinationEnemy();
  /// The interaction controller's call by name: the prank is the level controller's objective.
  void SetEnemyDestinationToObjective();
  bool IsSerumLevel() const;
  void ArrivalStep();

  // Movement (EnemyMovement.cpp).
  void SetDestination(engine::Transform* target);
  void SetDestination(const engine::Vec3& target);
  void SetSpeed(float speed);
  void Trigger(std::string_view trigger);
  void SetEyesClosed(bool closed);
  void ProgressStep();

  // Senses (EnemySenses.cpp).
  bool IsFront() const;
  bool IsLineOfSight() const;
  bool IsChaseTimeActive() const;
  void LookRayStep();
  void PickUp(engine::GameObject& object);
  engine::Routine PickUpLater();
  void SightingStep();
  void ThreatStep();
  engine::Vec3 EyePosition() const;
  engine::Vec3 PlayerPosition() const;

  // Chase and catch (EnemyChase.cpp).
  void ChaseSound();
  void RunningSound();
  engine::Routine Chase();
  engine::Routine PositionCameraFinal();
  void ChaseStep();
  void AttackingStep();
  void EndSleepOnCatch();

  // Reactions (EnemyReactions.cpp).
  void ShortReaction(std::string_view state, SoundState cue);
  engine::Routine ToNormalState(std::string clipname);
  void StartToNormalState(std::string_view clipname);
  void ToStopSleep();
  void ChaseStopOnSleeping();

  void Cue(SoundState cue) const;

  engine::RoutineHandle toNormalRoutine_;
  std::string routineClip_;
  int chaseCount_ = 0;
  int catchCount_ = 0;
  bool coolingDown_ = false;
  float lastRemaining_ = 0;
  double stuckTime_ = 0;
};

}  // namespace game
