/*
 * Runs a level in which two beakers and a bottle of oil go down a chimney after gloves are put on
 * and a circuit is switched off. Progress is a chain: each of the first four steps sets its flag,
 * advances the sub-objective and activates the object needed next. The mission check handles the
 * chimney itself, recording each chemical in a placed flag of its own. When all three placed flags
 * are set, in whatever order, it completes the last step, wins the level and schedules the exit
 * from the house.
 */
#include "missions/ChimneyBlastLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/indicators/TargetIndicator.h"

namespace game {

namespace act = mission_actions;

void ChimneyBlastLevel::Describe(engine::TypeBuilder<ChimneyBlastLevel>& t) {
  DescribeMission(t);
  t.Field("isPickedGloves", &ChimneyBlastLevel::isPickedGloves)
      .Field("isCircuitActive", &ChimneyBlastLevel::isCircuitActive)
      .Field("isChemicalRedPick", &ChimneyBlastLevel::isChemicalRedPick)
      .Field("isChemicalGreenPick", &ChimneyBlastLevel::isChemicalGreenPick)
      .Field("isOilPicked", &ChimneyBlastLevel::isOilPicked)
      .Field("isChemicalOilThrown", &ChimneyBlastLevel::isChemicalOilThrown)
      .Field("redBeakerPlaced", &ChimneyBlastLevel::redBeakerPlaced)
      .Field("greenBeakerPlaced", &ChimneyBlastLevel::greenBeakerPlaced)
      .Field("oilBottlePlaced", &ChimneyBlastLevel::oilBottlePlaced)
      .Field("glovesObj", &ChimneyBlastLevel::glovesObj)
      .Field("oilObj", &ChimneyBlastLevel::oilObj)
      .Field("redBeakerObj", &ChimneyBlastLevel::redBeakerObj)
      .Field("greenBeakerObj", &ChimneyBlastLevel::greenBeakerObj)
      .Field("glovesPositions", &ChimneyBlastLevel::glovesPositions)
      .Field("oilPositions", &ChimneyBlastLevel::oilPositions)
      .Field("circuitBraker", &ChimneyBlastLevel::circuitBraker)
      .Field("glovesTarget", &ChimneyBlastLevel::glovesTarget)
      .Field("circuitTarget", &ChimneyBlastLevel::circuitTarget)
      .Field("redBeakerTarget", &ChimneyBlastLevel::redBeakerTarget)
      .Field("greenBeakerTarget", &ChimneyBlastLevel::greenBeakerTarget)
      .Field("oilTarget", &ChimneyBlastLevel::oilTarget)
      .Field("chimneyTarget", &ChimneyBlastLevel::chimneyTarget)
      .Operation("TaskOneCompleted", &ChimneyBlastLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &ChimneyBlastLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &ChimneyBlastLevel::TaskThreeCompleted)
      .Operation("TaskFourCompleted", &ChimneyBlastLevel::TaskFourCompleted)
      .Operation("TaskFiveCompleted", &ChimneyBlastLevel::TaskFiveCompleted)
      .Operation("TaskSixCompleted", &ChimneyBlastLevel::TaskSixCompleted)
      .Operation("RedBeakerOff", &ChimneyBlastLevel::RedBeakerOff)
      .Operation("GreenBeakerOff", &ChimneyBlastLevel::GreenBeakerOff);
}

void ChimneyBlastLevel::StartLevel() {
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  PlaceAtRandomSpot(oilObj.Get(), oilPositions.Get());
  // A breaker already assigned is kept; the house is searched when the reference is empty.
  if (!circuitBraker) circuitBraker = act::HouseObject(world(), "House/Utility/CircuitOff");
  // Kept inactive so the circuit step cannot come before the gloves; TaskOneCompleted turns it on.
  act::SetActive(circuitBraker.Get(), false);
  act::LockLabDoorForGood(world());
}

std::vector<MissionLevel::FlagEntry> ChimneyBlastLevel::Flags() {
  // The entries point straight at this object's members, so they must not be used after the level
  // is gone.
  return {{"isPickedGloves", &isPickedGloves},           {"isCircuitActive", &isCircuitActive},
          {"isChemicalRedPick", &isChemicalRedPick},     {"isChemicalGreenPick", &isChemicalGreenPick},
          {"isOilPicked", &isOilPicked},                 {"redBeakerPlaced", &redBeakerPlaced},
          {"greenBeakerPlaced", &greenBeakerPlaced},     {"oilBottlePlaced", &oilBottlePlaced},
          {"isChemicalOilThrown", &isChemicalOilThrown}};
}

std::vector<MissionLevel::SlotRule> ChimneyBlastLevel::Slots() const {
  return {{{"RedBeaker", "GreenBeaker", "KerosineOil"}}};
}

std::vector<MissionLevel::IndicatorRule> ChimneyBlastLevel::Indicators() {
  // Each first test needs the step before it and its own step still open. With gloves on and the
  // circuit off but no beaker taken, the red beaker's is the one that holds. The chimney's holds
  // from the oil pickup until all three chemicals are in, whatever is being carried.
  return {
      {"glovesTarget", &glovesTarget, [this] { return !isPickedGloves; }, [this] { return isPickedGloves; }},
      {"circuitTarget", &circuitTarget, [this] { return isPickedGloves && !isCircuitActive; },
       [this] { return isCircuitActive; }},
      {"redBeakerTarget", &redBeakerTarget, [this] { return isCircuitActive && !isChemicalRedPick; },
       [this] { return isChemicalRedPick; }},
      {"greenBeakerTarget", &greenBeakerTarget, [this] { return isChemicalRedPick && !isChemicalGreenPick; },
       [this] { return isChemicalGreenPick; }},
      {"oilTarget", &oilTarget, [this] { return isChemicalGreenPick && !isOilPicked; }, [this] { return isOilPicked; }},
      {"chimneyTarget", &chimneyTarget, [this] { return isOilPicked && !AllIn(); }, [this] { return AllIn(); }},
  };
}

std::vector<MissionLevel::HideName> ChimneyBlastLevel::HideNames() const {
  return {{"CircuitOff", true}, {"KerosineOil", true}, {"RedBeaker", true}, {"GreenBeaker", true}, {"Chimney", true}};
}

std::vector<MissionLevel::ThrowItem> ChimneyBlastLevel::ThrowItems() {
  return {{"RedBeaker", &redBeakerTarget}, {"GreenBeaker", &greenBeakerTarget}, {"KerosineOil", &oilTarget}};
}

void ChimneyBlastLevel::TaskOneCompleted() {
  Hud();
  // A repeated call leaves here, so the gloves count once and the breaker is not switched on
  // again.
  if (isPickedGloves) return;
  AdvanceSubObjective();
  isPickedGloves = true;
  act::SetActive(circuitBraker.Get(), true);
}

void ChimneyBlastLevel::TaskTwoCompleted() {
  Hud();
  // Progress, the red beaker and the lab traps are handled once, while the sound below plays on
  // every call.
  if (!isCircuitActive) {
    AdvanceSubObjective();
    isCircuitActive = true;
    act::SetActive(redBeakerObj, true);
    act::SwitchOffLabTraps(world());
    if (ControlPanel* panel = Panel()) panel->isReveal = true;
    // The size test comes first because the list may hold fewer than two objects, and the entry
    // itself may be empty.
    if (missionObject.size() > 1 && missionObject[1]) missionObject[1]->SetTag("Untagged");
    RevealTarget(nullptr);
  }
  Cue(SoundState::CircuitOff);
}

void ChimneyBlastLevel::TaskThreeCompleted() {
  Hud();
  if (!isChemicalRedPick) {
    AdvanceSubObjective();
    isChemicalRedPick = true;
    // Taking the red beaker brings out the green one, which keeps the pickups in the order the
    // indicators show.
    act::SetActive(greenBeakerObj, true);
  }
  Cue(SoundState::GrabLiquid);
}

void ChimneyBlastLevel::TaskFourCompleted() {
  Hud();
  if (isChemicalGreenPick) return;
  AdvanceSubObjective();
  isChemicalGreenPick = true;
  // Last link of the chain: the oil becomes active once the green beaker step is done.
  act::SetActive(oilObj, true);
}

void ChimneyBlastLevel::TaskFiveCompleted() {
  Hud();
  if (isOilPicked) return;
  AdvanceSubObjective();
  isOilPicked = true;
}

void ChimneyBlastLevel::TaskSixCompleted() {
  Hud();
  // Guards the final advance, as this can be reached from the mission check and also as a
  // registered operation.
  if (isChemicalOilThrown) return;
  AdvanceSubObjective();
  isChemicalOilThrown = true;
}

void ChimneyBlastLevel::RedBeakerOff() { act::SetActive(redBeakerObj, false); }

void ChimneyBlastLevel::GreenBeakerOff() { act::SetActive(greenBeakerObj, false); }

void ChimneyBlastLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  ChimneyBlastLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void ChimneyBlastLevel::ChimneyBlastLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                      engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  // Set for any pair of objects, before the test for the chimney.
  if (panel) panel->isReveal = true;
  if (objectInSightTemp->name() != "Chimney") return;
  struct Chemical {
    std::string_view item;
    std::string_view clip;
    // Points at the level's own flag, so the one loop below can record whichever chemical matched.
    bool* placed;
  };
  // Ties each held item to its clip and its flag. The clip names are passed on exactly as spelled
  // here, so a change of spelling must be made in the clips too.
  const Chemical chemicals[] = {{"RedBeaker", "RedChmeicalThrow", &redBeakerPlaced},
                                {"GreenBeaker", "GreenChmeicalThrow", &greenBeakerPlaced},
                                {"KerosineOil", "OilChmeicalThrow", &oilBottlePlaced}};
  for (const Chemical& chemical : chemicals) {
    if (objectInHandTemp->name() != chemical.item) continue;
    // Without gloves the chemical still goes in, unseen.
    if (act::LeftGloveOn(panel)) {
      // The clip, the sound and the removal of the held item depend on the glove; the placed flag
      // set after this block does not.
      act::PlayClip(objectInSightTemp, chemical.clip);
      Cue(SoundState::LiquidPour);
      world().Destroy(objectInHandTemp);
    }
    *chemical.placed = true;
    RevealTarget(nullptr);
  }
  // Tested after the loop so that the chemical just added counts. With red and oil already in,
  // pouring the green beaker makes this true in the same call.
  if (AllIn()) {
    TaskSixCompleted();
    RevealTarget(nullptr);
    WinAt(objectInSightTemp);
    if (panel) panel->Invoke("ExitFromHouse", 2);
  }
}

}  // namespace game
