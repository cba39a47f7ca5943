/*
 * Runs a mission in which a card is used on a reader and a hammer then destroys a controller. The
 * two task methods record the pick-ups in either order and keep the sub-objective count equal for
 * both. The mission check reacts to pairs of held item and target: the blue card activates the
 * reader, the red card leads to failure, and the hammer on the controller wins.
 */
#include "missions/StinkGunLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/indicators/TargetIndicator.h"

namespace game {

namespace act = mission_actions;

void StinkGunLevel::Describe(engine::TypeBuilder<StinkGunLevel>& t) {
  DescribeMission(t);
  t.Field("isBlueCardPicked", &StinkGunLevel::isBlueCardPicked)
      .Field("isHammerPicked", &StinkGunLevel::isHammerPicked)
      .Field("isRemoteDestroyed", &StinkGunLevel::isRemoteDestroyed)
      .Field("hammerObj", &StinkGunLevel::hammerObj)
      .Field("hammerPositions", &StinkGunLevel::hammerPositions)
      .Field("blueCardTarget", &StinkGunLevel::blueCardTarget)
      .Field("hammerTarget", &StinkGunLevel::hammerTarget)
      .Field("controllerTarget", &StinkGunLevel::controllerTarget)
      .Operation("TaskOneCompleted", &StinkGunLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &StinkGunLevel::TaskTwoCompleted);
}

void StinkGunLevel::StartLevel() {
  PlaceAtRandomSpot(hammerObj.Get(), hammerPositions.Get());
}

std::vector<MissionLevel::FlagEntry> StinkGunLevel::Flags() {
  return {{"isBlueCardPicked", &isBlueCardPicked},
          {"isHammerPicked", &isHammerPicked},
          {"isRemoteDestroyed", &isRemoteDestroyed}};
}

// Two separate rules, so card and hammer each belong to a slot of their own.
std::vector<MissionLevel::SlotRule> StinkGunLevel::Slots() const { return {{{"BlueCard"}}, {{"Hammer"}}}; }

// The rules lead from card to hammer to controller. A hammer taken early does not open the
// controller rule, because that one also waits for the card.
std::vector<MissionLevel::IndicatorRule> StinkGunLevel::Indicators() {
  return {
      {"blueCardTarget", &blueCardTarget, [this] { return !isBlueCardPicked; }, [this] { return isBlueCardPicked; }},
      {"hammerTarget", &hammerTarget, [this] { return isBlueCardPicked && !isHammerPicked; },
       [this] { return isHammerPicked; }},
      {"controllerTarget", &controllerTarget, [this] { return isBlueCardPicked && isHammerPicked && !isRemoteDestroyed; },
       [this] { return isRemoteDestroyed; }},
  };
}

std::vector<MissionLevel::HideName> StinkGunLevel::HideNames() const {
  return {{"Hammer"}, {"BlueCard"}, {"Controller"}};
}

std::vector<MissionLevel::ThrowItem> StinkGunLevel::ThrowItems() {
  return {{"Hammer", &hammerTarget}, {"BlueCard", &blueCardTarget}};
}

void StinkGunLevel::TaskOneCompleted() {
  Hud();
  if (isBlueCardPicked) return;
  AdvanceSubObjective();
  isBlueCardPicked = true;
  // Makes up for the step that TaskTwoCompleted held back when the hammer came first. Card then
  // hammer advances 1 + 1; hammer then card advances 0 + 2, so both orders end at two.
  if (isHammerPicked) AdvanceSubObjective();
  act::SetActive(hammerObj, true);
}

void StinkGunLevel::TaskTwoCompleted() {
  Hud();
  if (isHammerPicked) return;
  // Without the card the hammer's step is not counted yet, because the card's step comes before
  // it; TaskOneCompleted adds it later.
  if (isBlueCardPicked) AdvanceSubObjective();
  isHammerPicked = true;
  RevealAfterStep();
}

void StinkGunLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  StinkGunLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void StinkGunLevel::StinkGunLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                              engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  const std::string held = objectInHandTemp->name();
  engine::GameObject* parent = act::Parent(objectInSightTemp);
  // The reader is found through the parent of the object in sight, whereas the controller below is
  // matched by its own name. The null test comes first so that a target without a parent is simply
  // not a reader.
  const bool onReader = parent && parent->name() == "BiometricMachine";
  if (held == "BlueCard" && onReader) {
    if (panel) panel->isBiometricActive = true;
    act::PlayClip(parent, "BlueCard");
    Cue(SoundState::DoorScan);
  } else if (held == "RedCard" && onReader) {
    Cue(SoundState::DoorScan);
    act::PlayClip(parent, "RedCard");
    // The failure runs as a coroutine taken from the panel instead of a direct FailLevel call.
    if (panel) StartCoroutine(panel->LevelFailDelay());
  } else if (held == "Hammer" && objectInSightTemp->name() == "Controller") {
    Cue(SoundState::HammerSound);
    act::PlayClip(parent, "DestroyController");
    // Set ahead of RevealAfterStep, so the controller's indicator rule no longer holds when that
    // call is made.
    isRemoteDestroyed = true;
    RevealAfterStep();
    WinAt(objectInSightTemp);
    if (panel) panel->Invoke("LessonTeachingSound", 1.5);
  }
}

}  // namespace game
