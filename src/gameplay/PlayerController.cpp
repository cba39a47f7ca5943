/*
 * Drives the player character on two clocks. Each frame sets the walker's speed; each physics step
 * checks for a fall, casts the sight ray, moves the crouch and updates the threat effects. Start
 * finds the enemy and UI that later steps read, and those steps tolerate either being absent. The
 * ray's result is kept in objectInSight, and a change of object runs the look-at rules and item
 * messages. Trigger zones are matched by tag in one table and forwarded to the tutorial's level
 * script. Enabling and disabling the component also switches the level's music and ambience.
 */
#include "gameplay/PlayerController.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <glm/geometric.hpp>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/UserPrefs.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "enemy/ThreatRange.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayTunables.h"
#include "gameplay/MissionRouting.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Image.h"
#include "platform/Log.h"
#include "platform/ui/Outline.h"
#include "platform/walker/CharacterWalker.h"
#include "platform/walker/SmoothPosition.h"
#include "platform/walker/TurnTowardCamera.h"
#include "platform/walker/WalkerCameraController.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

/// Names of the kinds of object the use button does something with (case-sensitive substrings).
constexpr std::string_view kUsableNames[] = {
    "Door",          "Drawer",       "Fridge",        "CoffeeMachine",  "Stove",          "BasinTab",
    "Lamp",          "BathRoom",     "Tv",            "CamMachine",     "Fan",            "Book",
    "Window",        "BigWindow",    "Circuit",       "HintCollect",    "Bonnet",         "RotateMachine",
    "EnergyDrink",   "Brick",        "Mug",           "Glass",          "File",           "Checker",
    "Radio",         "Role",         "Hanger",        "Bin",            "RedBooks",       "PageBook",
    "Cooker",        "Bell",         "Jar",           "lab",            "Vas",            "BrownChair",
    "FramePicture",  "switch",       "SkullFace",     "BrokenTable",    "Blue book",      "MoveableLight",
    "LockElevator",  "BoxBasement",  "SpeedBooster",  "SleepPortion",   "EnergyUnlimited", "GlassBroken",
    "Screen_turn_on", "CodeRead",    "CodeChange",    "Screen_turn_off", "BathtabHot",    "GeyserHot",
    "VendingMachineButt"};

/// The tutorial's trigger zones by tag, in the order they are tested.
struct TriggerStep {
  std::string_view tag;
  // Name of the operation to call on the tutorial's level script. It is empty for
  // TutorialComplete, which TutorialTrigger handles without a step call.
  std::string_view step;
};
// The tags are all different, so a zone matches at most one row and a new row can go anywhere.
constexpr TriggerStep kTriggerSteps[] = {
    {"InteractButtonActive", "TutorialStepZero"},
    {"LowEnergy", "TutorialSpeedLow"},
    {"SwipeActive", "TutorialStepThree"},
    {"SwipeDeactive", "TutorialStepFour"},
    {"EnergyReset", "EnergyReset"},
    {"JumpActive", "TutorialStepFive"},
    {"JumpDeactive", "TutorialStepSix"},
    {"LiftOn", "TutorialStepSixPart2"},
    {"ElevatorDeactive", "TutorialSixComp"},
    {"SwipeRight", "TutorialSixComp2"},
    {"SwipeRightStop", "TutorialSixComp3"},
    {"LiftButtonFind", "TutorialStepSeven"},
    {"TutorialComplete", ""},
    {"CameraDown", "TutorialSwipeDown"},
    {"CrouchHintOff", "TutorialStepEleven2"},
};

constexpr engine::Color kCrosshairLit{252 / 255.0f, 1, 0, 1};
// Same colour at about half opacity, since 128 / 255 is roughly 0.5.
constexpr engine::Color kCrosshairDim{252 / 255.0f, 1, 0, 128 / 255.0f};
constexpr float kCrosshairLitScale = 6;
constexpr float kCrosshairDimScale = 3;

void Cue(engine::World& world, SoundState cue) { GameManager::Instance(world)->ChangeState(cue); }

// Accepts null, so the result of an Emitter lookup can be passed in unchecked.
void SetEmitter(engine::AudioEmitter* emitter, bool enabled) {
  if (emitter) emitter->SetEnabled(enabled);
}

}  // namespace

// enemyController, uiManager and layerMask are not described, because Start fills them in at run
// time.
void PlayerController::Describe(engine::TypeBuilder<PlayerController>& t) {
  t.Field("interactionDistance", &PlayerController::interactionDistance)
      .Field("grabSpeed", &PlayerController::grabSpeed)
      .Field("throwStrength", &PlayerController::throwStrength)
      .Field("crouchHeightUpperLimit", &PlayerController::crouchHeightUpperLimit)
      .Field("crouchHeightLowerLimit", &PlayerController::crouchHeightLowerLimit)
      .Field("playerCrouchStartPos", &PlayerController::playerCrouchStartPos)
      .Field("playerCrouchEndPos", &PlayerController::playerCrouchEndPos)
      .Field("crouchSpeed", &PlayerController::crouchSpeed)
      .Field("fallLimitY", &PlayerController::fallLimitY)
      .Field("inventoryTransform", &PlayerController::inventoryTransform)
      .Field("mainCamera", &PlayerController::mainCamera)
      .Field("modelRootTransform", &PlayerController::modelRootTransform)
      .Field("playerAnimator", &PlayerController::playerAnimator)
      .Field("objectInSight", &PlayerController::objectInSight)
      .Field("playerRig", &PlayerController::playerRig)
      .Field("gloveRight", &PlayerController::gloveRight)
      .Field("gloveLeft", &PlayerController::gloveLeft)
      .Field("ariGlasses", &PlayerController::ariGlasses)
      .Field("walker", &PlayerController::walker)
      .Field("cameraShake", &PlayerController::cameraShake)
      .Field("cameraController", &PlayerController::cameraController)
      .Field("objectInHand", &PlayerController::objectInHand)
      .Field("isCrouching", &PlayerController::isCrouching)
      .Field("lowEnergy", &PlayerController::lowEnergy)
      .Field("playerState", &PlayerController::playerState)
      .Field("catchTransformPosition", &PlayerController::catchTransformPosition)
      .Field("catchTransformRotation", &PlayerController::catchTransformRotation)
      .Operation("UpdateCrouchingTransforms", &PlayerController::UpdateCrouchingTransforms);
}

// The two divisors compound. If both were 3, a profile speed of 9 would give 3 with low energy and
// 1 when also crouched. Converting to float first keeps the fraction in the result.
float PlayerController::MovementSpeedFor(int32_t currentPlayerSpeed, bool lowEnergy, bool isCrouching) {
  const PlayerTuning& tuning = GameplayTunables::Get().player;
  float speed = static_cast<float>(currentPlayerSpeed);
  if (lowEnergy) speed /= tuning.lowEnergySpeedDivisor;
  if (isCrouching) speed /= tuning.crouchSpeedDivisor;
  return speed;
}

bool PlayerController::IsInteractable(const engine::GameObject& object) {
  if (object.CompareTag("PickupObject") || object.CompareTag("MissionObject")) return true;
  const std::string& name = object.name();
  // A part may sit anywhere in the name: "OldDoor2" counts through "Door", but "door" does not.
  // Short parts reach far, as "lab" also accepts "label", so check a new entry against existing
  // object names.
  return std::any_of(std::begin(kUsableNames), std::end(kUsableNames),
                     [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

// An empty result has two meanings: the tag is unknown, or it is TutorialComplete, which has no
// step. The views point at string literals, so they stay valid after the call.
std::string_view PlayerController::TutorialStepFor(std::string_view tag) {
  for (const TriggerStep& entry : kTriggerSteps)
    if (entry.tag == tag) return entry.step;
  return {};
}

// Only the right glove is asked, since TurnOnGloves switches both together. Without a right glove
// the answer is false, whatever the left one shows.
bool PlayerController::IsGlovesOn() const { return gloveRight && gloveRight->activeSelf(); }

void PlayerController::TurnOnGloves(bool isOn) {
  if (gloveRight) gloveRight->SetActive(isOn);
  if (gloveLeft) gloveLeft->SetActive(isOn);
}

bool PlayerController::IsGlassesOn() const { return ariGlasses && ariGlasses->activeSelf(); }

void PlayerController::TurnOnGlasses(bool isOn) {
  if (ariGlasses) ariGlasses->SetActive(isOn);
}

// The enemy and UI references are looked up once, here. With no live level they stay null, and the
// sight and threat steps then skip the work that needs them.
void PlayerController::Start() {
  // The ray starts at the player's own camera, so without this exclusion it could stop on his own
  // collider.
  layerMask = ~engine::Layers::Bit(engine::Layers::kPlayer);
  if (playerRig) playerRig->SetActive(false);
  if (GameplayManager* level = GameplayManager::Live(world())) {
    if (level->enemyCharacter) enemyController = level->enemyCharacter->GetComponentInChildren<EnemyAI>(true);
    if (level->uiManager) uiManager = level->uiManager->GetComponentInChildren<UIManager>(true);
  }
  // The crosshair's highlight stays off: the sight shows through its size and colour instead.
  ControlPanel* panel = uiManager ? uiManager->controlPanelObj.Get() : nullptr;
  if (engine::GameObject* crosshair = panel ? panel->interactionPoint.Get() : nullptr)
    if (auto* outline = crosshair->GetComponent<engine::Outline>()) outline->SetEnabled(false);
}

// Gameplay music and outdoor ambience start only when the music preference is 1. For other values
// just the gameplay music emitter is switched off; the menu music and ambience emitters are left
// as they were.
void PlayerController::OnEnable() {
  SoundManager* sound = SoundManager::Instance(world());
  if (UserPrefs::music == 1) {
    SetEmitter(sound->Emitter(SoundEmitter::mainMenuMusic), false);
    SetEmitter(sound->Emitter(SoundEmitter::gameplayMusic), true);
    Cue(world(), SoundState::MainMusicOff);
    if (engine::AudioEmitter* music = sound->Emitter(SoundEmitter::gameplayMusic)) music->Play();
    SetEmitter(sound->Emitter(SoundEmitter::outdoorAmbience), true);
  } else {
    SetEmitter(sound->Emitter(SoundEmitter::gameplayMusic), false);
  }
}

// Both managers are fetched through Registered and checked for null, so disabling still works when
// either is no longer available.
void PlayerController::OnDisable() {
  if (SoundManager* sound = SoundManager::Registered(world())) {
    for (SoundEmitter which : {SoundEmitter::gameplayMusic, SoundEmitter::outdoorAmbience}) {
      if (engine::AudioEmitter* emitter = sound->Emitter(which)) {
        emitter->Stop();
        emitter->SetEnabled(false);
      }
    }
  }
  // Sent on every disable, whether or not the warning is sounding.
  if (GameManager* manager = GameManager::Registered(world())) manager->ChangeState(SoundState::EnergyWarningOff);
}

void PlayerController::Update() {
  // Recomputed every frame, so a change of energy or crouch needs no notification, and a speed
  // written to the walker from elsewhere lasts only until the next frame.
  if (walker) walker->movementSpeed = MovementSpeedFor(UserPrefs::currentPlayerSpeed, lowEnergy, isCrouching);
}

void PlayerController::FixedUpdate() {
  FallGuardStep();
  SightStep();
  // playerState decides whether the transition runs, while isCrouching picks its direction.
  // Standing up therefore advances here only while the state is still Crouching.
  if (playerState == PlayerStates::Crouching) UpdateCrouchingTransforms();
  // This is the speed the walker was given in Update, not a measured velocity.
  if (playerAnimator && walker) playerAnimator->SetFloat("HorizontalSpeed", walker->movementSpeed);
  ThreatStep();
}

// Remembers the last grounded position and returns the walker there once he drops below
// fallLimitY.
void PlayerController::FallGuardStep() {
  if (!walker) return;
  const engine::Vec3 at = transform()->position();
  if (walker->isGrounded()) lastFooting_ = at;
  // Until the walker has touched ground once there is nowhere to return him to, so nothing
  // happens. With the default limit of -60, a height of exactly -60 is still accepted and -60.5 is
  // not.
  if (at.y >= fallLimitY || !lastFooting_) return;
  engine::Log::Warning("player", "fell out of the world at (", at.x, ", ", at.y, ", ", at.z, "); put back at (",
                       lastFooting_->x, ", ", lastFooting_->y, ", ", lastFooting_->z, ")");
  walker->Teleport(*lastFooting_);
}

// Keeps objectInSight equal to the first thing the ray meets within interactionDistance, or null.
void PlayerController::SightStep() {
  if (!mainCamera) return;
  auto hit = engine::PhysicsSystem::Get(world()).Raycast(mainCamera->position(), mainCamera->forward(),
                                                          interactionDistance, layerMask);
  if (hit && hit->gameObject) {
    engine::GameObject& object = *hit->gameObject;
    // The look-at work runs only when the object changes, not on every physics step. Looking away
    // clears the reference, so looking back at the same object runs it again.
    if (objectInSight.Get() != &object) {
      objectInSight = &object;
      LookedAt(object);
    }
    // Evaluated on every step, so a tag or name that changes while the object stays in sight still
    // updates the crosshair.
    SetCrosshair(IsInteractable(object));
  } else if (objectInSight || crosshairLit_) {
    // Runs once after the sight is lost. With both the reference and the lit flag cleared, later
    // empty steps skip the crosshair work.
    objectInSight = nullptr;
    SetCrosshair(false);
  }
}

// The level's look-at rules run even without a UI, which is needed only for the item message.
void PlayerController::LookedAt(engine::GameObject& hit) {
  engine::World& w = world();
  MissionRouting::LookAt(w, hit, UserPrefs::player.CurrentLevel);
  if (!uiManager) return;
  for (const ItemsBO& item : ItemManager::Instance(w)->items) {
    // Tested before the load, so items with nothing to say never load their prefab.
    if (item.info.empty()) continue;
    const engine::GameObject* prefab = item.itemPrefab.Load(w);
    // Objects are tied to items by exact name, so a renamed copy gets no message. The loop does
    // not stop at a match: two items whose prefabs share a name both send theirs.
    if (prefab && prefab->name() == hit.name()) uiManager->MiniInfoMessage(item.info);
  }
}

void PlayerController::SetCrosshair(bool lit) {
  // Recorded before the early return, so the flag follows the sight even when there is no
  // crosshair to draw.
  crosshairLit_ = lit;
  ControlPanel* panel = uiManager ? uiManager->controlPanelObj.Get() : nullptr;
  engine::GameObject* crosshair = panel ? panel->interactionPoint.Get() : nullptr;
  if (!crosshair) return;
  const float scale = lit ? kCrosshairLitScale : kCrosshairDimScale;
  crosshair->transform()->SetLocalScale(engine::Vec3(scale, scale, scale));
  if (auto* image = crosshair->GetComponent<engine::Image>()) image->color = lit ? kCrosshairLit : kCrosshairDim;
}

// Decides between three cases in order: the player is inside the threat range, the enemy is
// chasing from outside it, or there is no threat and the effects are cleared.
void PlayerController::ThreatStep() {
  EnemyAI* enemy = enemyController.Get();
  if (!enemy) return;
  if (enemy->isChasing) Cue(world(), SoundState::ThreatSoundOff);
  // Inside the range, the alert, the camera shake and the sound flags keep their current values.
  if (enemy->threatRange && enemy->threatRange->isInRange) return;
  engine::GameObject* alert = uiManager ? uiManager->AlertEffect.Get() : nullptr;
  // Both the flag and the state must agree. An enemy flagged as chasing but in another state falls
  // through to the reset below.
  if (enemy->isChasing && enemy->enemyState == EnemyState::Chase) {
    if (alert) alert->SetActive(true);
    return;
  }
  if (cameraShake) cameraShake->shake = false;
  if (alert) alert->SetActive(false);
  // The flags are cleared right after this cue, so it is not sent again from here until one of
  // them is set anew.
  if (enemy->isSoundLow || enemy->isSoundHigh) Cue(world(), SoundState::ThreatSoundOff);
  enemy->isSoundLow = false;
  enemy->isSoundHigh = false;
}

void PlayerController::UpdateCrouchingTransforms() {
  // The fraction of the remaining distance covered in this step. At speed 6 and a step of 0.02 s
  // it is 0.12, so a crouching camera goes from 1.2 to 1.2 - 0.5 * 0.12 = 1.14. The clamp makes a
  // long step land on the target instead of passing it.
  const float t = std::clamp(crouchSpeed * static_cast<float>(world().time().deltaTime()), 0.0f, 1.0f);
  engine::Transform* body = nullptr;
  // The body is found by position in the hierarchy, as the first child of the first child.
  // Reordering those children would make the crouch move something else.
  if (transform()->childCount() > 0 && transform()->GetChild(0)->childCount() > 0)
    body = transform()->GetChild(0)->GetChild(0);

  const float heightTarget = isCrouching ? crouchHeightLowerLimit : crouchHeightUpperLimit;
  const float depthTarget = isCrouching ? playerCrouchEndPos : playerCrouchStartPos;
  if (mainCamera) {
    engine::Vec3 p = mainCamera->localPosition();
    // Moves only toward the target: a camera already at or below the crouch height is not raised
    // while crouching, nor one at or above standing height lowered when getting up.
    if (isCrouching ? p.y > heightTarget : p.y < heightTarget) {
      p.y += (heightTarget - p.y) * t;
      mainCamera->SetLocalPosition(p);
    }
  }
  if (body) {
    engine::Vec3 p = body->localPosition();
    // The same one-way rule on the z axis. With the defaults, crouching takes the body from 0
    // toward -0.2, the first 0.02 s step reaching -0.024.
    if (isCrouching ? p.z > depthTarget : p.z < depthTarget) {
      p.z += (depthTarget - p.z) * t;
      body->SetLocalPosition(p);
    }
  }
}

// Snaps the player onto the target with zero offset, identity rotation and unit scale, then
// attaches the model separately with its own hold pose. A null target changes nothing.
void PlayerController::Reposition(engine::Transform* targetTransform) {
  if (!targetTransform) return;
  transform()->SetParent(targetTransform, false);
  transform()->SetLocalPosition(engine::Vec3(0));
  transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  transform()->SetLocalScale(engine::Vec3(1));
  engine::Transform* model = modelRootTransform.Get();
  if (!model) return;
  model->SetParent(targetTransform, true);
  // The model's two movement helpers are destroyed, not paused, and nothing here adds them back,
  // so the catch is one-way for this model.
  if (auto* turn = model->GetComponent<engine::TurnTowardCamera>()) world().Destroy(turn);
  if (auto* follow = model->GetComponent<engine::SmoothPosition>()) world().Destroy(follow);
  // Written after the re-parenting, because the pose is relative to the target.
  model->SetLocalPosition(catchTransformPosition);
  model->SetLocalEulerAngles(catchTransformRotation);
}

engine::Transform* PlayerController::CurrentPosition() const { return transform(); }

// Zero is also the result when there is no enemy, so a caller testing for closeness cannot tell
// the two apart.
float PlayerController::CalculatingDistance() const {
  const EnemyAI* enemy = enemyController.Get();
  return enemy ? glm::distance(transform()->position(), enemy->transform()->position()) : 0.0f;
}

void PlayerController::OnTriggerEnter(engine::Collider& other) { TutorialTrigger(other); }

// Acts on the first row whose tag the zone carries and then stops. Zones with other tags are
// ignored.
void PlayerController::TutorialTrigger(engine::Collider& other) {
  engine::GameObject* zone = other.gameObject();
  if (!zone) return;
  for (const TriggerStep& entry : kTriggerSteps) {
    if (!zone->CompareTag(entry.tag)) continue;
    // Handled before the step call because its step name is empty. It reports the completion event
    // and then, if there is a UI, marks the level completed.
    if (entry.tag == "TutorialComplete") {
      AnalyticsManager::Instance(world())->CustomEvent(
          AnalyticsManager::Consts::Level_Completed,
          {{std::string(AnalyticsManager::ParameterTutorialComplete), std::string()}});
      if (uiManager) uiManager->IsLevelCompleted(true);
    } else {
      // The script is found by this string, so it must keep the class's own spelling. The result
      // is ignored: without that script on the current level, the zone simply starts no step.
      MissionRouting::StepCall(world(), "TurorialLevel", entry.step);
      // Switched off after use so it does not trigger again; the other zones stay active.
      if (entry.tag == "CameraDown") zone->SetActive(false);
    }
    return;
  }
}

}  // namespace game
