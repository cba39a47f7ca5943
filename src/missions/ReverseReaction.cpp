/*
 * Runs a level in which three chemicals are poured into a beaker with safety glasses on.
 * StartLevel places the bottles and turns the formula board's colliders off; TaskOneCompleted
 * turns them back on, TaskTwoCompleted shows the bottles and TaskAllChemicals shows the glasses.
 * The member flags carry progress between these steps, and the indicator conditions read them. The
 * mission check does the pouring: it picks a chemical by the held object's name, calls Pour, and
 * wins once the three placed flags are set with the glasses on.
 */
#include "missions/ReverseReaction.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/Collider.h"

namespace game {

namespace act = mission_actions;

// The strings are separate from the member pointers beside them, so renaming a member in C++
// leaves its registered name as it was.
void ReverseReaction::Describe(engine::TypeBuilder<ReverseReaction>& t) {
  DescribeMission(t);
  t.Field("isCircuitActive", &ReverseReaction::isCircuitActive)
      .Field("isChartBoardSeen", &ReverseReaction::isChartBoardSeen)
      .Field("isWatterPicked", &ReverseReaction::isWatterPicked)
      .Field("isH2SO4Picked", &ReverseReaction::isH2SO4Picked)
      .Field("isOilPicked", &ReverseReaction::isOilPicked)
      .Field("isAllChemicalPicked", &ReverseReaction::isAllChemicalPicked)
      .Field("isAriGlassesActive", &ReverseReaction::isAriGlassesActive)
      .Field("isWaterBottleActive", &ReverseReaction::isWaterBottleActive)
      .Field("isOilBottleActive", &ReverseReaction::isOilBottleActive)
      .Field("isH2SO4Active", &ReverseReaction::isH2SO4Active)
      .Field("waterBottlePlaced", &ReverseReaction::waterBottlePlaced)
      .Field("oilBottlePlaced", &ReverseReaction::oilBottlePlaced)
      .Field("h2So4Placed", &ReverseReaction::h2So4Placed)
      .Field("waterBottleObj", &ReverseReaction::waterBottleObj)
      .Field("oilBottleObj", &ReverseReaction::oilBottleObj)
      .Field("h2So4Obj", &ReverseReaction::h2So4Obj)
      .Field("waterBottlePositions", &ReverseReaction::waterBottlePositions)
      .Field("oilBottlePositions", &ReverseReaction::oilBottlePositions)
      .Field("h2So4Positions", &ReverseReaction::h2So4Positions)
      .Field("Glasses", &ReverseReaction::Glasses)
      .Field("ariGlassesObj", &ReverseReaction::ariGlassesObj)
      .Field("BoardCollider", &ReverseReaction::BoardCollider)
      .Field("BoardCollider2", &ReverseReaction::BoardCollider2)
      .Field("circuitTarget", &ReverseReaction::circuitTarget)
      .Field("boardTarget", &ReverseReaction::boardTarget)
      .Field("waterTarget", &ReverseReaction::waterTarget)
      .Field("h2So4Target", &ReverseReaction::h2So4Target)
      .Field("oilTarget", &ReverseReaction::oilTarget)
      .Field("glassesTarget", &ReverseReaction::glassesTarget)
      .Field("beakerTarget", &ReverseReaction::beakerTarget)
      .Operation("TaskOneCompleted", &ReverseReaction::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &ReverseReaction::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &ReverseReaction::TaskThreeCompleted)
      .Operation("TaskFourCompleted", &ReverseReaction::TaskFourCompleted)
      .Operation("TaskFiveCompleted", &ReverseReaction::TaskFiveCompleted)
      .Operation("TaskSixCompleted", &ReverseReaction::TaskSixCompleted)
      .Operation("TaskAllChemicals", &ReverseReaction::TaskAllChemicals);
}

void ReverseReaction::StartLevel() {
  PlaceAtRandomSpot(waterBottleObj.Get(), waterBottlePositions.Get());
  PlaceAtRandomSpot(oilBottleObj.Get(), oilBottlePositions.Get());
  PlaceAtRandomSpot(h2So4Obj.Get(), h2So4Positions.Get());
  // Colliders already assigned are kept, and an empty reference is filled from the board: the
  // first takes collider 0, the second collider 1. With a single collider on the board, an empty
  // BoardCollider2 stays empty.
  if (!BoardCollider || !BoardCollider2)
    if (engine::GameObject* board = act::HouseObject(world(), "House/Lab/BoardFormula")) {
      const std::vector<engine::Collider*> colliders = board->GetComponents<engine::Collider>();
      if (!BoardCollider && !colliders.empty()) BoardCollider = colliders[0];
      if (!BoardCollider2 && colliders.size() > 1) BoardCollider2 = colliders[1];
    }
  // Must follow the lookup above: SetBoardColliders skips empty references, so a collider found
  // later would not be turned off here.
  SetBoardColliders(false);
  act::LockLabDoorForGood(world());
}

void ReverseReaction::SetBoardColliders(bool enabled) {
  if (BoardCollider) BoardCollider->SetEnabled(enabled);
  if (BoardCollider2) BoardCollider2->SetEnabled(enabled);
}

// Pairs a name with the address of the member flag, so whoever uses an entry works on the live
// value. The entries must not outlive this object.
std::vector<MissionLevel::FlagEntry> ReverseReaction::Flags() {
  return {{"isCircuitActive", &isCircuitActive},         {"isChartBoardSeen", &isChartBoardSeen},
          {"isWatterPicked", &isWatterPicked},           {"isH2SO4Picked", &isH2SO4Picked},
          {"isOilPicked", &isOilPicked},                 {"isAllChemicalPicked", &isAllChemicalPicked},
          {"isAriGlassesActive", &isAriGlassesActive},   {"isWaterBottleActive", &isWaterBottleActive},
          {"isOilBottleActive", &isOilBottleActive},     {"isH2SO4Active", &isH2SO4Active},
          {"waterBottlePlaced", &waterBottlePlaced},     {"oilBottlePlaced", &oilBottlePlaced},
          {"h2So4Placed", &h2So4Placed},                 {"isBiometricActive", &isBiometricActive}};
}

std::vector<MissionLevel::SlotRule> ReverseReaction::Slots() const {
  return {{{"WaterBottle", "H2SO4", "KerosineOil"}}};
}

// The first condition holds while a target's step is due, the second once it is done. The
// chemicals are led in the order water, acid, oil. If the oil alone has been taken, the water
// target is due first, then the acid target, and after the acid the oil condition is already
// false.
std::vector<MissionLevel::IndicatorRule> ReverseReaction::Indicators() {
  // The rules below copy this lambda, since the local is gone when they are called later. It holds
  // the this pointer, so the flags are read at the time of the call.
  const auto collecting = [this] { return isChartBoardSeen && !isAllChemicalPicked; };
  return {
      {"circuitTarget", &circuitTarget, [this] { return !isCircuitActive; }, [this] { return isCircuitActive; }},
      {"boardTarget", &boardTarget, [this] { return isCircuitActive && !isChartBoardSeen; },
       [this] { return isChartBoardSeen; }},
      {"waterTarget", &waterTarget, [=, this] { return collecting() && !isWatterPicked; },
       [this] { return isWatterPicked; }},
      {"h2So4Target", &h2So4Target, [=, this] { return collecting() && isWatterPicked && !isH2SO4Picked; },
       [this] { return isH2SO4Picked; }},
      {"oilTarget", &oilTarget, [=, this] { return collecting() && isH2SO4Picked && !isOilPicked; },
       [this] { return isOilPicked; }},
      {"glassesTarget", &glassesTarget, [this] { return isAllChemicalPicked && !isAriGlassesActive; },
       [this] { return isAriGlassesActive; }},
      {"beakerTarget", &beakerTarget, [this] { return isAriGlassesActive && !AllPoured(); },
       [this] { return AllPoured(); }},
  };
}

std::vector<MissionLevel::HideName> ReverseReaction::HideNames() const {
  return {{"CircuitOff", true}, {"KerosineOil", true}, {"WaterBottle", true},
          {"H2SO4", true},      {"Beaker", true},      {"BoardFormula"}};
}

std::vector<MissionLevel::ThrowItem> ReverseReaction::ThrowItems() {
  return {{"WaterBottle", &waterTarget}, {"H2SO4", &h2So4Target}, {"KerosineOil", &oilTarget}};
}

// The guard keeps a repeated call from advancing the sub-objective twice. Turning on the board
// colliders here opens the board step.
void ReverseReaction::TaskOneCompleted() {
  Hud();
  if (isCircuitActive) return;
  AdvanceSubObjective();
  isCircuitActive = true;
  SetBoardColliders(true);
  Cue(SoundState::CircuitOff);
  act::SwitchOffLabTraps(world());
  RevealAfterStep();
  // Index 1 needs a list of two or more entries, and the entry itself may be empty, so both are
  // tested.
  if (missionObject.size() > 1 && missionObject[1]) missionObject[1]->SetTag("Untagged");
}

// Shows the bottles that StartLevel has already placed. On a repeated call the chart flag makes
// this return before it shows or advances anything.
void ReverseReaction::TaskTwoCompleted() {
  Hud();
  if (isChartBoardSeen) return;
  AdvanceSubObjective();
  isChartBoardSeen = true;
  act::SetActive(waterBottleObj, true);
  act::SetActive(oilBottleObj, true);
  act::SetActive(h2So4Obj, true);
  Cue(SoundState::ChalkBoardFlip);
  RevealAfterStep();
}

void ReverseReaction::TaskThreeCompleted() { isWaterBottleActive = true; }

// Called by the mission check after the oil's Pour; ariGlassesObj is shown the first time.
// AllPoured does not read isOilBottleActive but oilBottlePlaced, which Pour sets.
void ReverseReaction::TaskFourCompleted() {
  if (isOilBottleActive) return;
  isOilBottleActive = true;
  act::SetActive(ariGlassesObj.Get(), true);
}

void ReverseReaction::TaskFiveCompleted() { isH2SO4Active = true; }

void ReverseReaction::TaskSixCompleted() {
  Hud();
  if (isAriGlassesActive) return;
  AdvanceSubObjective();
  isAriGlassesActive = true;
}

// The flag set at the end closes the collecting conditions in Indicators and makes the glasses
// target due until TaskSixCompleted runs.
void ReverseReaction::TaskAllChemicals() {
  Hud();
  if (isAllChemicalPicked) return;
  act::SetActive(Glasses.Get(), true);
  AdvanceSubObjective();
  isAllChemicalPicked = true;
}

void ReverseReaction::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  ReverseReactionLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

// Pours one bottle and records it through placed, a reference to the caller's member flag. For the
// oil it looks up the child "Oil", fires "OilBottle_Pour" and sets oilBottlePlaced. Without
// glasses it returns before setting the flag, so a refused pour does not count towards AllPoured.
// The glasses are judged through the control panel, not by isAriGlassesActive.
void ReverseReaction::Pour(engine::GameObject& beaker, engine::GameObject& held, std::string_view child,
                           std::string_view trigger, bool& placed) {
  if (!act::GlassesOn(Panel())) {
    FailLevel();
    return;
  }
  world().Destroy(&held);
  // A beaker without a child of that name shows no liquid, but the pour still counts.
  if (engine::Transform* liquid = beaker.transform()->Find(child)) liquid->gameObject()->SetActive(true);
  Cue(SoundState::LiquidPour);
  Cue(SoundState::BubblesSound);
  act::Trigger(&beaker, trigger);
  placed = true;
}

// The held object's name chooses the branch, and the cards also need a sighted object whose parent
// is the reader. A bottle takes the sighted object as the beaker, whatever its name. The pouring
// order is free: with water and acid placed AllPoured is false, and the oil makes it true within
// the same call.
void ReverseReaction::ReverseReactionLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                       engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  const std::string held = objectInHandTemp->name();
  engine::GameObject* parent = act::Parent(objectInSightTemp);
  const bool onReader = parent && parent->name() == "BiometricMachine";
  bool poured = false;
  if (held == "BlueCard" && onReader) {
    isBiometricActive = true;
    if (panel) panel->isBiometricActive = true;
    act::PlayClip(parent, "BlueCard");
    Cue(SoundState::DoorScan);
  } else if (held == "RedCard" && onReader) {
    Cue(SoundState::DoorScan);
    act::PlayClip(parent, "RedCard");
    if (panel) StartCoroutine(panel->LevelFailDelay());
  } else if (held == "KerosineOil") {
    Pour(*objectInSightTemp, *objectInHandTemp, "Oil", "OilBottle_Pour", oilBottlePlaced);
    TaskFourCompleted();
    poured = true;
  } else if (held == "WaterBottle") {
    Pour(*objectInSightTemp, *objectInHandTemp, "WaterBottle", "WaterBottle_Pour", waterBottlePlaced);
    TaskThreeCompleted();
    poured = true;
  } else if (held == "H2SO4") {
    Pour(*objectInSightTemp, *objectInHandTemp, "H2SO4", "H2SO4_Pour", h2So4Placed);
    TaskFiveCompleted();
    poured = true;
  }
  if (poured) {
    if (panel) panel->isReveal = true;
    RevealTarget(nullptr);
  }
  // Tested after the branches, so the pour that completes the set wins in the same call. The
  // glasses are checked again here; without them the sighted object is tagged as failed instead.
  if (AllPoured()) {
    if (act::GlassesOn(panel)) {
      WinAt(objectInSightTemp);
      if (panel) panel->Invoke("ExitFromHouse", 2);
    } else {
      objectInSightTemp->SetTag("LevelFailed");
    }
  }
  objectInHandTemp->SetTag("Untagged");
}

}  // namespace game
