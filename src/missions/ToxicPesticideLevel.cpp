/*
 * Runs a mission in which three chemicals are collected and poured into one target. Seeing the
 * chart activates the three items, the task methods record each pick-up, and
 * AllThreeChemicalsPicked turns the three flags into one that opens the pouring target. The
 * mission check then marks each pour and wins once the three placed flags are set, whatever the
 * order of the pours.
 */
#include "missions/ToxicPesticideLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/Transform.h"

namespace game {

void ToxicPesticideLevel::Describe(engine::TypeBuilder<ToxicPesticideLevel>& t) {
  DescribeMission(t);
  t.Field("isChartBoardSeen", &ToxicPesticideLevel::isChartBoardSeen)
      .Field("isRedBeakerPicked", &ToxicPesticideLevel::isRedBeakerPicked)
      .Field("isGreenBeakerPicked", &ToxicPesticideLevel::isGreenBeakerPicked)
      .Field("isSerumXPicked", &ToxicPesticideLevel::isSerumXPicked)
      .Field("allThreePicked", &ToxicPesticideLevel::allThreePicked)
      .Field("redBeakerPlaced", &ToxicPesticideLevel::redBeakerPlaced)
      .Field("greenBeakerPlaced", &ToxicPesticideLevel::greenBeakerPlaced)
      .Field("serumXPlaced", &ToxicPesticideLevel::serumXPlaced)
      .Field("redBeakerObj", &ToxicPesticideLevel::redBeakerObj)
      .Field("greenBeakerObj", &ToxicPesticideLevel::greenBeakerObj)
      .Field("serumXObj", &ToxicPesticideLevel::serumXObj)
      .Field("redBeakerPositions", &ToxicPesticideLevel::redBeakerPositions)
      .Field("greenBeakerPositions", &ToxicPesticideLevel::greenBeakerPositions)
      .Field("serumXPositions", &ToxicPesticideLevel::serumXPositions)
      .Field("chartTarget", &ToxicPesticideLevel::chartTarget)
      .Field("redBeakerTarget", &ToxicPesticideLevel::redBeakerTarget)
      .Field("greenBeakerTarget", &ToxicPesticideLevel::greenBeakerTarget)
      .Field("serumXTarget", &ToxicPesticideLevel::serumXTarget)
      .Field("beakerTarget", &ToxicPesticideLevel::beakerTarget)
      .Operation("TaskOneCompleted", &ToxicPesticideLevel::TaskOneCompleted)
      .Operation("TaskRedCompleted", &ToxicPesticideLevel::TaskRedCompleted)
      .Operation("TaskGreenCompleted", &ToxicPesticideLevel::TaskGreenCompleted)
      .Operation("TaskSerumXCompleted", &ToxicPesticideLevel::TaskSerumXCompleted)
      .Operation("AllThreeChemicalsPicked", &ToxicPesticideLevel::AllThreeChemicalsPicked);
}

void ToxicPesticideLevel::StartLevel() {
  PlaceAtRandomSpot(redBeakerObj.Get(), redBeakerPositions.Get());
  PlaceAtRandomSpot(greenBeakerObj.Get(), greenBeakerPositions.Get());
  PlaceAtRandomSpot(serumXObj.Get(), serumXPositions.Get());
}

std::vector<MissionLevel::FlagEntry> ToxicPesticideLevel::Flags() {
  return {{"isChartBoardSeen", &isChartBoardSeen}, {"isRedBeakerPicked", &isRedBeakerPicked},
          {"isGreenBeakerPicked", &isGreenBeakerPicked}, {"isSerumXPicked", &isSerumXPicked},
          {"allThreePicked", &allThreePicked},       {"redBeakerPlaced", &redBeakerPlaced},
          {"greenBeakerPlaced", &greenBeakerPlaced}, {"serumXPlaced", &serumXPlaced}};
}

// The rules suggest red, then green, then serum, but do not enforce it. If green is picked first
// after the chart, the red and serum rules hold together, since the serum rule looks at green and
// not at red. The last rule waits for allThreePicked, not for the three single flags.
std::vector<MissionLevel::IndicatorRule> ToxicPesticideLevel::Indicators() {
  return {{"chartTarget", &chartTarget, [this] { return !isChartBoardSeen; }, [this] { return isChartBoardSeen; }},
          {"redBeakerTarget", &redBeakerTarget, [this] { return isChartBoardSeen && !isRedBeakerPicked; },
           [this] { return isRedBeakerPicked; }},
          {"greenBeakerTarget", &greenBeakerTarget,
           [this] { return isChartBoardSeen && isRedBeakerPicked && !isGreenBeakerPicked; },
           [this] { return isGreenBeakerPicked; }},
          {"serumXTarget", &serumXTarget,
           [this] { return isChartBoardSeen && isGreenBeakerPicked && !isSerumXPicked; },
           [this] { return isSerumXPicked; }},
          {"beakerTarget", &beakerTarget,
           [this] { return allThreePicked && !(redBeakerPlaced && greenBeakerPlaced && serumXPlaced); },
           [this] { return redBeakerPlaced && greenBeakerPlaced && serumXPlaced; }}};
}

void ToxicPesticideLevel::TaskOneCompleted() {
  Hud();
  if (isChartBoardSeen) return;
  AdvanceSubObjective();
  isChartBoardSeen = true;
  // The items are activated here, behind the guard, so this happens once, on the first look at the
  // chart.
  Activate(redBeakerObj);
  Activate(greenBeakerObj);
  Activate(serumXObj);
  ControlPanel* panel = Panel();
  if (panel) panel->isSwap = false;
  // Without a panel there is no held item to ask for, and null is passed instead.
  TurnOffTarget(panel ? panel->HeldItem() : nullptr);
  Line(SoundState::Level4_MixthisChemicals_41);
}

void ToxicPesticideLevel::TaskRedCompleted() {
  Hud();
  if (isRedBeakerPicked) return;
  isRedBeakerPicked = true;
  AdvanceSubObjective();
  // Counts the green beaker's step when it was taken first, as TaskGreenCompleted then adds none.
  // Red then green advances 1 + 1, green then red 0 + 2.
  if (isGreenBeakerPicked) AdvanceSubObjective();
}

void ToxicPesticideLevel::TaskGreenCompleted() {
  Hud();
  if (isGreenBeakerPicked) return;
  isGreenBeakerPicked = true;
  if (isRedBeakerPicked) AdvanceSubObjective();
}

// Advances no sub-objective itself; the serum is counted through AllThreeChemicalsPicked, so
// repeated calls change nothing more.
void ToxicPesticideLevel::TaskSerumXCompleted() {
  Hud();
  isSerumXPicked = true;
}

// The pick-up tasks do not call this, so it has to be invoked after them; until then the beaker
// indicator rule stays closed. It may be called after each pick-up in any order: it returns until
// the three flags are set, then advances once and is blocked by its own flag.
void ToxicPesticideLevel::AllThreeChemicalsPicked() {
  if (allThreePicked || !(isRedBeakerPicked && isGreenBeakerPicked && isSerumXPicked)) return;
  allThreePicked = true;
  AdvanceSubObjective();
}

void ToxicPesticideLevel::ToxicLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                 engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  // Happens before the name is matched, so the held item is deactivated even if no table row fits
  // it.
  objectInHandTemp->SetActive(false);
  struct Pour {
    std::string_view item;
    std::string_view trigger;
    bool* placed;
  };
  // One row per chemical: the item's name, the animator trigger and the flag to set. A further
  // chemical would need its row here and its flag in the winning condition below.
  const Pour pours[] = {{"RedBeaker", "RedBeaker_Pour", &redBeakerPlaced},
                        {"GreenBeaker", "GreenBeaker_Pour", &greenBeakerPlaced},
                        {"SerumX", "SerumX_Pour", &serumXPlaced}};
  for (const Pour& pour : pours) {
    if (objectInHandTemp->name() != pour.item) continue;
    // The item's name doubles as the name of the liquid under the target: pouring RedBeaker
    // activates the child called RedBeaker. If there is no such child, the sounds, trigger and
    // flag still follow.
    if (engine::Transform* liquid = objectInSightTemp->transform()->Find(pour.item))
      liquid->gameObject()->SetActive(true);
    Cue(SoundState::LiquidPour);
    Cue(SoundState::BubblesSound);
    SetTrigger(objectInSightTemp, pour.trigger);
    *pour.placed = true;
  }
  RevealTarget(nullptr);
  // Tested after the loop so that the pour just made counts. With red and green placed, pouring
  // SerumX skips two rows, sets serumXPlaced in the third and wins in the same call.
  if (redBeakerPlaced && greenBeakerPlaced && serumXPlaced) {
    WinAt(objectInSightTemp);
    if (panel) panel->Invoke("ExitFromHouse", 2);
  }
  // Applies to the item passed in, whether or not it matched a row, and comes last, after a
  // possible win.
  objectInHandTemp->SetTag("Untagged");
}

}  // namespace game
