/*
 * Runs the level in which a slab is heated on the stove, moved into the sofa seat and covered with
 * a napkin. The step methods set the flags that the marker rules test, while slabPlaced,
 * firePlaced and redSlabPlaced are set and read by the mission check to judge the order of
 * placements. The check matches the names of the held and sighted objects, changes the scene and
 * then calls the step method for that placement. Pickup steps are not called from here; they are
 * published as named operations in Describe.
 */
#include "missions/HotSeatLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/BoxCollider.h"

namespace game {

namespace act = mission_actions;

namespace {

// Looks the child up by name and switches it on or off. A null parent or a child that isn't found
// is skipped silently, so a misspelt name shows up only as a missing change in the scene.
void SetChild(engine::GameObject* parent, std::string_view child, bool active) {
  if (!parent) return;
  if (engine::Transform* found = parent->transform()->Find(child)) found->gameObject()->SetActive(active);
}

}  // namespace

// The routing calls the steps by the strings registered here, so renaming a method must leave its
// string alone or change the routing table too.
void HotSeatLevel::Describe(engine::TypeBuilder<HotSeatLevel>& t) {
  DescribeMission(t);
  t.Field("isMetalSlabPicked", &HotSeatLevel::isMetalSlabPicked)
      .Field("isMetalPlaced", &HotSeatLevel::isMetalPlaced)
      .Field("isMatchBoxPicked", &HotSeatLevel::isMatchBoxPicked)
      .Field("isStoveOn", &HotSeatLevel::isStoveOn)
      .Field("isGlovesPicked", &HotSeatLevel::isGlovesPicked)
      .Field("isHotSlabPlaced", &HotSeatLevel::isHotSlabPlaced)
      .Field("isNapkinPicked", &HotSeatLevel::isNapkinPicked)
      .Field("slabPlaced", &HotSeatLevel::slabPlaced)
      .Field("firePlaced", &HotSeatLevel::firePlaced)
      .Field("redSlabPlaced", &HotSeatLevel::redSlabPlaced)
      .Field("glovesObj", &HotSeatLevel::glovesObj)
      .Field("matchBoxObj", &HotSeatLevel::matchBoxObj)
      .Field("napkinObj", &HotSeatLevel::napkinObj)
      .Field("stoneSlabObj", &HotSeatLevel::stoneSlabObj)
      .Field("glovesPositions", &HotSeatLevel::glovesPositions)
      .Field("matchBoxPositions", &HotSeatLevel::matchBoxPositions)
      .Field("napkinPositions", &HotSeatLevel::napkinPositions)
      .Field("stoneSlabPositions", &HotSeatLevel::stoneSlabPositions)
      .Field("sofaCollider", &HotSeatLevel::sofaCollider)
      .Field("stoneTarget", &HotSeatLevel::stoneTarget)
      .Field("stoveTarget", &HotSeatLevel::stoveTarget)
      .Field("matchBoxTarget", &HotSeatLevel::matchBoxTarget)
      .Field("napkinTarget", &HotSeatLevel::napkinTarget)
      .Field("sofaTarget", &HotSeatLevel::sofaTarget)
      .Field("glovesTarget", &HotSeatLevel::glovesTarget)
      .Field("stoneRedTarget", &HotSeatLevel::stoneRedTarget)
      .Operation("TaskOneCompleted", &HotSeatLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &HotSeatLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &HotSeatLevel::TaskThreeCompleted)
      .Operation("TaskFourCompleted", &HotSeatLevel::TaskFourCompleted)
      .Operation("StoveOn", &HotSeatLevel::StoveOn)
      .Operation("TaskFiveCompleted", &HotSeatLevel::TaskFiveCompleted)
      .Operation("TaskSixCompleted", &HotSeatLevel::TaskSixCompleted);
}

void HotSeatLevel::StartLevel() {
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  PlaceAtRandomSpot(matchBoxObj.Get(), matchBoxPositions.Get());
  PlaceAtRandomSpot(napkinObj.Get(), napkinPositions.Get());
  PlaceAtRandomSpot(stoneSlabObj.Get(), stoneSlabPositions.Get());
  // The seat is entry 1 of missionObject, hence the size test before indexing. A collider that is
  // already set takes precedence over this fallback.
  if (!sofaCollider && missionObject.size() > 1 && missionObject[1])
    sofaCollider = missionObject[1]->GetComponent<engine::BoxCollider>();
  // Stays off until TaskFourCompleted turns the same collider back on, so the slab's destination
  // opens with the gloves.
  if (sofaCollider) sofaCollider->SetEnabled(false);
  // The hot slab waits on the stove; its own marker is the one a throw would bring back.
  if (!stoneRedTarget && !missionObject.empty() && missionObject[0])
    if (engine::Transform* slab = missionObject[0]->transform()->Find("StoneSlabRed"))
      stoneRedTarget = slab->gameObject()->GetComponent<engine::TargetIndicator>();
}

// Hands out pointers to the members themselves, so a flag written through its name changes the
// level directly. The pointers are valid only as long as this object.
std::vector<MissionLevel::FlagEntry> HotSeatLevel::Flags() {
  return {{"isMetalSlabPicked", &isMetalSlabPicked}, {"isMetalPlaced", &isMetalPlaced},
          {"isMatchBoxPicked", &isMatchBoxPicked},   {"isStoveOn", &isStoveOn},
          {"isGlovesPicked", &isGlovesPicked},       {"isHotSlabPlaced", &isHotSlabPlaced},
          {"isNapkinPicked", &isNapkinPicked},       {"slabPlaced", &slabPlaced},
          {"firePlaced", &firePlaced},               {"redSlabPlaced", &redSlabPlaced}};
}

std::vector<MissionLevel::SlotRule> HotSeatLevel::Slots() const {
  return {{{"StoneSlab", "MatchBox"}}, {{"Napkin", "StoneSlabRed"}}};
}

// Each rule pairs a show condition with a hide condition, both reading the flags when they are
// called. The show conditions follow the steps: slab, stove, match box, gloves, sofa, napkin. The
// lambdas capture this, so the rules must not outlive the level.
std::vector<MissionLevel::IndicatorRule> HotSeatLevel::Indicators() {
  return {
      {"stoneTarget", &stoneTarget, [this] { return !isMetalSlabPicked; }, [this] { return isMetalSlabPicked; }},
      {"stoveTarget", &stoveTarget, [this] { return isMetalSlabPicked && !isMetalPlaced; },
       [this] { return isMetalPlaced; }},
      {"matchBoxTarget", &matchBoxTarget, [this] { return isMetalPlaced && !isMatchBoxPicked; },
       [this] { return isMatchBoxPicked; }},
      {"napkinTarget", &napkinTarget, [this] { return isHotSlabPlaced && !isNapkinPicked; },
       [this] { return isNapkinPicked; }},
      {"sofaTarget", &sofaTarget, [this] { return isGlovesPicked && !isHotSlabPlaced; },
       [this] { return isHotSlabPlaced; }},
      {"glovesTarget", &glovesTarget, [this] { return isStoveOn && !isGlovesPicked; },
       [this] { return isGlovesPicked; }},
      // The hot slab's own marker only comes back when it is thrown.
      {"stoneRedTarget", &stoneRedTarget, [] { return false; }, [] { return true; }},
  };
}

std::vector<MissionLevel::HideName> HotSeatLevel::HideNames() const {
  return {{"StoneSlab", true}, {"MatchBox"}, {"Napkin"}, {"StoveOven"}, {"SofaSeat"}};
}

std::vector<MissionLevel::ThrowItem> HotSeatLevel::ThrowItems() {
  return {{"StoneSlab", &stoneTarget},
          {"MatchBox", &matchBoxTarget},
          {"Napkin", &napkinTarget},
          {"StoneSlabRed", &stoneRedTarget}};
}

void HotSeatLevel::TaskOneCompleted() {
  Hud();
  if (isMetalSlabPicked) return;
  AdvanceSubObjective();
  isMetalSlabPicked = true;
}

// Only the progress part is guarded; the line is requested on every call, even when the slab
// already counts as placed.
void HotSeatLevel::TaskTwoCompleted() {
  Hud();
  if (!isMetalPlaced) {
    AdvanceSubObjective();
    isMetalPlaced = true;
    act::SetActive(matchBoxObj, true);
  }
  Line(SoundState::Level5_TeachhimaLesson_53);
}

void HotSeatLevel::TaskThreeCompleted() {
  Hud();
  if (isMatchBoxPicked) return;
  AdvanceSubObjective();
  isMatchBoxPicked = true;
}

// Besides counting the step, this reopens the sofa collider that StartLevel switched off.
void HotSeatLevel::TaskFourCompleted() {
  Hud();
  if (isGlovesPicked) return;
  AdvanceSubObjective();
  isGlovesPicked = true;
  if (sofaCollider) sofaCollider->SetEnabled(true);
}

// Called from the check only when the slab is already on the stove; a fire lit without it sets
// firePlaced and does not advance the objective.
void HotSeatLevel::StoveOn() {
  Hud();
  if (isStoveOn) return;
  AdvanceSubObjective();
  isStoveOn = true;
  act::SetActive(glovesObj, true);
}

void HotSeatLevel::TaskFiveCompleted() {
  Hud();
  if (isHotSlabPlaced) return;
  AdvanceSubObjective();
  isHotSlabPlaced = true;
  // Catches up on a napkin taken early. TaskSixCompleted set isNapkinPicked without advancing
  // then, so this call advances twice: once for the slab in the seat and once for the napkin.
  if (isNapkinPicked) AdvanceSubObjective();
  act::SetActive(napkinObj, true);
}

void HotSeatLevel::TaskSixCompleted() {
  Hud();
  if (isNapkinPicked) return;
  // The napkin counts now only if the six earlier steps are done. If it is taken while
  // isHotSlabPlaced is still false, just the flag is set and TaskFiveCompleted adds the advance
  // later.
  if (isMetalSlabPicked && isMetalPlaced && isMatchBoxPicked && isStoveOn && isGlovesPicked && isHotSlabPlaced)
    AdvanceSubObjective();
  isNapkinPicked = true;
}

void HotSeatLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  HotSeatLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

// Decides what using the held item on the sighted object does. Both objects are required, and a
// pair that matches no branch changes nothing except the panel's isReveal.
void HotSeatLevel::HotSeatLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  const std::string held = objectInHandTemp->name();
  const std::string sight = objectInSightTemp->name();
  if (held == "StoneSlab" && sight == "StoveOven") {
    // A fire lit before the slab arrived loses the level: match box first sets firePlaced, then
    // the slab ends up here.
    if (firePlaced) {
      FailLevel();
    } else {
      slabPlaced = true;
      SetChild(objectInSightTemp, "StoneSlab", true);
      objectInHandTemp->SetActive(false);
      // The step runs before the RevealTarget call at the end, so isMetalPlaced is already true
      // when the markers are updated.
      TaskTwoCompleted();
      Cue(SoundState::StoneSlab);
    }
  } else if (held == "MatchBox" && sight == "StoveOven") {
    SetChild(objectInSightTemp, "Fire", true);
    objectInHandTemp->SetActive(false);
    Cue(SoundState::MatchBox);
    Line(SoundState::Level9_WowItsHot_9);
    // With the slab in place, the plain slab is swapped for the red one and the stove step counts.
    // Without it, the fire is only remembered, which makes a later slab fail.
    if (slabPlaced) {
      SetChild(objectInSightTemp, "StoneSlabRed", true);
      SetChild(objectInSightTemp, "StoneSlab", false);
      StoveOn();
    } else {
      firePlaced = true;
    }
  } else if ((held == "StoneSlabRed" || held == "Napkin") && sight == "StoveOven") {
    FailLevel();
    return;
  } else if (held == "StoneSlabRed" && sight == "SofaSeat") {
    redSlabPlaced = true;
    act::PlayClip(act::Parent(objectInSightTemp), "SofaSlabPlace");
    objectInHandTemp->SetActive(false);
    TaskFiveCompleted();
    Cue(SoundState::StoneSlabPlaced);
    RevealTarget(nullptr);
    return;
  } else if (held == "Napkin" && sight == "SofaSeat") {
    // The napkin can't win before the red slab is in the seat. Returning here leaves it active in
    // the hand, so it can be used again afterwards.
    if (!redSlabPlaced) return;
    act::PlayClip(act::Parent(objectInSightTemp), "SofaNapkinPlace");
    objectInHandTemp->SetActive(false);
    WinAt(objectInSightTemp);
    Line(SoundState::Level9_WillneverforgetThisChair_91);
    return;
  } else {
    return;
  }
  // Reached only from the cold slab and match box branches; the others have returned. Null stands
  // for the empty hand.
  RevealTarget(nullptr);
}

}  // namespace game
