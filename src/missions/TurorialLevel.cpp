/*
 * Runs a scripted lesson as a set of one-shot steps that outside events call by name or directly.
 * A typical step makes sure the HUD is cached, returns if its flag is already set, sets the flag,
 * then changes pointer hands, button clips, colliders, the hint and the voice line. The steps do
 * not check that earlier ones have run; where a skipped step matters, a later one catches up on
 * it. They share the flags, the cached HUD and walker, the saved player speed and the typing
 * routine. The store lesson also listens to a process-wide event while the level is enabled.
 */
#include "missions/TurorialLevel.h"

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "economy/InventoryStore.h"
#include "economy/ItemPurchase.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "hud/EngeryBarManager.h"
#include "hud/GoldCoinsHandler.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/walker/CharacterWalker.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr float kTutorialLevelTime = 600;
constexpr float kEnergyRunsOutTime = 6;
// Horizontal speed above which the player counts as walking; it is squared before the comparison,
// giving 0.01.
constexpr float kWalkDetected = 0.1f;

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

/// Plays a named clip on the object's clip player, or the state of that name on its animator.
void PlayOn(engine::GameObject* object, std::string_view clip) {
  if (!object) return;
  // A clip player without a clip of this name does not end the search; the animator is tried next.
  if (auto* player = object->GetComponent<engine::ClipPlayer>(); player && player->clip(clip)) {
    player->Play(clip);
  } else if (auto* animator = object->GetComponent<engine::Animator>()) {
    animator->Play(clip);
  }
}

/// Plays the object's own clip (its clip player's default clip).
void PlayDefault(engine::GameObject* object) {
  if (!object) return;
  if (auto* player = object->GetComponent<engine::ClipPlayer>()) player->Play();
}

// Changes only whether the widget can be used; whether it is shown is left to SetActive.
void SetInteractable(engine::GameObject* object, bool interactable) {
  if (!object) return;
  if (auto* widget = object->GetComponent<engine::Selectable>()) widget->interactable = interactable;
}

/// The store entry the lesson highlights: the crowbar's, which frees the lift button (the store's
/// first entry when it sells no crowbar).
engine::GameObject* LessonEntry(const InventoryStore& store) {
  // InventoryOpen, TutorialStepEleven and ToolTakenFromStore each look the entry up again, so all
  // three must reach the same object. With no crowbar that depends on the first child staying
  // first.
  engine::Transform* content = store.contentObj.Get();
  if (!content || content->childCount() == 0) return nullptr;
  if (engine::Transform* crowbar = content->Find("Crowbar")) return crowbar->gameObject();
  return content->GetChild(0)->gameObject();
}

// Returns null for a null object or an index past the last child, so the result can go straight
// into SetActive.
engine::GameObject* ChildOf(engine::GameObject* object, int index) {
  if (!object || index >= object->transform()->childCount()) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

}  // namespace

void TurorialLevel::Describe(engine::TypeBuilder<TurorialLevel>& t) {
  // The strings are names used as text elsewhere: Invoke is given "TurnOffCollider" and
  // "TutorialDialogueDelay" below. Renaming a method means changing both places. TutorialStepTwo,
  // which takes an argument, is not registered.
  t.Field("TutorialLine", &TurorialLevel::TutorialLine)
      .Field("levelCompCollider1", &TurorialLevel::levelCompCollider1)
      .Field("levelCompCollider2", &TurorialLevel::levelCompCollider2)
      .Field("levelCompCollider3", &TurorialLevel::levelCompCollider3)
      .Field("energyCollider", &TurorialLevel::energyCollider)
      .Field("basementCollider", &TurorialLevel::basementCollider)
      .Field("swipeDownCollider", &TurorialLevel::swipeDownCollider)
      .Field("energyStopCollider", &TurorialLevel::energyStopCollider)
      .Field("basementStopCollider", &TurorialLevel::basementStopCollider)
      .Field("Hint", &TurorialLevel::Hint)
      .Field("LiftHand", &TurorialLevel::LiftHand)
      .Field("LiftHand2", &TurorialLevel::LiftHand2)
      .Field("energyHand", &TurorialLevel::energyHand)
      .Field("Lift1Hand", &TurorialLevel::Lift1Hand)
      .Field("toolsMaterial", &TurorialLevel::toolsMaterial)
      .Field("elevatorGlow", &TurorialLevel::elevatorGlow)
      .Field("Delay", &TurorialLevel::Delay)
      .Field("startPointerHands", &TurorialLevel::startPointerHands)
      .Operation("StartTutorial", &TurorialLevel::StartTutorial)
      .Operation("TutorialStepZero", &TurorialLevel::TutorialStepZero)
      .Operation("TutorialStep", &TurorialLevel::TutorialStep)
      .Operation("TutorialSwipeDown", &TurorialLevel::TutorialSwipeDown)
      .Operation("TutorialStepOne", &TurorialLevel::TutorialStepOne)
      .Operation("TutorialStepThree", &TurorialLevel::TutorialStepThree)
      .Operation("TutorialStepFour", &TurorialLevel::TutorialStepFour)
      .Operation("EnergyReset", &TurorialLevel::EnergyReset)
      .Operation("TutorialSpeedLow", &TurorialLevel::TutorialSpeedLow)
      .Operation("TutorialEnergyPickUp", &TurorialLevel::TutorialEnergyPickUp)
      .Operation("TutorialSpeedFull", &TurorialLevel::TutorialSpeedFull)
      .Operation("TutorialStepFive", &TurorialLevel::TutorialStepFive)
      .Operation("TutorialStepSix", &TurorialLevel::TutorialStepSix)
      .Operation("TutorialStepSixPart2", &TurorialLevel::TutorialStepSixPart2)
      .Operation("TutorialSixComp", &TurorialLevel::TutorialSixComp)
      .Operation("TutorialSixComp2", &TurorialLevel::TutorialSixComp2)
      .Operation("TutorialSixComp3", &TurorialLevel::TutorialSixComp3)
      .Operation("TutorialStepSeven", &TurorialLevel::TutorialStepSeven)
      .Operation("TutorialStepTen", &TurorialLevel::TutorialStepTen)
      .Operation("HintPickUp", &TurorialLevel::HintPickUp)
      .Operation("InventoryOpen", &TurorialLevel::InventoryOpen)
      .Operation("InventoryClose", &TurorialLevel::InventoryClose)
      .Operation("TutorialStepEleven", &TurorialLevel::TutorialStepEleven)
      .Operation("TutorialStepEleven2", &TurorialLevel::TutorialStepEleven2)
      .Operation("TutorialLastStep", &TurorialLevel::TutorialLastStep)
      .Operation("TutorialDone", &TurorialLevel::TutorialDone)
      .Operation("InitializeTaskOne", &TurorialLevel::InitializeTaskOne)
      .Operation("TurnOffCollider", &TurorialLevel::TurnOffCollider)
      .Operation("TutorialDialogueDelay", &TurorialLevel::TutorialDialogueDelay)
      .Operation("TurnOffEnergyCollider", &TurorialLevel::TurnOffEnergyCollider);
}

// The table holds pointers into this object, so callers read and write the live flags. A new step
// flag has to be added here, in route order, or neither Flag nor StepsDone will know it.
std::vector<TurorialLevel::FlagEntry> TurorialLevel::Flags() {
  return {{"isCheckJoystick", &isCheckJoystick},
          {"isSwipeDown", &isSwipeDown},
          {"isStepOneActivated", &isStepOneActivated},
          {"isStepTwoActivated", &isStepTwoActivated},
          {"isStepThreeActivated", &isStepThreeActivated},
          {"isStepFourActivated", &isStepFourActivated},
          {"isEnergyReset", &isEnergyReset},
          {"isSpeedLow", &isSpeedLow},
          {"isEnergyPickUp", &isEnergyPickUp},
          {"isStepSpeedFull", &isStepSpeedFull},
          {"isStepFiveActivated", &isStepFiveActivated},
          {"isStepSixActivated", &isStepSixActivated},
          {"isStepSixPart2Activated", &isStepSixPart2Activated},
          {"isSixComp", &isSixComp},
          {"isSixComp2", &isSixComp2},
          {"isSixComp3", &isSixComp3},
          {"isStepSevenActivated", &isStepSevenActivated},
          {"isStepTenActivated", &isStepTenActivated},
          {"isHintPickUp", &isHintPickUp},
          {"isInventoryOpen", &isInventoryOpen},
          {"isInventoryClose", &isInventoryClose},
          {"isStepElevenActivated", &isStepElevenActivated},
          {"isStepEleven2Activated", &isStepEleven2Activated},
          {"isLastStep", &isLastStep},
          {"isTutorialComplete", &isTutorialComplete},
          {"isInitializeTaskOne", &isInitializeTaskOne}};
}

bool* TurorialLevel::Flag(std::string_view name) {
  for (const FlagEntry& entry : Flags())
    if (entry.name == name) return entry.flag;
  return nullptr;
}

// isCheckJoystick is left out because it means the lesson is waiting for movement, not that a step
// is done. StartTutorial sets it just before asking whether this list is empty, so counting it
// would make every start look like a later one.
std::vector<std::string> TurorialLevel::StepsDone() {
  std::vector<std::string> done;
  for (const FlagEntry& entry : Flags())
    if (*entry.flag && entry.name != "isCheckJoystick") done.emplace_back(entry.name);
  return done;
}

UIManager* TurorialLevel::Hud() {
  // Looked up only while the cached reference is empty, so a HUD that was not there at the first
  // step is found by a later one.
  if (!uIManager)
    if (GameplayManager* level = GameplayManager::Live(world()))
      if (level->uiManager) uIManager = level->uiManager->GetComponentInChildren<UIManager>(true);
  return uIManager.Get();
}

// Unlike the HUD, the panel is searched for on each call and may be null, which is why the steps
// test it each time.
ControlPanel* TurorialLevel::Panel() {
  GameplayManager* level = GameplayManager::Live(world());
  return level && level->uiManager ? level->uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

void TurorialLevel::Advance() {
  // Counts even when there is no HUD. Thirteen steps add one each, so a complete run ends at 13
  // whether or not steps three and four were caught up by a later step.
  ++subObjectivesAdvanced_;
  if (UIManager* hud = Hud()) {
    if constexpr (requires { hud->UpdateHints(true); }) hud->UpdateHints(true);
  }
}

void TurorialLevel::SetHint(std::string_view text) {
  UIManager* hud = Hud();
  if (!hud || !hud->hintLbl) return;
  // The lesson's own hint replaces the sub-objective the HUD has just started typing.
  hud->StopAllCoroutines();
  // The full text goes into the label before the routine starts, because ShowText takes its text
  // from there and then retypes it.
  hud->hintLbl->text = std::string(text);
  // The typing routine belongs to this level, so stopping the HUD's routines does not end it. Left
  // running, the old hint and the new one would overwrite each other in the label.
  StopCoroutine(typing_);
  typing_ = StartCoroutine(ShowText());
}

engine::Routine TurorialLevel::ShowText() {
  // Kept as a reference, not a raw pointer, because the routine sleeps between letters and the HUD
  // may be gone when it wakes; the loop tests it again before each write.
  engine::Ref<UIManager> hud = Hud();
  if (!hud || !hud->hintLbl) co_return;
  fullText = hud->hintLbl->text;
  // The bound is inclusive so that the last pass shows the whole text. "Great Job" has 9
  // characters, so it takes 10 passes from the empty string on, about 0.65 seconds at the default
  // delay of 0.065.
  for (size_t i = 0; i <= fullText.size(); ++i) {
    currentText = fullText.substr(0, i);
    if (!hud || !hud->hintLbl) co_return;
    hud->hintLbl->text = currentText;
    co_await engine::WaitForSeconds(Delay);
    GameManager::Instance(world())->ChangeState(SoundState::TextTyping);
  }
}

void TurorialLevel::Voice(int line) { SoundManager::Instance(world())->TutorialDialogues(line); }

void TurorialLevel::PointerHand(size_t index, bool shown) {
  ControlPanel* panel = Panel();
  if (panel && index < panel->PointerHand.size()) SetActive(panel->PointerHand[index].Get(), shown);
}

void TurorialLevel::Line(size_t index, bool shown) {
  if (index < TutorialLine.size()) SetActive(TutorialLine[index].Get(), shown);
}

void TurorialLevel::SetLevelTime(float seconds) {
  // The new time is stored in level 0's record before the energy timer is reset, so the reset
  // happens with the new value in place.
  if (LevelBO* level = LevelManager::Instance(world())->GetLevel(0)) level->levelTime = seconds;
  if (EngeryBarManager* energy = world().FindObjectOfType<EngeryBarManager>(true)) energy->ResetTimer();
}

void TurorialLevel::InteractionClip() {
  if (ControlPanel* panel = Panel()) PlayDefault(panel->interactionButton.Get());
}

void TurorialLevel::TakeWalker() {
  GameplayManager* level = GameplayManager::Live(world());
  engine::GameObject* character = level ? level->playerCharacter.Get() : nullptr;
  // Without a character the earlier walker and controller are kept, not cleared.
  if (!character) return;
  playerController = character->GetComponentInChildren<PlayerController>(true);
  walker = character->GetComponentInChildren<engine::CharacterWalker>(true);
}

void TurorialLevel::StartTutorial() {
  Hud();
  TakeWalker();
  // Arms the movement test in TutorialStepZero, which disarms it once the player walks.
  isCheckJoystick = true;
  SetLevelTime(kTutorialLevelTime);
  AnalyticsManager::Instance(world())->CustomEvent(
      AnalyticsManager::Consts::Level_Start,
      {{std::string(AnalyticsManager::ParameterTutorialBegin), std::string("Tutorial Begin")}});
  // The posted work runs later, when the level may already be destroyed, so it holds a reference
  // it can test instead of a bare this.
  engine::Ref<TurorialLevel> self = this;
  // A start after the lessons have begun (the interface enabled again) brings no hand back.
  const bool firstLesson = StepsDone().empty();
  world().mainThread().Post([self, firstLesson] {
    if (!self) return;
    if (auto* coins = self->world().FindObjectOfType<GoldCoinsHandler>(true)) coins->EnableGameplayCoins();
    // The interface is complete by now: it is still being made while it starts the tutorial.
    if (firstLesson)
      for (int index : self->startPointerHands)
        if (index >= 0) self->PointerHand(static_cast<size_t>(index), true);
  });
}

void TurorialLevel::TutorialStepZero() {
  Hud();
  ControlPanel* panel = Panel();
  if (isCheckJoystick) {
    if (engine::AudioEmitter* voice = SoundManager::Instance(world())->TutorialLevel.Get()) voice->SetEnabled(true);
    Voice(1);
    if (!walker) TakeWalker();
    const engine::Vec3 v = walker ? walker->velocity() : engine::Vec3(0);
    // Compares squares to avoid a root and leaves out vertical speed, so falling does not count as
    // walking. For x 0.06 and z 0.09 the sum is 0.0117, above 0.01, and passes; 0.05 on both axes
    // gives 0.005 and does not.
    if (v.x * v.x + v.z * v.z > kWalkDetected * kWalkDetected) {
      isCheckJoystick = false;
      TutorialStep();
    }
  }
  if (panel) {
    SetActive(panel->revealButton.Get(), false);
    PlayOn(panel->joystick.Get(), "JoyStickStop");
    // The shop stays locked from here until InventoryOpen unlocks it for the store lesson.
    if (InventoryController* inventory = panel->inventoryController.Get())
      SetInteractable(inventory->shopButton.Get(), false);
  }
}

// Has no flag of its own and may run any number of times; showing a button that is already shown
// changes nothing.
void TurorialLevel::TutorialStep() {
  Hud();
  if (ControlPanel* panel = Panel()) SetActive(panel->interactionButton.Get(), true);
  // Every operation of the tutorial comes here; the fountain lesson's hint only fits before it.
  if (!isStepOneActivated) SetHint("Great! Go near the Fountain");
}

void TurorialLevel::TutorialSwipeDown() {
  Hud();
  if (isSwipeDown) return;
  isSwipeDown = true;
  // Once the fountain is open nothing would give the player his speed back.
  if (isStepTwoActivated) {
    TurnOffCollider();
    return;
  }
  PointerHand(12, true);
  SetHint("Swipe Down the Camera");
  Invoke("TurnOffCollider", 1);
  // Freezes the player until TutorialStepTwo puts the speed back: 5 is saved, 0 is set, and 5
  // returns. The flag check above matters here, since a second pass would save the 0 and lose the
  // real speed.
  userSpeed = UserPrefs::currentPlayerSpeed;
  UserPrefs::currentPlayerSpeed = 0;
}

void TurorialLevel::TurnOffCollider() { SetActive(swipeDownCollider.Get(), false); }

void TurorialLevel::TutorialStepOne() {
  Hud();
  if (isStepOneActivated) return;
  isStepOneActivated = true;
  InteractionClip();
  // No step here shows hands 0, 1, 2, 3, 5, 6 or 8, they are only hidden; of the code here, only
  // startPointerHands can bring them up.
  PointerHand(0, false);
  PointerHand(12, false);
  Line(0, false);
  Line(1, true);
  SetActive(Hint.Get(), false);
  Advance();
  SetHint("Wow! Press Interact button to open the Fountain");
}

void TurorialLevel::TutorialStepTwo(engine::ClipPlayer* animObj) {
  Hud();
  if (isStepTwoActivated) return;
  isStepTwoActivated = true;
  // Kept so that TutorialStepFour can close the same fountain behind the player.
  fountainAnimationObj = animObj;
  // Without the swipe lesson userSpeed is still its initial 0, and restoring it would stop the
  // player for good.
  if (isSwipeDown) UserPrefs::currentPlayerSpeed = userSpeed;
  PointerHand(1, false);
  SetActive(basementStopCollider.Get(), false);
  if (ControlPanel* panel = Panel()) PlayOn(panel->interactionButton.Get(), "UseButtonStop");
  Invoke("TutorialDialogueDelay", 2);
  Advance();
  SetHint("Now! Get in to the Basement");
  SetActive(basementCollider.Get(), false);
}

void TurorialLevel::TutorialDialogueDelay() { Voice(2); }

void TurorialLevel::TutorialStepThree() {
  Hud();
  if (isStepThreeActivated) return;
  isStepThreeActivated = true;
  PointerHand(2, false);
  // Stays up until TutorialStepFour, EnergyReset or TutorialSpeedLow hides it, whichever comes
  // first.
  PointerHand(4, true);
  Advance();
  Line(1, false);
  SetHint("Swipe the Camera");
}

void TurorialLevel::TutorialStepFour() {
  Hud();
  if (isStepFourActivated) return;
  isStepFourActivated = true;
  // The reference is empty if the fountain step never ran; the rest of the step goes on without
  // the closing clip.
  if (fountainAnimationObj) fountainAnimationObj->Play("CloseBasementTutorial");
  PointerHand(1, false);
  PointerHand(2, false);
  PointerHand(4, false);
  Advance();
  SetHint("Move Forward");
  SetActive(energyHand.Get(), true);
  // A player can get here without triggering step three. Marking it done and advancing for it
  // keeps the sub-objective list in step, and a late call to step three then returns at once
  // without raising hand 4 again.
  if (!isStepThreeActivated) {
    isStepThreeActivated = true;
    Advance();
  }
}

void TurorialLevel::EnergyReset() {
  Hud();
  if (isEnergyReset) return;
  isEnergyReset = true;
  PointerHand(4, false);
  // Cuts the level time from 600 to 6 for the energy lesson; TutorialSpeedFull sets it back to
  // 600.
  SetLevelTime(kEnergyRunsOutTime);
}

void TurorialLevel::TutorialSpeedLow() {
  Hud();
  if (isSpeedLow) return;
  isSpeedLow = true;
  TakeWalker();
  PointerHand(4, false);
  InteractionClip();
  // Slows the walker by a third, for example from 6 to 4. The flag keeps this to one division;
  // repeated calls would slow it further each time.
  if (walker) walker->movementSpeed /= 1.5f;
  Advance();
  // Catches up both earlier steps if they were missed. With the counter at 2 after the fountain,
  // this step takes it to 3 and the two skipped ones to 5, the same as walking through them in
  // order.
  if (!isStepThreeActivated) {
    isStepThreeActivated = true;
    Advance();
  }
  if (!isStepFourActivated) {
    isStepFourActivated = true;
    Advance();
    // Step four was skipped, so the blocking collider is removed here already;
    // TutorialEnergyPickUp otherwise does it.
    SetActive(energyStopCollider.Get(), false);
  }
  SetHint("Energy Low! Pickup the Energy Bottle to gain energy ");
  Voice(3);
}

void TurorialLevel::TutorialEnergyPickUp() {
  Hud();
  if (isEnergyPickUp) return;
  isEnergyPickUp = true;
  if (ControlPanel* panel = Panel()) PlayOn(panel->interactionButton.Get(), "UseButtonStop");
  PointerHand(1, false);
  PointerHand(2, false);
  PointerHand(10, false);
  // Points the player to the refill and stays up until TutorialSpeedFull.
  PointerHand(7, true);
  SetActive(energyStopCollider.Get(), false);
  Advance();
  SetActive(energyHand.Get(), false);
  SetHint("Refill Your Energy");
}

void TurorialLevel::TurnOffEnergyCollider() { SetActive(energyCollider.Get(), false); }

void TurorialLevel::TutorialSpeedFull() {
  Hud();
  if (isStepSpeedFull) return;
  isStepSpeedFull = true;
  PointerHand(1, false);
  if (!walker) TakeWalker();
  // Sets the speed outright from the preferences instead of multiplying by 1.5, so the result is
  // right even if the slowdown never happened or found no walker.
  if (walker) walker->movementSpeed = static_cast<float>(UserPrefs::currentPlayerSpeed);
  Advance();
  SetHint("Great Job, Now Move Forward");
  Voice(4);
  PointerHand(7, false);
  SetLevelTime(kTutorialLevelTime);
  PointerHand(2, false);
  TurnOffEnergyCollider();
}

void TurorialLevel::TutorialStepFive() {
  Hud();
  if (isStepFiveActivated) return;
  isStepFiveActivated = true;
  PointerHand(1, false);
  PointerHand(2, false);
  // Fetched once because both the clip and the activation of the jump button need it.
  ControlPanel* panel = Panel();
  if (panel) PlayDefault(panel->jumpButton.Get());
  Advance();
  if (panel) SetActive(panel->jumpButton.Get(), true);
  SetHint("Press Jump button to get out of Hurdle");
}

void TurorialLevel::TutorialStepSix() {
  Hud();
  if (isStepSixActivated) return;
  isStepSixActivated = true;
  PointerHand(3, false);
  if (ControlPanel* panel = Panel()) PlayOn(panel->jumpButton.Get(), "JumpButtonStop");
  // Sets no hint of its own, so the jump hint remains while the bell glows.
  if (GameplayManager* level = GameplayManager::Live(world())) PlayOn(level->LiftBell.Get(), "LiftBellGlow");
  Advance();
}

// The one step that still reacts after its first call. The first call teaches the lift bell; later
// calls do nothing until the last step is done, and from then on replay the interact button's
// clip.
void TurorialLevel::TutorialStepSixPart2() {
  Hud();
  if (!isStepSixPart2Activated) {
    isStepSixPart2Activated = true;
    Advance();
    SetActive(Lift1Hand.Get(), true);
    Voice(5);
    InteractionClip();
  } else if (isLastStep) {
    InteractionClip();
  }
}

void TurorialLevel::TutorialSixComp() {
  Hud();
  if (isSixComp) return;
  // This step and the next three give directions only: they do not advance the sub-objective.
  isSixComp = true;
  SetActive(Lift1Hand.Get(), false);
  SetHint("Move Forward and Turn Right");
  if (ControlPanel* panel = Panel()) PlayOn(panel->interactionButton.Get(), "UseButtonStop");
}

void TurorialLevel::TutorialSixComp2() {
  Hud();
  if (isSixComp2) return;
  isSixComp2 = true;
  SetHint("Move Forward and Turn Right");
  if (ControlPanel* panel = Panel()) PlayOn(panel->interactionButton.Get(), "UseButtonStop");
  // Hidden again by TutorialSixComp3.
  PointerHand(11, true);
  Voice(7);
}

void TurorialLevel::TutorialSixComp3() {
  Hud();
  if (isSixComp3) return;
  isSixComp3 = true;
  SetHint("Move Forward and Find Lift Button");
  PointerHand(11, false);
}

void TurorialLevel::TutorialStepSeven() {
  Hud();
  if (isStepSevenActivated) return;
  isStepSevenActivated = true;
  SetHint("Find a Way to Unlock the Lift");
}

void TurorialLevel::TutorialStepTen() {
  Hud();
  if (isStepTenActivated) return;
  isStepTenActivated = true;
  PointerHand(5, false);
  InteractionClip();
  Advance();
  // Brings back the object that TutorialStepOne hid, so that the player can pick it up.
  SetActive(Hint.Get(), true);
  // The hint button disappears until HintPickUp, so the hint cannot be used before it has been
  // collected.
  if (UIManager* hud = Hud()) SetActive(hud->hintButton.Get(), false);
  SetActive(elevatorGlow.Get(), false);
  SetHint("Button is Blocked with the Plank, Pick up Hint");
}

void TurorialLevel::HintPickUp() {
  Hud();
  if (isHintPickUp) return;
  isHintPickUp = true;
  PointerHand(5, false);
  // Points onward until InventoryOpen takes it down.
  PointerHand(9, true);
  if (UIManager* hud = Hud()) SetActive(hud->hintButton.Get(), true);
  if (ControlPanel* panel = Panel()) PlayOn(panel->interactionButton.Get(), "UseButtonStop");
  SetHint("Use Hint to Reveal How to Remove Plank");
}

void TurorialLevel::InventoryOpen() {
  Hud();
  if (isInventoryOpen) return;
  // Set before the coins are changed, so opening the inventory again does not repeat that call or
  // the unlocking below.
  isInventoryOpen = true;
  ControlPanel* panel = Panel();
  InventoryController* inventory = panel ? panel->inventoryController.Get() : nullptr;
  if (inventory) PlayDefault(inventory->shopButton.Get());
  PointerHand(9, false);
  PointerHand(13, true);
  UserPrefs::UpdateCoins(100, false, false);
  if (inventory) SetInteractable(inventory->shopButton.Get(), true);
  if (InventoryStore* store = world().FindObjectOfType<InventoryStore>(true)) {
    engine::GameObject* entry = LessonEntry(*store);
    if (entry) {
      // Makes the lesson's entry usable and visibly different from the others: its mask goes off,
      // its image takes toolsMaterial and its fourth child is shown. TutorialStepEleven hides only
      // that child again.
      SetInteractable(entry, true);
      if (auto* mask = entry->GetComponent<engine::Mask>()) mask->SetEnabled(false);
      if (auto* image = entry->GetComponent<engine::Image>()) image->material = toolsMaterial;
      SetActive(ChildOf(entry, 3), true);
    }
    // Keeps the player in the store until the tool is taken. TutorialStepEleven is what unlocks
    // the button, so any new way out of this lesson has to go through it.
    SetInteractable(store->closeBtn.Get(), false);
  }
}

void TurorialLevel::InventoryClose() {
  Hud();
  if (isInventoryClose) return;
  isInventoryClose = true;
  PointerHand(13, false);
  InteractionClip();
  // Hides the child of the close button that TutorialStepEleven shows once closing is possible.
  if (InventoryStore* store = world().FindObjectOfType<InventoryStore>(true)) SetActive(ChildOf(store->closeBtn.Get(), 0), false);
}

// Normally reached through ToolTakenFromStore. Undoes the store's lock and moves the lesson from
// the store to the plank.
void TurorialLevel::TutorialStepEleven() {
  Hud();
  if (isStepElevenActivated) return;
  isStepElevenActivated = true;
  PointerHand(6, false);
  ControlPanel* panel = Panel();
  InventoryController* inventory = panel ? panel->inventoryController.Get() : nullptr;
  if (inventory) PlayOn(inventory->shopButton.Get(), "ShopButtonStop");
  SetHint("Interact with the Plank to Unlock Lift Button");
  InteractionClip();
  PointerHand(10, true);
  if (InventoryStore* store = world().FindObjectOfType<InventoryStore>(true)) {
    SetActive(ChildOf(LessonEntry(*store), 3), false);
    SetInteractable(store->closeBtn.Get(), true);
    SetActive(ChildOf(store->closeBtn.Get(), 0), true);
  }
}

void TurorialLevel::TutorialLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                              engine::GameObject* objectInHandTemp) {
  // Both an object in sight and one in the hand are needed; looking at the plank with empty hands
  // does nothing.
  if (!objectInSightTemp || !objectInHandTemp) return;
  if (!objectInSightTemp->CompareTag("MissionObject") || objectInHandTemp->name() != "Crowbar") return;
  // The clip player is searched for upwards, so the tagged object may be a part of the thing that
  // moves. The clip starts on each match, while the step after it acts only once.
  if (auto* clips = objectInSightTemp->GetComponentInParent<engine::ClipPlayer>()) clips->Play();
  TutorialStepEleven2();
}

// Also registered as an operation, so it can run without the crowbar check above.
void TurorialLevel::TutorialStepEleven2() {
  Hud();
  if (isStepEleven2Activated) return;
  isStepEleven2Activated = true;
  PointerHand(10, false);
  InteractionClip();
  SetActive(LiftHand.Get(), true);
  Advance();
}

void TurorialLevel::TutorialLastStep() {
  Hud();
  if (isLastStep) return;
  // Read by TutorialStepSixPart2 as well, which replays the interact clip only after this point.
  isLastStep = true;
  SetActive(LiftHand.Get(), false);
  SetActive(LiftHand2.Get(), true);
  Advance();
  GameManager::Instance(world())->ChangeState(SoundState::LiftDoorOpenSound);
  PointerHand(8, false);
  SetHint("Get In the Lift and Press Blue Button");
  Voice(8);
}

void TurorialLevel::TutorialDone() {
  Hud();
  if (isTutorialComplete) return;
  SetHint("Great Job");
  SetActive(LiftHand2.Get(), false);
  if (ControlPanel* panel = Panel()) PlayOn(panel->interactionButton.Get(), "UseButtonStop");
  // The level's closing colliders are switched on only here, at the end of the lesson.
  SetActive(levelCompCollider1.Get(), true);
  SetActive(levelCompCollider2.Get(), true);
  SetActive(levelCompCollider3.Get(), true);
  isTutorialComplete = true;
  UserPrefs::AfterTutorial();
  // The preference is written only when a store exists; isTutorialComplete is set either way, and
  // OnDestroy goes by that flag.
  if (engine::PreferenceStore* prefs = UserPrefs::store()) prefs->SetInt("TutorialDone", 1);
}

void TurorialLevel::InitializeTaskOne() {
  Hud();
  if (isInitializeTaskOne) return;
  isInitializeTaskOne = true;
  if (UIManager* hud = Hud()) {
    // Passes false where Advance passes true, and leaves the advance counter alone.
    if constexpr (requires { hud->UpdateHints(false); }) hud->UpdateHints(false);
  }
  PointerHand(1, false);
}

// OnDisable removes one handler; this also covers a level that is destroyed while still
// subscribed.
TurorialLevel::~TurorialLevel() {
  // The store's events are process-wide: nothing may call into a freed level.
  InventoryStore::OnToolUseState.UnsubscribeAll(this);
}

// Paired with OnDisable, so a disabled level does not react to tools taken from the store.
void TurorialLevel::OnEnable() { InventoryStore::OnToolUseState.Subscribe(this, &TurorialLevel::ToolTakenFromStore); }

void TurorialLevel::OnDisable() {
  InventoryStore::OnToolUseState.Unsubscribe(this, &TurorialLevel::ToolTakenFromStore);
}

void TurorialLevel::ToolTakenFromStore(ItemPurchase& entry) {
  // The store lesson keeps its close button locked until then.
  if (!isInventoryOpen || isStepElevenActivated) return;
  InventoryStore* store = world().FindObjectOfType<InventoryStore>(true);
  // Compares the objects themselves, so taking any other tool leaves the lesson open and the close
  // button locked.
  if (store && entry.gameObject() == LessonEntry(*store)) TutorialStepEleven();
}

void TurorialLevel::OnDestroy() {
  // The voice lines are stopped in every case; the log entry and the analytics event below are
  // only for a lesson left before TutorialDone.
  SoundManager::Instance(world())->TutorialDialoguesDisable();
  if (isTutorialComplete) return;
  engine::Log::Debug("tutorial", "Tutorial Not Completely Played");
  AnalyticsManager::Instance(world())->CustomEvent(AnalyticsManager::Consts::Tutorial_Not_Completed);
}

}  // namespace game
