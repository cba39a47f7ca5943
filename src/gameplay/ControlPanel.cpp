/*
 * Turns released controls into actions on the object in sight and the item in hand, and runs the
 * reveal button, the countdown labels and the level voice lines. Update calls the same public
 * operations that Describe exposes by name. The sighted object comes from the player controller
 * and the held item from the inventory controller, so both must be looked up first, which
 * StartRoutine does after a short wait. Pickup, throw and unlock finish in coroutines that check
 * their objects again after waiting. Rules that differ by level are handed to MissionRouting.
 */
#include "gameplay/ControlPanel.h"

#include <cmath>
#include <cstdio>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayTunables.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/MissionRouting.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/walker/CharacterWalker.h"
#include "services/AdsManager.h"

namespace game {
namespace {

const InteractionTuning& Tuning() { return GameplayTunables::Get().interaction; }

int CurrentLevel() { return UserPrefs::player.CurrentLevel; }

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
bool IsZero(const engine::Vec3& v) { return glm::dot(v, v) < 1e-10f; }

/// "{0:00}:{1:00}" of whole minutes and whole seconds.
std::string Countdown(float seconds) {
  // Negative time counts as zero, and both parts are rounded down: 75.9 seconds gives 01:15.
  const double t = std::max(0.0, static_cast<double>(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(t / 60)),
                static_cast<int>(std::floor(std::fmod(t, 60.0))));
  return text;
}

void ShowLabel(engine::Text* label, bool show) {
  if (label) label->gameObject()->SetActive(show);
}

// Covers the children as well, so an item built from several parts changes as a whole.
void SetColliders(engine::GameObject& item, bool enabled) {
  for (engine::Collider* c : item.GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(enabled);
}

// Switches only the touch component; the button's object keeps its active state.
void SetTouchButton(engine::GameObject* button, bool enabled) {
  if (!button) return;
  if (auto* touch = button->GetComponent<engine::TouchButton>()) touch->SetEnabled(enabled);
}

/// The lock model among the object's children: none when it has fewer than four.
engine::Transform* LockModel(engine::Transform& object, UnLockedOn lock) {
  // The child order is fixed by the model: blue 0, red 1, green 2 and the remaining locks 3. Index
  // 3 must exist before any of them is read.
  if (object.childCount() < 4) return nullptr;
  switch (lock) {
    case UnLockedOn::MasterKeyRed: return object.GetChild(1);
    case UnLockedOn::MasterKeyGreen: return object.GetChild(2);
    case UnLockedOn::MasterKeyBlue: return object.GetChild(0);
    default: return object.GetChild(3);
  }
}

}  // namespace

// Some of these operation names are also used as strings: Invoke, InvokeRepeating and CancelInvoke
// are given EnableRevealButton or AnimateHintButton, so a rename here has to be matched there.
void ControlPanel::Describe(engine::TypeBuilder<ControlPanel>& t) {
  t.Field("touchPad", &ControlPanel::touchPad)
      .Field("joystick", &ControlPanel::joystick)
      .Field("interactionButton", &ControlPanel::interactionButton)
      .Field("crouchButton", &ControlPanel::crouchButton)
      .Field("throwButton", &ControlPanel::throwButton)
      .Field("jumpButton", &ControlPanel::jumpButton)
      .Field("interactionPoint", &ControlPanel::interactionPoint)
      .Field("inventoryPanel", &ControlPanel::inventoryPanel)
      .Field("HintButton", &ControlPanel::HintButton)
      .Field("LoadingImg", &ControlPanel::LoadingImg)
      .Field("revealButton", &ControlPanel::revealButton)
      .Field("PointerHand", &ControlPanel::PointerHand)
      .Field("isBiometricActive", &ControlPanel::isBiometricActive)
      .Field("isRedWireFirst", &ControlPanel::isRedWireFirst)
      .Field("oilKerosinePlaced", &ControlPanel::oilKerosinePlaced)
      .Field("glassesOn", &ControlPanel::glassesOn)
      .Field("isReveal", &ControlPanel::isReveal)
      .Field("isThrow", &ControlPanel::isThrow)
      .Field("isPickUp", &ControlPanel::isPickUp)
      .Field("isSwap", &ControlPanel::isSwap)
      .Field("isValveOpen", &ControlPanel::isValveOpen)
      .Field("Delay", &ControlPanel::Delay)
      .Field("timer", &ControlPanel::timer)
      .Field("speedTimer", &ControlPanel::speedTimer)
      .Field("sleepTimer", &ControlPanel::sleepTimer)
      .Field("timeDuration", &ControlPanel::timeDuration)
      .Field("speedTimeDuration", &ControlPanel::speedTimeDuration)
      .Field("sleepTimeDuration", &ControlPanel::sleepTimeDuration)
      .Operation("Use", &ControlPanel::Use)
      .Operation("Pickup", &ControlPanel::Pickup)
      .Operation("Throw", &ControlPanel::Throw)
      .Operation("Crouch", &ControlPanel::Crouch)
      .Operation("MoveEnemyToObjective", &ControlPanel::MoveEnemyToObjective)
      .Operation("EnableRevealButtonOnItemPickUp", &ControlPanel::EnableRevealButtonOnItemPickUp)
      .Operation("EnableRevealButton", &ControlPanel::EnableRevealButton)
      .Operation("RevealItemByVideo", &ControlPanel::RevealItemByVideo)
      .Operation("AnimateHintButton", &ControlPanel::AnimateHintButton)
      .Operation("ReAssignReferences", &ControlPanel::ReAssignReferences)
      .Operation("Level2Dialogue", &ControlPanel::Level2Dialogue)
      .Operation("Level3Dialogue", &ControlPanel::Level3Dialogue)
      .Operation("Level5Dialogues", &ControlPanel::Level5Dialogues)
      .Operation("Level6Sound", &ControlPanel::Level6Sound)
      .Operation("Level7Dialogues", &ControlPanel::Level7Dialogues)
      .Operation("Level7Dialogues2", &ControlPanel::Level7Dialogues2)
      .Operation("Level8Dialogues", &ControlPanel::Level8Dialogues)
      .Operation("Level8Sounds", &ControlPanel::Level8Sounds)
      .Operation("Level9Dialogues", &ControlPanel::Level9Dialogues)
      .Operation("Level10Dialogues", &ControlPanel::Level10Dialogues)
      .Operation("LessonTeachingSound", &ControlPanel::LessonTeachingSound)
      .Operation("ExitFromHouse", &ControlPanel::ExitFromHouse)
      .Operation("InkPouredSound", &ControlPanel::InkPouredSound);
}

// Asked for anew on each call instead of being stored, and null when no level is live, which the
// callers check.
GameplayManager* ControlPanel::Level() const { return GameplayManager::Live(world()); }

// Null both for an empty hand and before the inventory controller has been found.
engine::GameObject* ControlPanel::HeldItem() const {
  return inventoryController ? inventoryController->objectInHand.Get() : nullptr;
}

// A non-null result proves that playerController is set, which is why Pickup uses it without a
// check of its own.
engine::GameObject* ControlPanel::ObjectInSight() const {
  return playerController ? playerController->objectInSight.Get() : nullptr;
}

// An empty string stands for an empty hand.
std::string ControlPanel::RetrunObjectInHand() const {
  engine::GameObject* held = HeldItem();
  return held ? held->name() : std::string();
}

// The reward event is process-wide and outlives this panel, so a subscription left behind would
// call into a freed object.
ControlPanel::~ControlPanel() { AdsManager::OnRewardedAdShown().UnsubscribeAll(this); }

// The speed lives in UserPrefs, outside this panel, so enabling the panel puts it back to 6
// whatever it was before.
void ControlPanel::OnEnable() { UserPrefs::currentPlayerSpeed = 6; }

// Pairs with the subscription that RevealItemByVideo makes on request.
void ControlPanel::OnDisable() { AdsManager::OnRewardedAdShown().Unsubscribe(this, &ControlPanel::RevealRewarded); }

void ControlPanel::Start() { StartCoroutine(StartRoutine()); }

engine::Routine ControlPanel::StartRoutine() {
  UserPrefs::isItemReveal = false;
  // Level 0, the tutorial, begins with the action buttons hidden.
  if (CurrentLevel() == 0)
    for (engine::GameObject* button :
         {interactionButton.Get(), crouchButton.Get(), throwButton.Get(), jumpButton.Get(), revealButton.Get()})
      if (button) button->SetActive(false);
  co_await engine::WaitForSeconds(0.1);
  // Use, Throw and Crouch return at once while playerController is unset, so those actions have no
  // effect until this lookup has succeeded.
  LookUpReferences();
  // The flag is kept in UserPrefs, so a panel that finds it already set starts no repeating hint
  // of its own.
  if (!UserPrefs::isHintTriggerTime) {
    InvokeRepeating("AnimateHintButton", Tuning().hintButtonPeriodSeconds, Tuning().hintButtonPeriodSeconds);
    UserPrefs::isHintTriggerTime = true;
  }
  // The flag was cleared before the wait, so it is set here only if something else set it
  // meanwhile, as MoveEnemyToObjective does. The reveal timer then stays off.
  if (!UserPrefs::isItemReveal) {
    Invoke("EnableRevealButton", Tuning().revealWaitSeconds);
    UserPrefs::isItemReveal = true;
  }
  Cue(world(), SoundState::PowerUpGrabSoundStop);
}

// Keeps the old reference when the level lacks the matching object, unlike ReAssignReferences,
// which clears it.
void ControlPanel::LookUpReferences() {
  GameplayManager* level = Level();
  if (!level) return;
  if (level->playerCharacter) playerController = level->playerCharacter->GetComponentInChildren<PlayerController>(true);
  if (level->enemyCharacter) enemyController = level->enemyCharacter->GetComponentInChildren<EnemyAI>(true);
  if (level->uiManager) uiManager = level->uiManager->GetComponentInChildren<UIManager>(true);
  if (inventoryPanel) inventoryController = inventoryPanel->GetComponent<InventoryController>();
}

// Clears the reference to a character the level does not have, so later calls do not act on an old
// one. The inventory refreshes its own references last; uiManager is left as it is.
void ControlPanel::ReAssignReferences() {
  GameplayManager* level = Level();
  if (!level) return;
  playerController = level->playerCharacter ? level->playerCharacter->GetComponentInChildren<PlayerController>(true) : nullptr;
  enemyController = level->enemyCharacter ? level->enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr;
  if (inventoryController) inventoryController->AssignReferences();
}

void ControlPanel::Update() {
  // At most one action runs per frame, in the order use, throw, crouch, reveal: releasing use and
  // throw together only uses.
  engine::TouchControls& controls = engine::TouchControls::Get(world());
  if (controls.IsKeyReleased(engine::TouchControls::kUse))
    Use();
  else if (controls.IsKeyReleased(engine::TouchControls::kThrow))
    Throw();
  else if (controls.IsKeyReleased(engine::TouchControls::kCrouch))
    Crouch();
  else if (controls.IsKeyReleased(engine::TouchControls::kReveal))
    RevealItemByVideo();

  if (inventoryPanel) {
    // The first two children of the inventory panel are hidden while the player walks or runs.
    // They are shown in the other states and also while no player is known.
    const bool moving = playerController && (playerController->playerState == PlayerStates::Walking ||
                                             playerController->playerState == PlayerStates::Running);
    engine::Transform* panel = inventoryPanel->transform();
    for (int i = 0; i < 2 && i < panel->childCount(); ++i) panel->GetChild(i)->gameObject()->SetActive(!moving);
  }
  UpdateCountdowns(world().time().deltaTime());
}

// Each countdown stops at zero. Reaching zero only makes a label read 00:00; the reveal button
// itself is enabled by the separate EnableRevealButton timer.
void ControlPanel::UpdateCountdowns(double deltaTime) {
  const auto step = [deltaTime](float& value) { value = std::max(0.0f, value - static_cast<float>(deltaTime)); };
  step(timeDuration);
  step(speedTimeDuration);
  step(sleepTimeDuration);
  if (timer) timer->text = Countdown(timeDuration);
  DisplaySpeedBoostTime(speedTimeDuration);
  DisplaySleepTime(sleepTimeDuration);
}

void ControlPanel::DisplaySpeedBoostTime(float timeToDisplay) {
  if (speedTimer) speedTimer->text = Countdown(timeToDisplay);
}

void ControlPanel::DisplaySleepTime(float timeToDisplay) {
  if (sleepTimer) sleepTimer->text = Countdown(timeToDisplay);
}

// Chooses by what is in sight. With an item in hand, a mission object is offered to the mission
// rules first; then a PickupObject is picked up and other objects are interacted with. With
// nothing in sight, the held item itself is used.
void ControlPanel::Use() {
  if (!playerController) return;
  if (engine::GameObject* sight = ObjectInSight()) {
    // The tag is searched rather than compared, so a longer tag that contains MissionObject also
    // qualifies.
    if (sight->tag().find("MissionObject") != std::string::npos && HeldItem()) MissionObjects(CurrentLevel());
    // The mission check may have retagged or removed the target.
    sight = ObjectInSight();
    if (sight && sight->tag() == "PickupObject") {
      Pickup();
      return;
    }
    // Also started when the mission check left nothing in sight; Interact then ends at once.
    StartCoroutine(Interact());
    return;
  }
  if (engine::GameObject* held = HeldItem()) ConsumeHeldItem(*held);
}

// Only the four items named here can be used up; another item stays in hand and nothing happens.
// Needs playerController to be set, which Use checks before calling.
void ControlPanel::ConsumeHeldItem(engine::GameObject& held) {
  const std::string name = held.name();
  // Refers to string literals, so it stays valid after the held item is destroyed.
  std::string_view reaction;
  if (name == "Salt")
    reaction = "AnimSalt";
  else if (name == "Cake")
    reaction = "AnimCake";
  else if (name == "Pin")
    reaction = "AnimPin";
  else if (name == "SleepingPills")
    reaction = "AnimSleep";
  else
    return;
  // Leaves the inventory before it is destroyed, so the inventory is not left listing a dead
  // object.
  if (inventoryController) inventoryController->RemoveItem(&held);
  world().Destroy(&held);
  ScientistReaction(reaction);
  playerController->objectInSight = nullptr;
  // The player's flag and the inventory's reference both describe the hand: Throw tests the flag
  // and HeldItem reads the reference, so they are cleared together.
  playerController->objectInHand = false;
  if (inventoryController) inventoryController->objectInHand = nullptr;
}

// Moves nothing yet: it sets the state and the animation, and PickupDelay takes the item after the
// tuned wait.
void ControlPanel::Pickup() {
  engine::GameObject* sight = ObjectInSight();
  if (!inventoryController || !sight || sight->tag() != "PickupObject") return;
  playerController->playerState = PlayerStates::PickingUp;
  // An object without this component is still picked up, only without an animation.
  if (auto* interactable = sight->GetComponent<InteractableObjects>()) {
    engine::Animator* animator = playerController->playerAnimator.Get();
    if (animator && interactable->animationObject == AnimationObject::DoublePickupObject)
      animator->SetTrigger("DoubleItem_Pickup");
    else if (animator && interactable->animationObject == AnimationObject::SinglePickupObject)
      animator->SetTrigger("SingleItem_Pickup");
  }
  StartCoroutine(PickupDelay());
}

engine::Routine ControlPanel::PickupDelay() {
  co_await engine::WaitForSeconds(Tuning().pickupDelaySeconds);
  // Read again after the wait. If nothing is in sight any more the pickup is dropped, and if the
  // player now looks at another object, that one is handled instead.
  engine::GameObject* sight = ObjectInSight();
  if (!sight) co_return;
  // Remembers the item about to be replaced, because HeldItem may return the new one once
  // CheckItemInLevel has run.
  if (engine::GameObject* held = HeldItem()) tempObjectInHand = held;
  CheckItemInLevel(sight->name());
  engine::GameObject* held = HeldItem();
  if (!held) co_return;
  // An item without an entry gets no grab sound, but the pickup stands.
  const ItemsBO* entry = ItemManager::Instance(world())->GetItem(held->name());
  if (!entry) co_return;
  SoundManager* sound = SoundManager::Instance(world());
  switch (entry->isItem) {
    case IsItem::Wood: sound->GrabWoodSound(); break;
    case IsItem::Metal: sound->GrabMetalSound(); break;
    case IsItem::Glass: sound->GrabGlassSound(); break;
    case IsItem::Plastic: sound->GrabPlasticSound(); break;
  }
}

// Runs the level's rules, announces the pickup and then changes the hand. The item held at the
// start is saved first, so RevealItems carries that one, or null for an empty hand.
void ControlPanel::CheckItemInLevel(const std::string& objectName) {
  engine::GameObject* heldBefore = HeldItem();
  MissionRouting::CheckItemInLevel(*this, objectName, CurrentLevel());
  // Set before the event, so a listener that reads the flags sees a pickup and not a throw or a
  // swap.
  isThrow = false;
  isPickUp = true;
  isSwap = false;
  RevealItems.Raise(heldBefore);
  UpdateObjectInHand();
}

// The counterpart for an item chosen from the inventory: it marks a swap, and the event carries
// the item held after the routing call rather than the one before.
void ControlPanel::CheckItemInInventory(const std::string& name) {
  MissionRouting::CheckItemInInventory(*this, name, CurrentLevel());
  isPickUp = true;
  isSwap = true;
  RevealItems.Raise(HeldItem());
}

void ControlPanel::MissionObjects(int levelNumber) { MissionRouting::MissionObjects(*this, levelNumber); }

// Puts the sighted PickupObject into the hand. An empty hand is filled and an item with another
// name is replaced. If the held item has the same name, it is kept and the sighted copy is
// destroyed, so the player never carries the pair.
void ControlPanel::UpdateObjectInHand() {
  engine::GameObject* sight = ObjectInSight();
  if (!playerController || !inventoryController || !sight || sight->tag() != "PickupObject") return;
  engine::GameObject* held = HeldItem();
  if (!held || held->name() != sight->name()) {
    if (held) {
      // Decides what happens to the replaced item: with 4 or more in the inventory it is taken off
      // the list, while with 3 it stays listed and is only hidden.
      if (inventoryController->GetInventoryCount() >= 4) {
        inventoryController->AddComponentsToObject(held);
        inventoryController->RemoveItem(held);
      } else {
        held->SetActive(false);
      }
    }
    held = sight;
    inventoryController->objectInHand = held;
    // Has to be read before SetParent changes it; ThrowDelay gives the item back to this parent.
    previousParent = held->transform()->parent();
    held->transform()->SetParent(playerController->inventoryTransform.Get(), false);
    if (auto* pose = held->GetComponent<InteractableObjects>()) {
      engine::Transform* t = held->transform();
      // A zero offset means the item sets no position of its own, so the tuned one for its pickup
      // kind is used.
      if (pose->animationObject == AnimationObject::DoublePickupObject)
        t->SetLocalPosition(IsZero(pose->positionOffset) ? Tuning().doubleItemHandPosition : pose->positionOffset);
      else if (pose->animationObject == AnimationObject::SinglePickupObject)
        t->SetLocalPosition(IsZero(pose->positionOffset) ? Tuning().singleItemHandPosition : pose->positionOffset);
      // A zero rotation offset likewise counts as unset and leaves the item's local rotation
      // alone.
      if ((pose->animationObject == AnimationObject::DoublePickupObject ||
           pose->animationObject == AnimationObject::SinglePickupObject) &&
          !IsZero(pose->rotationOffset))
        t->SetLocalEulerAngles(pose->rotationOffset);
    }
    // A carried item must neither collide nor be moved by physics. ThrowDelay enables the
    // colliders again and adds a new Rigidbody.
    SetColliders(*held, false);
    for (engine::Rigidbody* body : held->GetComponentsInChildren<engine::Rigidbody>(true)) world().Destroy(body);
    playerController->objectInHand = true;
  } else {
    world().Destroy(sight);
  }
  if (engine::Transform* particles = held->transform()->Find("MissionObjectParticles"))
    particles->gameObject()->SetActive(false);
  inventoryController->AddItem(held);
  // Otherwise the next Use would still find the carried item in sight and try to pick it up again.
  playerController->objectInSight = nullptr;
  playerController->playerState = PlayerStates::Carrying;
}

// Announces the throw and starts its animation and sound, while the item stays in hand until
// ThrowDelay has waited.
void ControlPanel::Throw() {
  if (!playerController || !playerController->objectInHand) return;
  engine::GameObject* held = HeldItem();
  if (held) {
    // The flags change before the event, so a listener that reads them can tell a throw from a
    // pickup or a reveal.
    isThrow = true;
    isReveal = false;
    isPickUp = false;
    RevealItems.Raise(held);
  }
  playerController->playerState = PlayerStates::Throwing;
  if (engine::Animator* animator = playerController->playerAnimator.Get()) animator->SetTrigger("Item_Throw");
  if (held) StartCoroutine(ThrowDelay());
  Cue(world(), SoundState::Throw);
}

engine::Routine ControlPanel::ThrowDelay() {
  co_await engine::WaitForSeconds(Tuning().throwDelaySeconds);
  // Read again, since the item may have been used or swapped during the wait; whatever is held now
  // is thrown.
  engine::GameObject* held = HeldItem();
  if (!held || !playerController) co_return;
  // HeldItem returned an object, so inventoryController is known to be set.
  inventoryController->RemoveItem(held);
  SetColliders(*held, true);
  // Returns the item to the parent stored when it was picked up, so it no longer follows the hand.
  held->transform()->SetParent(previousParent.Get(), true);
  held->transform()->SetRotation(engine::Quat(1, 0, 0, 0));
  auto* body = held->AddComponent<engine::Rigidbody>();
  body->SetInterpolate(true);
  // Continuous detection keeps a fast item from passing through thin walls between two physics
  // steps.
  body->SetContinuousCollisionDetection(true);
  const engine::Transform* camera = playerController->mainCamera.Get();
  // Throws along the camera's view, or along the player's own forward direction when there is no
  // camera.
  const engine::Vec3 forward = camera ? camera->forward() : playerController->transform()->forward();
  body->AddForce(forward * Tuning().throwForce, engine::ForceMode::Force);
  playerController->objectInSight = nullptr;
  playerController->objectInHand = false;
  inventoryController->objectInHand = nullptr;
  playerController->playerState = PlayerStates::Idle;
}

void ControlPanel::Crouch() {
  if (!playerController) return;
  playerController->playerState = PlayerStates::Crouching;
  Cue(world(), SoundState::Crouch);
  playerController->isCrouching = !playerController->isCrouching;
  bool crouched = playerController->isCrouching;
  if (engine::Animator* animator = playerController->playerAnimator.Get()) {
    // With an animator, its Crouch value is toggled and decides the height; without one, the
    // player's flag does.
    crouched = !animator->GetBool("Crouch");
    animator->SetBool("Crouch", crouched);
  }
  const float height = crouched ? Tuning().crouchHeight : Tuning().standHeight;
  // The walker's height is set only when the player has no capsule collider.
  if (auto* capsule = playerController->GetComponent<engine::CapsuleCollider>())
    capsule->SetHeight(height);
  else if (auto* walker = playerController->GetComponent<engine::CharacterWalker>())
    walker->SetHeight(height);
}

// Works in stages: find the interactable, test the held item against the lock, unlock and wait,
// then play the animation or report the lock. An object without an interactable goes to
// MissionRouting and the routine ends there.
engine::Routine ControlPanel::Interact() {
  // Kept as a Ref and not a plain pointer, so it can be tested again after the unlock wait.
  engine::Ref<engine::GameObject> sight = ObjectInSight();
  if (!sight) co_return;
  const std::string sightName = sight->name();
  const int level = CurrentLevel();
  // The sighted object may be one part of a larger interactable, so the parents are searched too.
  // The part's own name is still what SetAnimationState receives.
  engine::Ref<InteractableObjects> target = sight->GetComponentInParent<InteractableObjects>();
  if (!target) {
    MissionRouting::OperatePlainObject(*this, sightName, level);
    co_return;
  }
  const UnLockedOn lock = target->unLockWith;
  engine::GameObject* held = HeldItem();
  const std::string heldName = held ? held->name() : std::string();
  // A key fits when its object name equals the lock's enum name, so a held MasterKeyRed opens a
  // MasterKeyRed lock. The three tools and an active biometric pass stand in for the matching key.
  const bool mayOpen = lock == UnLockedOn::None || heldName == engine::EnumName(lock) || isBiometricActive ||
                       heldName == "Hammer" || heldName == "LockPick" || heldName == "Crowbar";
  // Permanent overrides every key, tool and biometric pass.
  bool operate = mayOpen && lock != UnLockedOn::Permanent;
  if (operate && lock != UnLockedOn::None) {
    engine::GameObject& object = *target->gameObject();
    if (engine::Transform* model = LockModel(*object.transform(), lock); model && model->name() == "Lock")
      if (auto* clips = model->GetComponent<engine::ClipPlayer>()) clips->Play("UnlockBlue");
    engine::Log::Info("ControlPanel", "unlock");
    Cue(world(), lock == UnLockedOn::BlueCard ? SoundState::ControlPanelUnlockSound : SoundState::DoorUnlocking);
    // Cleared before the wait, so a second use during the delay finds the object unlocked.
    target->unLockWith = UnLockedOn::None;
    // Opening uses the held item up: it is fixed to the object and leaves the inventory. On an
    // object tagged MissionObject the player keeps it.
    if (held && !object.CompareTag("MissionObject")) {
      // Must come before the hand is cleared, because it gets the item through HeldItem.
      SetObjectInHandTransforms(object.transform(), held->GetComponent<InteractableObjects>(), true);
      if (inventoryController) {
        inventoryController->RemoveItem(held);
        inventoryController->objectInHand = nullptr;
      }
    }
    co_await engine::WaitForSeconds(Tuning().unlockDelaySeconds);
    // Either object may have been destroyed during the wait.
    if (!target || !sight) co_return;
  }
  if (operate) {
    // One successful operation spends the biometric pass, even on an object that had no lock.
    isBiometricActive = false;
    if (playerController) target->whoTriggered = playerController->transform();
    target->SetAnimationState(sightName);
    target->PlayAnimation();
    // In the tutorial only a successful operation calls the step; trying a locked object does not.
    if (level == 0) MissionRouting::StepCall(world(), "TurorialLevel", "TutorialStep");
  } else {
    Cue(world(), lock == UnLockedOn::BlueCard ? SoundState::ControlPanelLockSound : SoundState::DoorLockedSound);
    // The message uses the enum name as it is, such as "Use MasterKeyRed to unlock".
    if (UIManager* hud = uiManager.Get())
      hud->MiniMessage(lock == UnLockedOn::Permanent ? std::string("Permanently Locked")
                                                     : "Use " + std::string(engine::EnumName(lock)) + " to unlock");
  }
  // Runs whether the object opened or stayed locked. The sight is tested again because the calls
  // above may have removed it.
  if (sight) MissionRouting::OperateNamedObject(*this, *sight, level);
}

// Attaches the held item to the parent in the final pose given by interactableObjects; without
// that data it only changes the parent. The inventory is not touched, so the caller has to remove
// the item.
void ControlPanel::SetObjectInHandTransforms(engine::Transform* parent, InteractableObjects* interactableObjects,
                                             bool isSetScale) {
  engine::GameObject* held = HeldItem();
  if (!held || !parent) return;
  engine::Transform* t = held->transform();
  t->SetParent(parent, false);
  if (!interactableObjects) return;
  t->SetLocalPosition(interactableObjects->finalPosition);
  t->SetLocalEulerAngles(interactableObjects->finalRotation);
  if (isSetScale) t->SetLocalScale(interactableObjects->finalScale);
}

void ControlPanel::MoveEnemyToObjective() {
  UIManager* hud = uiManager.Get();
  if (hud && hud->hintButton)
    if (auto* button = hud->hintButton->GetComponent<engine::Button>()) button->interactable = false;
  if (revealButton) revealButton->SetActive(false);
  // Keeps StartRoutine from starting the reveal timer if it is still in its first wait; the cancel
  // below stops one that is already running.
  UserPrefs::isItemReveal = true;
  CancelInvoke("EnableRevealButton");
  if (hud) {
    hud->StopAllCoroutines();
    if (hud->hintLbl) {
      // ShowText takes its full line from the label, so the text must be in place before it
      // starts.
      hud->hintLbl->text = "Leave the house or hide";
      // ShowText runs on this panel, so stopping the UI manager's coroutines does not end it. Left
      // running, the old one would write to the label alongside the new one.
      StopCoroutine(typewriter);
      typewriter = StartCoroutine(ShowText());
    }
    if (hud->HintBar)
      if (auto* animator = hud->HintBar->GetComponent<engine::Animator>()) animator->Play("Hints");
  }
  if (GameplayManager* level = Level()) {
    // The objective is stored before the scientist is told to move, so SetEnemyDestination can
    // already find it. With nothing in sight the transform is null.
    level->objectiveComplete = true;
    engine::GameObject* sight = ObjectInSight();
    level->objectiveTransform = sight ? sight->transform() : nullptr;
    ScientistReaction("SetEnemyDestination");
  }
  if (IsInvoking("AnimateHintButton")) CancelInvoke("AnimateHintButton");
}

// Types the label's own text one character at a time, Delay seconds apart. The count runs from 0
// up to and including the length, so "Hide" takes five steps, from the empty text to the whole
// word.
engine::Routine ControlPanel::ShowText() {
  engine::Ref<UIManager> hud = uiManager;
  if (!hud || !hud->hintLbl) co_return;
  fullText = hud->hintLbl->text;
  if (hud->taskImage) hud->taskImage->gameObject()->SetActive(false);
  for (size_t i = 0; i <= fullText.size(); ++i) {
    currentText = fullText.substr(0, i);
    // The manager or its label may have gone during the previous wait.
    if (!hud || !hud->hintLbl) co_return;
    hud->hintLbl->text = currentText;
    co_await engine::WaitForSeconds(Delay);
    Cue(world(), SoundState::TextTyping);
  }
}

engine::Routine ControlPanel::LevelFailDelay() {
  // Set before the wait, so the coming failure can be seen while the delay is still running.
  isLevelFailedByStep = true;
  co_await engine::WaitForSeconds(Tuning().levelFailDelaySeconds);
  if (UIManager* hud = uiManager ? uiManager.Get() : UIManager::Instance.Get()) hud->IsLevelCompleted(false);
}

void ControlPanel::EnableRevealButtonOnItemPickUp() {
  // Dropping the earlier timer makes the wait start over: a pickup 10 seconds into it brings back
  // the full wait, not the remainder.
  CancelInvoke("EnableRevealButton");
  Invoke("EnableRevealButton", Tuning().revealWaitSeconds);
  UserPrefs::isItemReveal = false;
  ShowLabel(timer.Get(), true);
  // The same length as the Invoke above, so the label reaches 00:00 at about the moment the button
  // is enabled.
  timeDuration = static_cast<float>(Tuning().revealWaitSeconds);
}

void ControlPanel::EnableRevealButton() {
  SetTouchButton(revealButton.Get(), true);
  // Zeroing the countdown also covers a call that comes before the time is up.
  timeDuration = 0;
  ShowLabel(timer.Get(), false);
}

void ControlPanel::RevealItemByVideo() {
  if (isReveal) return;
  isRevealVideoPending = true;
  // Unsubscribing first leaves a single subscription however often the button is pressed, so one
  // video gives one reveal.
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &ControlPanel::RevealRewarded);
  AdsManager::OnRewardedAdShown().Subscribe(this, &ControlPanel::RevealRewarded);
  // Comes after subscribing, so a reward raised straight away is not missed.
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void ControlPanel::RevealRewarded() {
  // The event is process-wide and can fire for a video asked for elsewhere; without a request from
  // this panel it is ignored.
  if (!isRevealVideoPending) return;
  isRevealVideoPending = false;
  // Cleared before the event, so a listener that reads the flags sees neither a throw nor a pickup
  // as its cause.
  isThrow = false;
  isPickUp = false;
  RevealItems.Raise(HeldItem());
  AdsManager::Instance(world())->EventLogs("Reveal Item: " + std::to_string(CurrentLevel()));
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &ControlPanel::RevealRewarded);
  // The button stays off until EnableRevealButton switches it on again.
  SetTouchButton(revealButton.Get(), false);
}

// Finds the operation by its described name at run time, so a misspelled name still compiles. A
// name the scientist does not describe is logged and has no other effect.
void ControlPanel::ScientistReaction(std::string_view operation) const {
  EnemyAI* enemy = enemyController.Get();
  if (!enemy) return;
  if (const engine::OperationInfo* call = enemy->type().FindOperation(operation))
    call->call(*enemy);
  else
    engine::Log::Debug("ControlPanel", "the scientist has no ", operation);
}

// Repeats by name at the hint period until MoveEnemyToObjective cancels it.
void ControlPanel::AnimateHintButton() {
  if (!HintButton) return;
  if (auto* animator = HintButton->GetComponent<engine::Animator>()) {
    animator->SetEnabled(true);
    animator->Play("HintButton", engine::Animator::kAnyLayer, 0);
  }
}

namespace {

// Switches the level-line emitter on and starts it before the cue is sent; the cue goes out even
// when there is no emitter.
void LevelLine(engine::World& world, SoundState line) {
  if (engine::AudioEmitter* emitter = SoundManager::Instance(world)->Emitter(SoundEmitter::LevelwiseSound)) {
    emitter->SetEnabled(true);
    emitter->Play();
  }
  Cue(world, line);
}

}  // namespace

// Each line has its own method without arguments, so it can be called by its described name. The
// sound is the one passed here, whatever the method is called: Level3Dialogue and Level7Dialogues2
// share Level7_HopethisWorks_71.
void ControlPanel::Level2Dialogue() { LevelLine(world(), SoundState::Level2_TasteofhisOwnMedicine_24); }
void ControlPanel::Level3Dialogue() { LevelLine(world(), SoundState::Level7_HopethisWorks_71); }
void ControlPanel::Level5Dialogues() { LevelLine(world(), SoundState::Level5_LetsSeeHowdealwithSpider_51); }
void ControlPanel::Level6Sound() { LevelLine(world(), SoundState::Level6_WaitnWatchhisFace_61); }
void ControlPanel::Level7Dialogues() { LevelLine(world(), SoundState::Level7_DestroytheseScreens_7); }
void ControlPanel::Level7Dialogues2() { LevelLine(world(), SoundState::Level7_HopethisWorks_71); }
void ControlPanel::Level8Dialogues() { LevelLine(world(), SoundState::Level8_HowthiThingWorks_82); }
void ControlPanel::Level8Sounds() { LevelLine(world(), SoundState::Level8_WowARobot_8); }
void ControlPanel::Level9Dialogues() { LevelLine(world(), SoundState::Level10_TeachhimaLesson_101); }
void ControlPanel::Level10Dialogues() { LevelLine(world(), SoundState::Level11_ReadyforsomeItchyItch_112); }
void ControlPanel::LessonTeachingSound() { LevelLine(world(), SoundState::Level13_NotLetyouSpreadYourStink_13); }
// This and the next method send only the cue and leave the level-line emitter as it is.
void ControlPanel::ExitFromHouse() { Cue(world(), SoundState::ExitFromHouseSound); }
void ControlPanel::InkPouredSound() { Cue(world(), SoundState::InkPoured); }

}  // namespace game
