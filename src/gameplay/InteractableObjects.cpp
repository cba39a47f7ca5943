/*
 * Operates the house's interactive objects: it plays the clip for the object's current state,
 * moves the state on and requests the matching sounds. PlayAnimation checks that the object can
 * act and passes it to Operate, which offers it to the tutorial first, then handles the special
 * kinds itself and leaves the rest to the tables through OperateByTable. The current state is both
 * the name of the next clip and the key into the tables, so the clip has to start before the state
 * moves. Power-up dispensers work in two stages: a confirmed prompt sets a pending flag, and the
 * rewarded-ad event later turns that flag into the claim.
 */
#include "gameplay/InteractableObjects.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "enemy/VendingMachine.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayTunables.h"
#include "gameplay/InteractableKinds.h"
#include "gameplay/MissionRouting.h"
#include "gameplay/TutorialInteractions.h"
#include "gameplay/OcclusionPortal.h"
#include "gameplay/PlayerController.h"
#include "hud/EngeryBarManager.h"
#include "hud/MenuManager.h"
#include "core/Note.h"
#include "core/SoundState.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/TypeInfo.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr std::string_view kLog = "objects";
using S = AnimationState;
using K = AnimationObject;

// The tuning is loaded on the first use anywhere and shared afterwards, so calling this repeatedly
// costs no further reading.
const ObjectsTuning& Tuning() { return GameplayTunables::Get().objects; }

GameplayManager* LevelController(engine::World& world) { return GameplayManager::Live(world); }

// Null when there is no live level, no interface object or no controller in it; callers test the
// result and skip the display part.
ControlPanel* Controls(engine::World& world) {
  GameplayManager* level = LevelController(world);
  engine::GameObject* ui = level ? level->uiManager.Get() : nullptr;
  return ui ? ui->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

// Null until the level has a scientist, and again once he is gone, so it is looked up at each use
// and not kept.
EnemyAI* Scientist(engine::World& world) {
  GameplayManager* level = LevelController(world);
  engine::GameObject* enemy = level ? level->enemyCharacter.Get() : nullptr;
  return enemy ? enemy->GetComponentInChildren<EnemyAI>(true) : nullptr;
}

/// The scientist's reactions are argument-less operations of his type, called by name
/// so that they work with whatever reactions his component offers.
void React(EnemyAI& scientist, std::string_view reaction) {
  // A misspelt reaction still compiles and shows up merely as a debug line, so the strings passed
  // in have to match the operation names of his type exactly.
  if (const engine::OperationInfo* operation = scientist.type().FindOperation(reaction))
    operation->call(scientist);
  else
    engine::Log::Debug(kLog, "The scientist has no reaction ", reaction);
}

void ShowLabel(engine::Text* label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}

/// An analytics event with the current level as its one parameter.
void LevelEvent(engine::World& world, AnalyticsManager::Consts event) {
  AnalyticsManager::Instance(world)->CustomEvent(
      event, {{std::string(AnalyticsManager::ParameterLevel), int64_t{UserPrefs::player.CurrentLevel}}});
}

/// A collected bottle: the engine-channel log line and the analytics event.
void CollectLog(engine::World& world, std::string_view adLog, AnalyticsManager::Consts event) {
  // The text carries its own separator, as the level number is appended directly: at level 3,
  // "Hint Collected During Gameplay: " becomes "Hint Collected During Gameplay: 3".
  AdsManager::Instance(world)->EventLogs(std::string(adLog) + std::to_string(UserPrefs::player.CurrentLevel));
  LevelEvent(world, event);
}

bool In(S state, std::initializer_list<S> states) {
  for (S s : states)
    if (s == state) return true;
  return false;
}

/// Kinds that act on the item states `Pin`, `Cake` and `Salt`; every other kind ignores them.
bool ActsOnItemStates(K kind) {
  switch (kind) {
    case K::DoorBell: case K::Microwave: case K::MicrowaveDoor: case K::Faucet: case K::Fridge: case K::Stove:
    case K::ShowerTap: case K::Geyser: case K::Circuit: case K::Screen: case K::Bonnet: case K::CodePage:
    case K::EnergyDrink: case K::HintCollect: case K::LiftBell: case K::Elevator: case K::DoubleDoor:
    case K::SingleDoor: case K::Giftbox: case K::Basement:
      return true;
    // A newly added kind lands here, and PlayAnimation then does nothing for it in the three item
    // states until it is listed above.
    default:
      return false;
  }
}

}  // namespace

void InteractableObjects::Describe(engine::TypeBuilder<InteractableObjects>& t) {
  t.Field("animationObj", &InteractableObjects::animationObj)
      .Field("animationObject", &InteractableObjects::animationObject)
      .Field("unLockWith", &InteractableObjects::unLockWith)
      .Field("currentAnimationState", &InteractableObjects::currentAnimationState)
      .Field("whoTriggered", &InteractableObjects::whoTriggered)
      .Field("missionObject", &InteractableObjects::missionObject)
      .Field("doorOpened", &InteractableObjects::doorOpened)
      .Field("doorBigOpened", &InteractableObjects::doorBigOpened)
      .Field("windowOpened", &InteractableObjects::windowOpened)
      .Field("positionOffset", &InteractableObjects::positionOffset)
      .Field("rotationOffset", &InteractableObjects::rotationOffset)
      .Field("positionOffsetGloves", &InteractableObjects::positionOffsetGloves)
      .Field("finalPosition", &InteractableObjects::finalPosition)
      .Field("finalRotation", &InteractableObjects::finalRotation)
      .Field("finalScale", &InteractableObjects::finalScale);
  // These strings are used for calls by name: OperateByTable schedules "CloseDoor" with the same
  // literal, so a rename has to change both places.
  t.Operation("PlayAnimation", &InteractableObjects::PlayAnimation);
  t.Operation("CloseDoor", &InteractableObjects::CloseDoor);
}

// The event is static and outlives the object. Removing the handler here as well as in OnDisable
// keeps the event from calling into a destroyed object.
InteractableObjects::~InteractableObjects() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &InteractableObjects::HandleRewardedAdShown);
}

// Accepts a name only while no state is set, so looking at an object again does not undo its
// progress: a drawer that has moved on to DrawerClose1 keeps that state even if its name says
// DrawerOpen1. An unknown name leaves None, and PlayAnimation then refuses to act.
void InteractableObjects::SetAnimationState(std::string_view animationName) {
  if (currentAnimationState != S::None) return;
  if (auto state = engine::EnumFromName<S>(animationName))
    currentAnimationState = *state;
  else
    engine::Log::Debug(kLog, "Animation not found... : ", animationName);
}

// An ordinary operation from whatever state is current. After SingleDoor_OpenInside the state is
// SingleDoor_CloseInside, so this plays the closing clip; with a state of None, PlayAnimation
// returns without doing anything.
void InteractableObjects::CloseDoor() { PlayAnimation(); }

// Every enabled object hears the same ad event; the pending flags in HandleRewardedAdShown decide
// which of them reacts.
void InteractableObjects::OnEnable() {
  AdsManager::OnRewardedAdShown().Subscribe(this, &InteractableObjects::HandleRewardedAdShown);
}

void InteractableObjects::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &InteractableObjects::HandleRewardedAdShown);
}

void InteractableObjects::Start() {
  // A clip player assigned in the scene data is kept, which lets the clips sit on another object;
  // otherwise the one on this object is used, and without either PlayAnimation does nothing.
  if (!animationObj) animationObj = GetComponent<engine::ClipPlayer>();
  Instance = this;
}

void InteractableObjects::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Basement"))
    SoundManager::Instance(world())->ItemDetectionSound("Metal");
}

// The checks run from cheap to specific and each one leaves the state untouched when it fails. The
// clip check applies to all kinds, so even a dispenser that merely opens a prompt needs a clip
// named after its state.
void InteractableObjects::PlayAnimation() {
  if (animationObject == K::None) {
    engine::Log::Debug(kLog, "Animation Object is not declared...!");
    return;
  }
  if (currentAnimationState == S::None) {
    engine::Log::Debug(kLog, "Animation State is not declared...!");
    return;
  }
  engine::ClipPlayer* player = animationObj.Get();
  if (!player) return;
  // The enumerator's own name is the clip name: state FridgeOpen needs a clip called "FridgeOpen".
  // Renaming an enumerator therefore breaks the object unless its clip is renamed too.
  const std::string_view clip = engine::EnumName(currentAnimationState);
  if (!player->clip(clip)) {
    engine::Log::Debug(kLog, " Animation Clip ", clip, " not Found in ", player->name(),
                       "...! TotalClipCount: ", player->GetClipCount());
    return;
  }
  if (!ActsOnItemStates(animationObject) && In(currentAnimationState, {S::Pin, S::Cake, S::Salt})) return;
  Operate(*player);
}

void InteractableObjects::Operate(engine::ClipPlayer& player) {
  // The tutorial has first say; when it returns true it has dealt with the operation, and neither
  // the special cases nor the tables run.
  if (tutorial_interactions::Operate(*this, player)) return;
  // Copied before OperateByTable moves the state on. The fan depends on this: operated in FanOn,
  // the current state is already FanOff when the comparison is made, and the copy still says
  // FanOn.
  const S state = currentAnimationState;
  switch (animationObject) {
    case K::DoubleDoor:
    case K::SingleDoor:
      // The cue depends on the operation having taken place. A door whose clip is still running
      // returns false, and calling DoorCue then would flip its open flag although the door did not
      // move.
      if (OperateByTable(player)) DoorCue(player);
      return;
    case K::Window:
    case K::BigWindow:
      // As with doors, a refused operation has to leave the flag alone, since the flag flips once
      // per accepted operation and picks the open or close sound.
      if (!OperateByTable(player)) return;
      windowOpened = !windowOpened;
      Cue(windowOpened ? SoundState::WindowOpen : SoundState::WindowClose);
      return;
    case K::Fan: {
      OperateByTable(player);
      // Operating the fan from its on state activates the level's fan object, from off deactivates it.
      GameplayManager* level = LevelController(world());
      engine::GameObject* fan = level ? level->Fan.Get() : nullptr;
      if (fan && In(state, {S::FanOn, S::FanOff})) fan->SetActive(state == S::FanOn);
      return;
    }
    case K::EnergyDrink:
      PlayState(player);
      Cue(SoundState::DiffGrabSound);
      PickupGesture();
      CollectLog(world(), "Energy Collected During Gameplay: ", AnalyticsManager::Consts::Energy_Collected);
      tutorial_interactions::Collected(*this);
      return;
    case K::HintCollect:
      PlayState(player);
      Cue(SoundState::GrabGlass);
      PickupGesture();
      CollectLog(world(), "Hint Collected During Gameplay: ", AnalyticsManager::Consts::Hint_Collected);
      tutorial_interactions::Collected(*this);
      if (!MenuManager::Instance(world())->isPowerUpSkip) MissionRouting::StepCall(world(), "NoiseMachineLevel", "EffectOff");
      return;
    case K::LiftBell:
      Cue(SoundState::Elevator);
      Cue(SoundState::LiftFall);
      PlayState(player);
      SoundManager::Instance(world())->TutorialDialogues(6);
      return;
    case K::Elevator:
      // The elevator responds in its two door-closing states; any other state passes through
      // without a clip or a sound.
      if (In(state, {S::ElevatorDoorCloseBasement, S::ElevatorDoorClose})) {
        PlayState(player);
        Cue(SoundState::Elevator);
        Cue(SoundState::ElevatorCloseSound);
      }
      return;
    case K::Pin:
      if (EnemyAI* scientist = Scientist(world())) React(*scientist, "AnimPin");
      return;
    case K::SpeedBooster:
      // Nothing is granted or played yet. The member pointer names the flag that a Yes sets, and
      // the clip plays later in ClaimSpeed.
      PromptPowerUp("Need SpeedBooster?", "Would you like to Watch an Ad, and Get a Free SpeedBoster?",
                    &InteractableObjects::isSpeed);
      return;
    case K::SleepPortion:
      PromptPowerUp("Need SleepPortion?", "Would you like to Watch an Ad, and Get a Free Sleep Portion for Scientist?",
                    &InteractableObjects::isSleep);
      return;
    case K::EnergyUnlimited:
      PromptPowerUp("Need Unlimited Energy?", "Would you like to Watch an Ad, and Get Free Unlimited Energy?",
                    &InteractableObjects::isEnergy);
      return;
    case K::VendingMachine: {
      PlayState(player);
      GameplayManager* level = LevelController(world());
      if (VendingMachine* machine = level ? level->vendingMachine.Get() : nullptr) machine->ChecKItem();
      return;
    }
    // Listed so that they do not reach the default branch, which would play their clip and look
    // for a pair.
    case K::None: case K::Switch: case K::SinglePickupObject: case K::DoublePickupObject: case K::ElevatorMove:
    case K::Cake:
      return;
    default:
      OperateByTable(player);
      return;
  }
}

// Returns false just when the kind waits for its clip and one is still playing; in that case no
// sound, state or portal has changed. In all other cases the operation is carried out, even if no
// pair holds the state.
bool InteractableObjects::OperateByTable(engine::ClipPlayer& player) {
  const InteractableKind kind = InteractableKindOf(animationObject);
  if (kind.waitsForClip && player.IsPlaying()) return false;
  Cue(kind.before);
  // Has to come before the state changes below, as it plays the clip of the current state: a lamp
  // in LampLightOn plays that clip and then becomes LampLightOff.
  PlayState(player);
  bool forward = false;
  // Looks up the state whose clip was just started; `forward` has meaning only if a pair comes
  // back.
  const InteractableToggle* pair = FindInteractableToggle(animationObject, currentAnimationState, forward);
  bool portalOpened = false;
  if (pair && forward) {
    currentAnimationState = pair->b;
    Cue(pair->toB);
    if (pair->portal) {
      SetPortal(player, true);
      portalOpened = true;
    }
    // Zero covers both a pair without a closing tunable and a tunable set to 0, and either way
    // nothing is scheduled. With a tunable of 5, CloseDoor runs five seconds after the opening
    // operation.
    const double closeAfter = pair->selfClose ? Tuning().*(pair->selfClose) : 0;
    if (closeAfter > 0) {
      // Opened again before it closed by itself: only the newest close stays.
      CancelInvoke("CloseDoor");
      Invoke("CloseDoor", closeAfter);
    }
  } else if (pair) {
    currentAnimationState = pair->a;
    Cue(pair->toA);
  } else if (kind.otherwise) {
    // Reached by states outside the kind's pairs and by the closing end of a one-way pair:
    // SingleDoor_CloseInside becomes None here, which lets SetAnimationState take the next
    // looked-at name.
    currentAnimationState = *kind.otherwise;
  }
  // Runs for any operation that did not open the portal, after the clip has been started, so the
  // routine finds it playing and what lies behind the door stays visible while it swings.
  // HasPortal is asked because there may be no pair to read the portal flag from.
  if (!portalOpened && HasPortal(animationObject)) StartCoroutine(ClosePortalWhenClipEnds(&player));
  Cue(kind.after);
  return true;
}

// Called once per completed door operation. The flags flip whoever moved the door, while the sound
// is left to the player's own operations; otherwise a door moved by someone else would make the
// player's next sound the wrong one of the two.
void InteractableObjects::DoorCue(engine::ClipPlayer& player) {
  if (animationObject == K::DoubleDoor) {
    // The main gate has one sound for both directions, whoever triggered it, so its open flag is
    // not touched. The comparison needs the exact object name.
    if (player.gameObject()->name() == "MainGateDoor") {
      Cue(SoundState::MainGateSound);
      return;
    }
    // Starting from false, the first operation sets true and requests DoorBig, the second sets
    // false and requests DoorClose.
    doorBigOpened = !doorBigOpened;
    if (TriggeredByPlayer()) Cue(doorBigOpened ? SoundState::DoorBig : SoundState::DoorClose);
  } else {
    doorOpened = !doorOpened;
    if (TriggeredByPlayer()) Cue(doorOpened ? SoundState::DoorOpen : SoundState::DoorClose);
  }
}

void InteractableObjects::PlayState(engine::ClipPlayer& player) const {
  // PlayAnimation has already ruled out None, but the claim functions call this directly, where
  // the state may still be unset.
  if (currentAnimationState != S::None) player.Play(engine::EnumName(currentAnimationState));
}

void InteractableObjects::Cue(SoundState cue) const { GameManager::Instance(world())->ChangeState(cue); }

void InteractableObjects::Cue(const Cues& cues) const {
  // The order of the two cues is kept, and empty slots are skipped so that NONE is not sent on as
  // a sound change.
  for (SoundState cue : {cues.first, cues.second})
    if (cue != SoundState::NONE) Cue(cue);
}

void InteractableObjects::SetPortal(engine::ClipPlayer& player, bool open) const {
  // The portal is looked up through the clip player, not this object, since the two can differ. A
  // door without one still opens and just leaves a debug line.
  if (OcclusionPortal* portal = player.GetComponent<OcclusionPortal>())
    portal->open = open;
  else
    engine::Log::Debug(kLog, "No occlusion portal found for this object: ", player.name());
}

engine::Routine InteractableObjects::ClosePortalWhenClipEnds(engine::ClipPlayer* clipPlayer) {
  // The handle lives in the routine's frame and is polled in a plain loop: g++ 12 destroys a
  // by-value coroutine parameter captured by a lambda twice.
  engine::Ref<engine::ClipPlayer> player = clipPlayer;
  while (player && player->IsPlaying()) co_await engine::NextFrame();
  // The clip player may have been destroyed while the routine was waiting, so the handle is tested
  // again before it is used.
  if (player) SetPortal(*player, false);
}

// Recognises the player by the text "Player" anywhere in the name, with that capital P. Renaming
// his object would silence the ordinary door sounds; an unset trigger counts as not the player.
bool InteractableObjects::TriggeredByPlayer() const {
  engine::Transform* who = whoTriggered.Get();
  return who && who->gameObject()->name().find("Player") != std::string::npos;
}

// Any missing link, from the level to the animator, simply skips the gesture, so a collection or
// claim goes through without it.
void InteractableObjects::PickupGesture() const {
  GameplayManager* level = LevelController(world());
  engine::GameObject* character = level ? level->playerCharacter.Get() : nullptr;
  PlayerController* controller = character ? character->GetComponentInChildren<PlayerController>(true) : nullptr;
  if (engine::Animator* animator = controller ? controller->playerAnimator.Get() : nullptr)
    animator->SetTrigger("SingleItem_Pickup");
}

// One prompt serves the three power-ups; `pending` is a pointer to the flag to set, so the
// subscribed function needs no knowledge of which one it is. A No leaves all flags as they were.
void InteractableObjects::PromptPowerUp(std::string_view title, std::string_view message,
                                        bool InteractableObjects::*pending) {
  Note* note = GameManager::Instance(world())->CreateDialogue(nullptr, title, message,
                                                              {Note::ButtonType::Yes, Note::ButtonType::No});
  if (!note) return;
  // The note can outlive the dispenser, for example when the level is unloaded, so the function
  // captures a checked handle instead of a plain `this`.
  engine::Ref<InteractableObjects> self = this;
  note->YesClickEvent.Subscribe([self, pending] {
    InteractableObjects* dispenser = self.Get();
    if (!dispenser) return;
    // Set before the ad is requested, so that the flag is already in place whenever the event
    // arrives.
    dispenser->*pending = true;
    AdsManager::Instance(dispenser->world())->ShowRewardedInitialScreen();
  });
}

// The event does not say who asked for the ad, so the flags do. At most one claim is made per
// event, in the order speed, sleep, energy; an object with no flag set ignores it.
void InteractableObjects::HandleRewardedAdShown() {
  if (isSpeed)
    ClaimSpeed();
  else if (isSleep)
    ClaimSleep();
  else if (isEnergy)
    ClaimEnergy();
}

void InteractableObjects::Congratulate(std::string_view message) const {
  GameManager::Instance(world())->CreateDialogue(nullptr, "Congratulations", message, {Note::ButtonType::Ok});
}

// The flag is cleared first so that the next ad event does not grant the boost again. The 60
// seconds in the message are fixed text, whereas the real length is powerUpSeconds; change the two
// together.
void InteractableObjects::ClaimSpeed() {
  isSpeed = false;
  Congratulate("You have successfully claimed free SpeedBooster for 60 Seconds.");
  if (engine::ClipPlayer* player = animationObj.Get()) PlayState(*player);
  LevelEvent(world(), AnalyticsManager::Consts::SpeedPowerAd);
  Cue(SoundState::PowerUpGrabSoundSpeed);
  PickupGesture();
  UserPrefs::currentPlayerSpeed = Tuning().boostedPlayerSpeed;
  if (ControlPanel* controls = Controls(world())) {
    // This feeds the countdown on screen. The speed itself is put back by SpeedBoostEnds, which
    // waits for the same tunable, and the boost works even when there is no interface.
    controls->speedTimeDuration = Tuning().powerUpSeconds;
    ShowLabel(controls->speedTimer.Get(), true);
  }
  StartCoroutine(SpeedBoostEnds());
}

// Restores the configured normal speed and not a remembered one. The controls are looked up again
// after the wait, because the interface may have gone or been replaced in the meantime.
engine::Routine InteractableObjects::SpeedBoostEnds() {
  co_await engine::WaitForSeconds(Tuning().powerUpSeconds);
  UserPrefs::currentPlayerSpeed = Tuning().normalPlayerSpeed;
  if (ControlPanel* controls = Controls(world())) {
    controls->speedTimeDuration = 0;
    ShowLabel(controls->speedTimer.Get(), false);
  }
  Cue(SoundState::PowerUpGrabSoundStop);
}

// Unlike the speed boost, no ending routine is started here: the duration goes to the controls and
// the sleeping flag to the scientist.
void InteractableObjects::ClaimSleep() {
  isSleep = false;
  Congratulate(
      "You have successfully claimed free Sleep Portion for 60 Seconds. Now you can roam freely without getting "
      "caught.");
  if (engine::ClipPlayer* player = animationObj.Get()) PlayState(*player);
  LevelEvent(world(), AnalyticsManager::Consts::SleepPowerAd);
  Cue(SoundState::PowerUpGrabSound);
  PickupGesture();
  if (ControlPanel* controls = Controls(world())) {
    controls->sleepTimeDuration = Tuning().powerUpSeconds;
    ShowLabel(controls->sleepTimer.Get(), true);
  }
  // The flag is set before the reaction is called, so the reaction already sees him as asleep.
  // Without a scientist the label and sounds still appear.
  if (EnemyAI* scientist = Scientist(world())) {
    scientist->isSleep = true;
    React(*scientist, "AnimSleepFreeze");
  }
}

// The 15 minutes in the message are fixed text and equal 900 seconds; the stored period comes from
// unlimitedEnergySeconds. With 900, a claim at 14:50 local time stores 15:05 as the deadline.
// Since it is a clock time and not a running timer, no routine has to wait for it here.
void InteractableObjects::ClaimEnergy() {
  isEnergy = false;
  Congratulate("You have successfully claimed free Unlimited Energy for 15 Minutes.");
  if (engine::ClipPlayer* player = animationObj.Get()) PlayState(*player);
  LevelEvent(world(), AnalyticsManager::Consts::UnlimitedEnergyPowerAd);
  Cue(SoundState::EnergyUsed);
  PickupGesture();
  // The unlimited-energy period is the stored deadline the counters canvas counts down to.
  UserPrefs::energyUnlimitedTimeDiffernce =
      engine::AddSeconds(world().clock().LocalNow(), Tuning().unlimitedEnergySeconds);
  // Called after the new deadline has been stored, so that it does not work from the previous one.
  UserPrefs::EnergyUnilimitedTimer();
  // The energy meter is optional: without one, the deadline above has been stored all the same.
  if (EngeryBarManager* meter = world().FindObjectOfType<EngeryBarManager>(true)) {
    meter->energyFull = true;
    meter->ResetTimer();
  }
}

}  // namespace game
