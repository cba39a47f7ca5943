/*
 * Runs a mission in which a car's red wire is cut and oil is then poured into its pipe cap.
 * StartLevel fills in missing colliders and switches the cap off, and the red cut switches it on,
 * which ties the pour to the cut. The pick-up tasks accept several orders and hold back
 * sub-objective steps until the earlier ones are done. The mission check decides between progress,
 * failure and winning by the held item and the target hit.
 */
#include "missions/TemperCarEngineLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/Collider.h"

namespace game {

namespace act = mission_actions;

namespace {

// Passes null through, so an object that was not found gives an empty collider reference instead
// of a null dereference.
engine::Collider* ColliderOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Collider>() : nullptr;
}

}  // namespace

void TemperCarEngineLevel::Describe(engine::TypeBuilder<TemperCarEngineLevel>& t) {
  DescribeMission(t);
  t.Field("isCircuitOff", &TemperCarEngineLevel::isCircuitOff)
      .Field("isCarSeen", &TemperCarEngineLevel::isCarSeen)
      .Field("isWireCutterPicked", &TemperCarEngineLevel::isWireCutterPicked)
      .Field("isPickedGloves", &TemperCarEngineLevel::isPickedGloves)
      .Field("isKersosinePicked", &TemperCarEngineLevel::isKersosinePicked)
      .Field("isRedWireCut", &TemperCarEngineLevel::isRedWireCut)
      .Field("glovesObj", &TemperCarEngineLevel::glovesObj)
      .Field("wireCutterObj", &TemperCarEngineLevel::wireCutterObj)
      .Field("kerosineOilObj", &TemperCarEngineLevel::kerosineOilObj)
      .Field("glovesPositions", &TemperCarEngineLevel::glovesPositions)
      .Field("wireCutterPositions", &TemperCarEngineLevel::wireCutterPositions)
      .Field("kerosineOilPositions", &TemperCarEngineLevel::kerosineOilPositions)
      .Field("pipeCap", &TemperCarEngineLevel::pipeCap)
      .Field("redWire", &TemperCarEngineLevel::redWire)
      .Field("greenWire", &TemperCarEngineLevel::greenWire)
      .Field("blueWire", &TemperCarEngineLevel::blueWire)
      .Field("WireCuttingEffect", &TemperCarEngineLevel::WireCuttingEffect)
      .Field("carTarget", &TemperCarEngineLevel::carTarget)
      .Field("wireCutterTarget", &TemperCarEngineLevel::wireCutterTarget)
      .Field("glovesTarget", &TemperCarEngineLevel::glovesTarget)
      .Field("kerosineTarget", &TemperCarEngineLevel::kerosineTarget)
      .Operation("TaskOneCompleted", &TemperCarEngineLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &TemperCarEngineLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &TemperCarEngineLevel::TaskThreeCompleted)
      .Operation("TaskFiveCompleted", &TemperCarEngineLevel::TaskFiveCompleted)
      .Operation("TaskSixCompleted", &TemperCarEngineLevel::TaskSixCompleted)
      .Operation("TaskSevenCompleted", &TemperCarEngineLevel::TaskSevenCompleted);
}

void TemperCarEngineLevel::StartLevel() {
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  PlaceAtRandomSpot(wireCutterObj.Get(), wireCutterPositions.Get());
  PlaceAtRandomSpot(kerosineOilObj.Get(), kerosineOilPositions.Get());
  // An index past the end of missionObject gives null instead of reading out of bounds; with two
  // entries, slot(2) is null and pipeCap stays as it was.
  auto slot = [this](size_t i) { return i < missionObject.size() ? missionObject[i].Get() : nullptr; };
  // References that are already set are kept. Slots 0, 1 and 2 stand for the red wire, the blue
  // wire and the pipe cap; the green wire has no slot and is looked up by its path in the house.
  if (!redWire) redWire = ColliderOf(slot(0));
  if (!blueWire) blueWire = ColliderOf(slot(1));
  if (!greenWire) greenWire = ColliderOf(act::HouseObject(world(), "House/Garage/Car/EngineWires/GreenWireCar/Wire_3"));
  if (!pipeCap) pipeCap = ColliderOf(slot(2));
  // The cap stays disabled until the red wire is cut; the cut branch of the mission check enables
  // it again.
  if (pipeCap) pipeCap->SetEnabled(false);
}

std::vector<MissionLevel::FlagEntry> TemperCarEngineLevel::Flags() {
  return {{"isCircuitOff", &isCircuitOff},       {"isCarSeen", &isCarSeen},
          {"isWireCutterPicked", &isWireCutterPicked}, {"isPickedGloves", &isPickedGloves},
          {"isKersosinePicked", &isKersosinePicked},   {"isRedWireCut", &isRedWireCut},
          {"isOilPoured", &isOilPoured}};
}

// The order matches the indices StartLevel reads: wire cutter for the red wire at 0 and the blue
// wire at 1, kerosine oil for the pipe cap at 2.
std::vector<MissionLevel::SlotRule> TemperCarEngineLevel::Slots() const {
  return {{{"WireCutter"}}, {{"WireCutter"}}, {{"KerosineOil"}}};
}

std::vector<MissionLevel::IndicatorRule> TemperCarEngineLevel::Indicators() {
  // The car's marker comes back once the oil is in hand: the pipe cap is on the car.
  const auto carOpen = [this] { return !isCarSeen || (isKersosinePicked && !isOilPoured); };
  // The car rule holds at the start, stops once the car is seen, holds again when the oil is
  // picked and ends with the pour. The second lambda copies carOpen, because the local is gone
  // when the returned rules are evaluated.
  return {
      {"carTarget", &carTarget, carOpen, [=] { return !carOpen(); }},
      {"wireCutterTarget", &wireCutterTarget, [this] { return isCarSeen && !isWireCutterPicked; },
       [this] { return isWireCutterPicked; }},
      {"glovesTarget", &glovesTarget, [this] { return isWireCutterPicked && !isPickedGloves; },
       [this] { return isPickedGloves; }},
      {"kerosineTarget", &kerosineTarget, [this] { return isPickedGloves && !isKersosinePicked; },
       [this] { return isKersosinePicked; }},
  };
}

std::vector<MissionLevel::HideName> TemperCarEngineLevel::HideNames() const {
  return {{"Car", true}, {"WireCutter", true}, {"KerosineOil", true}};
}

std::vector<MissionLevel::ThrowItem> TemperCarEngineLevel::ThrowItems() {
  return {{"WireCutter", &wireCutterTarget}, {"KerosineOil", &kerosineTarget}};
}

// Called when both cutter and gloves are in hand, whichever came second. If the oil was picked
// before that, TaskSixCompleted could not count it, so its step is added here.
void TemperCarEngineLevel::ActivateOil() {
  act::SetActive(kerosineOilObj, true);
  if (isKersosinePicked) AdvanceSubObjective();
}

void TemperCarEngineLevel::TaskOneCompleted() {
  Hud();
  if (isCircuitOff) return;
  AdvanceSubObjective();
  isCircuitOff = true;
  Cue(SoundState::CircuitOff);
}

void TemperCarEngineLevel::TaskTwoCompleted() {
  Hud();
  if (isPickedGloves) return;
  // Gloves taken before the cutter are just recorded; TaskThreeCompleted then counts them. Cutter
  // then gloves advances 1 + 1, gloves then cutter 0 + 2.
  if (isWireCutterPicked) {
    AdvanceSubObjective();
    ActivateOil();
  }
  isPickedGloves = true;
}

void TemperCarEngineLevel::TaskThreeCompleted() {
  Hud();
  if (!isWireCutterPicked) {
    AdvanceSubObjective();
    if (isPickedGloves) {
      AdvanceSubObjective();
      ActivateOil();
    }
    isWireCutterPicked = true;
  }
  // Outside the guard, so the line is requested on repeated calls as well.
  Line(SoundState::Level3_LetsMessupthisMachine_31);
}

void TemperCarEngineLevel::TaskFiveCompleted() {
  Hud();
  if (isCarSeen) return;
  AdvanceSubObjective();
  isCarSeen = true;
  act::SetActive(wireCutterObj, true);
  RevealAfterStep();
}

void TemperCarEngineLevel::TaskSixCompleted() {
  Hud();
  if (isKersosinePicked) return;
  // The oil's own step counts only when cutter and gloves are both there; otherwise ActivateOil
  // adds it later.
  if (isWireCutterPicked && isPickedGloves) AdvanceSubObjective();
  // Adds the cut's step if the wire was cut before the oil was taken, since TaskSevenCompleted
  // skipped it. Cutter, gloves, cut, oil gives 1 + 1 + 0 + 2, the same four steps as cutter,
  // gloves, oil, cut.
  if (isRedWireCut) AdvanceSubObjective();
  isKersosinePicked = true;
}

void TemperCarEngineLevel::TaskSevenCompleted() {
  Hud();
  if (isRedWireCut) return;
  if (isKersosinePicked) AdvanceSubObjective();
  isRedWireCut = true;
}

void TemperCarEngineLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  TemperCarLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void TemperCarEngineLevel::TemperCarLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                      engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  // Runs before the item and target are examined, so it also happens for pairings that match no
  // branch below.
  RevealAfterStep();
  const std::string held = objectInHandTemp->name();
  // The animator is looked up two levels above the object hit, while the colour is read from the
  // direct parent's name.
  engine::Animator* animator = act::AnimatorOf(act::Parent(act::Parent(objectInSightTemp)));
  const bool red = act::ParentNameHolds(objectInSightTemp, "Red");
  if (held == "WireCutter" && red) {
    if (!act::LeftGloveOn(panel)) {
      FailLevel();
      return;
    }
    if (animator) animator->SetTrigger("RedWire_Cut");
    // The loop covers the blue and green wires too, so after the right cut their colliders are off
    // as well. Unset references are skipped.
    for (engine::Ref<engine::Collider>* wire : {&redWire, &greenWire, &blueWire})
      if (*wire) (*wire)->SetEnabled(false);
    if (panel) panel->Invoke("Level3Dialogue", 1.5);
    Cue(SoundState::WiresCutting);
    if (pipeCap) pipeCap->SetEnabled(true);
    act::SetActive(WireCuttingEffect.Get(), true);
    // Records the cut and advances the sub-objective if the oil is already in hand.
    TaskSevenCompleted();
    if (GameplayManager* level = Controller()) level->CarSoundOff();
    Cue(SoundState::CarSoundOff);
    // The oil branch below requires this flag to be false, so the pour depends on it as well as on
    // the cap's collider.
    if (panel) panel->isRedWireFirst = false;
  } else if (held == "WireCutter" && act::ParentNameHolds(objectInSightTemp, "Blue")) {
    if (animator) animator->SetTrigger("BlueWire_Cut");
    // Set before FailLevel on the blue wire only; the green wire branch fails without touching it.
    if (GameplayManager* level = Controller()) level->objectiveComplete = true;
    Cue(SoundState::WiresCutting);
    FailLevel();
  } else if (held == "WireCutter" && act::ParentNameHolds(objectInSightTemp, "Green")) {
    if (animator) animator->SetTrigger("GreenWire_Cut");
    Cue(SoundState::WiresCutting);
    FailLevel();
  } else if (held == "KerosineOil" && objectInSightTemp->name() == "PipeCap") {
    // Four conditions must hold together: glove on, a panel present, the red wire cut first, and
    // the panel's oilKerosinePlaced set. If one is missing, pouring at the cap fails the level
    // instead of being ignored.
    if (act::LeftGloveOn(panel) && panel && !panel->isRedWireFirst && panel->oilKerosinePlaced) {
      Cue(SoundState::SlippeyOil);
      act::PlayClip(act::Parent(objectInSightTemp), "PouringOil");
      objectInHandTemp->SetActive(false);
      panel->Invoke("Level9Dialogues", 1.5);
      isOilPoured = true;
      WinAt(objectInSightTemp);
    } else {
      FailLevel();
    }
  } else if (held == "KerosineOil" && red) {
    FailLevel();
  }
}

}  // namespace game
