/*
 * Runs a level in which a card is swiped on a reader and three control room screens are then
 * opened one after another. StartLevel finds the screens and closes them; later TaskThreeCompleted
 * turns on the collider of CodeRead, TaskFourCompleted shows ColliderTwo and TaskFiveCompleted
 * shows ColliderThree. The flags keep the sub-objective from being advanced twice for one step and
 * feed the indicator conditions. The mission check acts on the cards, while the four methods
 * ending in Active play the level's clips.
 */
#include "missions/ScaryHolographLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/indicators/TargetIndicator.h"

namespace game {

namespace act = mission_actions;

void ScaryHolographLevel::Describe(engine::TypeBuilder<ScaryHolographLevel>& t) {
  DescribeMission(t);
  t.Field("isBlueCardPicked", &ScaryHolographLevel::isBlueCardPicked)
      .Field("isBiometricActive", &ScaryHolographLevel::isBiometricActive)
      .Field("isScreenOn", &ScaryHolographLevel::isScreenOn)
      .Field("isCodeSeen", &ScaryHolographLevel::isCodeSeen)
      .Field("isCodeChanged", &ScaryHolographLevel::isCodeChanged)
      .Field("isScreenOff", &ScaryHolographLevel::isScreenOff)
      .Field("isRedButtonPress", &ScaryHolographLevel::isRedButtonPress)
      .Field("TaskOne", &ScaryHolographLevel::TaskOne)
      .Field("CodeRead", &ScaryHolographLevel::CodeRead)
      .Field("ColliderTwo", &ScaryHolographLevel::ColliderTwo)
      .Field("ColliderThree", &ScaryHolographLevel::ColliderThree)
      .Field("blueCardTarget", &ScaryHolographLevel::blueCardTarget)
      .Field("screenTarget", &ScaryHolographLevel::screenTarget)
      .Field("codeTarget", &ScaryHolographLevel::codeTarget)
      .Operation("TaskOneCompleted", &ScaryHolographLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &ScaryHolographLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &ScaryHolographLevel::TaskThreeCompleted)
      .Operation("TaskFourCompleted", &ScaryHolographLevel::TaskFourCompleted)
      .Operation("TaskFiveCompleted", &ScaryHolographLevel::TaskFiveCompleted)
      .Operation("CheckTasks", &ScaryHolographLevel::CheckTasks)
      .Operation("ScreenOnActive", &ScaryHolographLevel::ScreenOnActive)
      .Operation("ScreenOffActive", &ScaryHolographLevel::ScreenOffActive)
      .Operation("CodeChangeActive", &ScaryHolographLevel::CodeChangeActive)
      .Operation("CodeReadActive", &ScaryHolographLevel::CodeReadActive);
}

void ScaryHolographLevel::StartLevel() {
  levelClips = gameObject()->GetComponent<engine::ClipPlayer>();
  // The holograph's screens are house fixtures: this level shows them one after the other.
  if (!CodeRead) CodeRead = act::HouseObject(world(), "House/ControlRoom/CodeRead");
  if (!ColliderTwo) ColliderTwo = act::HouseObject(world(), "House/ControlRoom/CodeChange");
  if (!ColliderThree) ColliderThree = act::HouseObject(world(), "House/ControlRoom/Screen_turn_off");
  // These calls must follow the lookups, or screens found by path would not be closed. CodeRead
  // loses just its collider, while the other two are deactivated as a whole.
  act::SetCollider(CodeRead.Get(), false);
  act::SetActive(ColliderTwo.Get(), false);
  act::SetActive(ColliderThree.Get(), false);
}

// Looks among this level's three screens first and leaves other names to the base class. A
// matching name whose reference is empty does not fall through to the base.
engine::GameObject* ScaryHolographLevel::ObjectField(std::string_view name) const {
  if (name == "ColliderThree") return ColliderThree.Get();
  if (name == "ColliderTwo") return ColliderTwo.Get();
  if (name == "CodeRead") return CodeRead.Get();
  return MissionLevel::ObjectField(name);
}

std::vector<MissionLevel::FlagEntry> ScaryHolographLevel::Flags() {
  return {{"isBlueCardPicked", &isBlueCardPicked}, {"isBiometricActive", &isBiometricActive},
          {"isScreenOn", &isScreenOn},             {"isCodeSeen", &isCodeSeen},
          {"isCodeChanged", &isCodeChanged},       {"isScreenOff", &isScreenOff},
          {"isRedButtonPress", &isRedButtonPress}, {"TaskOne", &TaskOne}};
}

std::vector<MissionLevel::SlotRule> ScaryHolographLevel::Slots() const { return {{{"BlueCard"}}}; }

// screenTarget is due from the card pickup until TaskThreeCompleted sets isCodeSeen, so it covers
// both the swipe and the switching on.
std::vector<MissionLevel::IndicatorRule> ScaryHolographLevel::Indicators() {
  return {
      {"blueCardTarget", &blueCardTarget, [this] { return !isBlueCardPicked; }, [this] { return isBlueCardPicked; }},
      {"screenTarget", &screenTarget, [this] { return isBlueCardPicked && !isCodeSeen; }, [this] { return isCodeSeen; }},
      {"codeTarget", &codeTarget, [this] { return isCodeSeen && isScreenOn && !isCodeChanged; },
       [this] { return isCodeChanged; }},
  };
}

std::vector<MissionLevel::HideName> ScaryHolographLevel::HideNames() const {
  return {{"BlueCard"}, {"Screen_turn_on"}, {"CodeRead"}, {"CodeChange"}};
}

std::vector<MissionLevel::ThrowItem> ScaryHolographLevel::ThrowItems() { return {{"BlueCard", &blueCardTarget}}; }

// Records the pickup without advancing the sub-objective. The TaskOne flag is not touched here; it
// belongs to CheckTasks, which advances once.
void ScaryHolographLevel::TaskOneCompleted() {
  Hud();
  isBlueCardPicked = true;
}

void ScaryHolographLevel::TaskTwoCompleted() {
  Hud();
  if (isScreenOn) return;
  AdvanceSubObjective();
  isScreenOn = true;
}

// Also makes up for a swipe that has not happened. After a swipe isScreenOn is set and this
// advances once; without one it advances twice and sets the flag, so a later TaskTwoCompleted
// returns early. Both ways add up to two advances.
void ScaryHolographLevel::TaskThreeCompleted() {
  Hud();
  if (isCodeSeen) return;
  AdvanceSubObjective();
  isCodeSeen = true;
  act::SetCollider(CodeRead.Get(), true);
  Cue(SoundState::KeyboardTyping);
  RevealAfterStep();
  if (!isScreenOn) {
    isScreenOn = true;
    AdvanceSubObjective();
  }
}

// isCodeChanged is set here, along with showing ColliderTwo, and not by CodeChangeActive, which
// just plays a clip. Setting it also ends the codeTarget step.
void ScaryHolographLevel::TaskFourCompleted() {
  Hud();
  if (isCodeChanged) return;
  AdvanceSubObjective();
  act::SetActive(ColliderTwo.Get(), true);
  isCodeChanged = true;
  Cue(SoundState::KeyboardTyping);
}

void ScaryHolographLevel::TaskFiveCompleted() {
  Hud();
  // Stands before the guard, so a repeated call activates the screen again without advancing or
  // giving the cue a second time.
  act::SetActive(ColliderThree.Get(), true);
  if (isScreenOff) return;
  AdvanceSubObjective();
  isScreenOff = true;
  Cue(SoundState::KeyboardTyping);
}

void ScaryHolographLevel::CheckTasks() {
  Hud();
  if (TaskOne) return;
  AdvanceSubObjective();
  TaskOne = true;
}

// levelClips is empty when the level's own object has no clip player; the cue and the flag do not
// depend on it.
void ScaryHolographLevel::ScreenOnActive() {
  if (levelClips) levelClips->Play("Screen_turn_on");
  Cue(SoundState::GeyserButton);
  isRedButtonPress = true;
}

void ScaryHolographLevel::ScreenOffActive() {
  if (levelClips) levelClips->Play("Screen_turn_off");
  Cue(SoundState::GeyserButton);
}

void ScaryHolographLevel::CodeChangeActive() {
  if (levelClips) levelClips->Play("CodeChange");
}

void ScaryHolographLevel::CodeReadActive() {
  if (levelClips) levelClips->Play("CodeRead");
}

void ScaryHolographLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  ScaryLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void ScaryHolographLevel::ScaryLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                 engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  // Runs before the card tests, so the held object is hidden whatever it is and whatever it is
  // used on.
  objectInHandTemp->SetActive(false);
  engine::GameObject* parent = act::Parent(objectInSightTemp);
  const bool onReader = parent && parent->name() == "BiometricMachine";
  const std::string held = objectInHandTemp->name();
  if (held == "BlueCard" && onReader) {
    isBiometricActive = true;
    act::PlayClip(parent, "BlueCard");
    // Guarded by isScreenOn, so a further swipe does not advance again, though the clip and the
    // cue around this call are repeated.
    TaskTwoCompleted();
    Cue(SoundState::DoorScan);
  } else if (held == "RedCard" && onReader) {
    Cue(SoundState::DoorScan);
    act::PlayClip(parent, "RedCard");
    if (ControlPanel* panel = Panel()) StartCoroutine(panel->LevelFailDelay());
  }
  objectInHandTemp->SetTag("Untagged");
}

}  // namespace game
