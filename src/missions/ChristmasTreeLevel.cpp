/*
 * Runs a level in which the right one of three coloured wires has to be cut. Switching the circuit
 * off brings out the gloves, and putting those on brings out the wire cutter, with flags that
 * drive the indicators and keep each step from counting twice. The mission check finds the colour
 * from the sighted object's parent and triggers that wire's animation. The red wire wins if the
 * glove is on; red without it, blue and green mark the wire as failed.
 */
#include "missions/ChristmasTreeLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/indicators/TargetIndicator.h"

namespace game {

namespace act = mission_actions;

void ChristmasTreeLevel::Describe(engine::TypeBuilder<ChristmasTreeLevel>& t) {
  DescribeMission(t);
  t.Field("isCircuitOff", &ChristmasTreeLevel::isCircuitOff)
      .Field("isPickedGloves", &ChristmasTreeLevel::isPickedGloves)
      .Field("isWireCutterPicked", &ChristmasTreeLevel::isWireCutterPicked)
      .Field("isWireCut", &ChristmasTreeLevel::isWireCut)
      .Field("glovesObj", &ChristmasTreeLevel::glovesObj)
      .Field("wireCutterObj", &ChristmasTreeLevel::wireCutterObj)
      .Field("wireCutterPositions", &ChristmasTreeLevel::wireCutterPositions)
      .Field("WireCuttingEffect", &ChristmasTreeLevel::WireCuttingEffect)
      .Field("circuitTarget", &ChristmasTreeLevel::circuitTarget)
      .Field("glovesTarget", &ChristmasTreeLevel::glovesTarget)
      .Field("wireCutterTarget", &ChristmasTreeLevel::wireCutterTarget)
      .Field("redWireTarget", &ChristmasTreeLevel::redWireTarget)
      .Operation("TaskOneCompleted", &ChristmasTreeLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &ChristmasTreeLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &ChristmasTreeLevel::TaskThreeCompleted)
      .Operation("TaskFiveCompleted", &ChristmasTreeLevel::TaskFiveCompleted);
}

void ChristmasTreeLevel::StartLevel() {
  // Chooses the cutter's spot at level start; TaskTwoCompleted later activates the object.
  PlaceAtRandomSpot(wireCutterObj.Get(), wireCutterPositions.Get());
  act::LockLabDoorForGood(world());
}

std::vector<MissionLevel::FlagEntry> ChristmasTreeLevel::Flags() {
  return {{"isCircuitOff", &isCircuitOff},
          {"isPickedGloves", &isPickedGloves},
          {"isWireCutterPicked", &isWireCutterPicked},
          {"isWireCut", &isWireCut}};
}

std::vector<MissionLevel::SlotRule> ChristmasTreeLevel::Slots() const { return {{{"WireCutter"}}, {{"WireCutter"}}}; }

std::vector<MissionLevel::IndicatorRule> ChristmasTreeLevel::Indicators() {
  // The first tests run circuit, gloves, cutter, red wire. The last asks for both gloves and
  // cutter, so a cutter taken early does not bring the wire up before the gloves.
  return {
      {"circuitTarget", &circuitTarget, [this] { return !isCircuitOff; }, [this] { return isCircuitOff; }},
      {"glovesTarget", &glovesTarget, [this] { return isCircuitOff && !isPickedGloves; },
       [this] { return isPickedGloves; }},
      {"wireCutterTarget", &wireCutterTarget, [this] { return isPickedGloves && !isWireCutterPicked; },
       [this] { return isWireCutterPicked; }},
      {"redWireTarget", &redWireTarget, [this] { return isPickedGloves && isWireCutterPicked && !isWireCut; },
       [this] { return isWireCut; }},
  };
}

std::vector<MissionLevel::HideName> ChristmasTreeLevel::HideNames() const {
  return {{"WireCutter", true}, {"CircuitOff", true}, {"Wire_1", true}, {"Wire_2", true}, {"Wire_3", true}};
}

std::vector<MissionLevel::ThrowItem> ChristmasTreeLevel::ThrowItems() { return {{"WireCutter", &wireCutterTarget}}; }

void ChristmasTreeLevel::TaskOneCompleted() {
  Hud();
  // Stops a second call from repeating the advance, the sound and the changes to tags and traps
  // below.
  if (isCircuitOff) return;
  AdvanceSubObjective();
  isCircuitOff = true;
  act::SetActive(glovesObj, true);
  Cue(SoundState::CircuitOff);
  // The other wires carried their own tags while the power was on.
  for (size_t slot : {size_t{2}, size_t{3}})
    if (slot < missionObject.size() && missionObject[slot]) missionObject[slot]->SetTag("Untagged");
  act::SwitchOffLabTraps(world());
  RevealAfterStep();
}

void ChristmasTreeLevel::TaskTwoCompleted() {
  Hud();
  if (isPickedGloves) return;
  AdvanceSubObjective();
  // Whichever of gloves and cutter comes second gives two advances and the first gives one, so the
  // pair adds three in either order.
  if (isWireCutterPicked) AdvanceSubObjective();
  isPickedGloves = true;
  act::SetActive(wireCutterObj, true);
}

void ChristmasTreeLevel::TaskThreeCompleted() {
  Hud();
  // Guards the progress but not the dialogue, which is started on every call.
  if (!isWireCutterPicked) {
    AdvanceSubObjective();
    if (isPickedGloves) AdvanceSubObjective();
    isWireCutterPicked = true;
  }
  act::StartLevelDialogue(world());
}

void ChristmasTreeLevel::TaskFiveCompleted() {
  Hud();
  if (isWireCut) return;
  AdvanceSubObjective();
  isWireCut = true;
}

void ChristmasTreeLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  ChristmasTreeLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void ChristmasTreeLevel::ChristmasTreeLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                        engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  if (objectInHandTemp->name() != "WireCutter") return;
  // The animator for all three wires sits two levels above the object in sight, while the colour
  // is read from the parent in between.
  engine::GameObject* wires = act::Parent(act::Parent(objectInSightTemp));
  engine::Animator* animator = act::AnimatorOf(wires);
  if (act::ParentNameHolds(objectInSightTemp, "Red")) {
    if (animator) animator->SetTrigger("RedWire_Cut");
    Cue(SoundState::WiresCutting);
    // Counts the cut before the glove is looked at, so isWireCut becomes true even when the cut
    // then fails.
    TaskFiveCompleted();
    RevealTarget(nullptr);
    act::SetActive(WireCuttingEffect.Get(), true);
    // The glove alone decides between winning and failing on the red wire.
    if (act::LeftGloveOn(panel)) {
      WinAt(objectInSightTemp);
      if (animator) animator->applyRootMotion = true;
      // Done on the winning cut only; after a failed one the cutter keeps its tag.
      objectInHandTemp->SetTag("Untagged");
    } else {
      objectInSightTemp->SetTag("LevelFailed");
    }
  } else if (act::ParentNameHolds(objectInSightTemp, "Blue")) {
    if (animator) animator->SetTrigger("BlueWire_Cut");
    Cue(SoundState::WiresCutting);
    // A wrong colour fails through the tag on the wire, gloves or not, and leaves isWireCut and
    // the objective untouched.
    objectInSightTemp->SetTag("LevelFailed");
  } else if (act::ParentNameHolds(objectInSightTemp, "Green")) {
    if (animator) animator->SetTrigger("GreenWire_Cut");
    Cue(SoundState::WiresCutting);
    objectInSightTemp->SetTag("LevelFailed");
    // Of the three colours, green is the one that also schedules this call on the panel, 1.5 after
    // the cut.
    if (panel) panel->Invoke("Level6Sound", 1.5);
  }
}

}  // namespace game
