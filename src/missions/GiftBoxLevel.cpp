/*
 * Runs a level in which a gift box is cut open, given a spider, taped shut and laid on the table.
 * Task methods record pickups, and the mission check handles uses of a held object on the box or
 * the table. Items may be picked up ahead of their turn: the pickup then sets only its flag, and
 * the step that makes it due adds the missing advance. Colliders are switched along the way, so
 * that the lid, the base, the closed box and the table become usable in turn.
 */
#include "missions/GiftBoxLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

// Switches just the one box collider found on the object, and accepts null so that callers can
// pass on a failed lookup. SetColliders below takes all colliders of the object instead.
void SetBoxCollider(engine::Transform* object, bool enabled) {
  if (!object) return;
  if (auto* box = object->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

void SetColliders(engine::GameObject* object, bool enabled) {
  if (!object) return;
  for (engine::Collider* collider : object->GetComponents<engine::Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

void GiftBoxLevel::Describe(engine::TypeBuilder<GiftBoxLevel>& t) {
  DescribeMission(t);
  t.Field("isPaperCutterPicked", &GiftBoxLevel::isPaperCutterPicked)
      .Field("isGlovesPicked", &GiftBoxLevel::isGlovesPicked)
      .Field("isSpiderPicked", &GiftBoxLevel::isSpiderPicked)
      .Field("isDuctTapePicked", &GiftBoxLevel::isDuctTapePicked)
      .Field("isBoxCut", &GiftBoxLevel::isBoxCut)
      .Field("spiderPlaced", &GiftBoxLevel::spiderPlaced)
      .Field("ductTapePlaced", &GiftBoxLevel::ductTapePlaced)
      .Field("isGiftPlaced", &GiftBoxLevel::isGiftPlaced)
      .Field("spiderObj", &GiftBoxLevel::spiderObj)
      .Field("paperCutterObj", &GiftBoxLevel::paperCutterObj)
      .Field("glovesObj", &GiftBoxLevel::glovesObj)
      .Field("ductTapeObj", &GiftBoxLevel::ductTapeObj)
      .Field("spiderPositions", &GiftBoxLevel::spiderPositions)
      .Field("paperCutterPositions", &GiftBoxLevel::paperCutterPositions)
      .Field("glovesPositions", &GiftBoxLevel::glovesPositions)
      .Field("ductTapePositions", &GiftBoxLevel::ductTapePositions)
      .Field("tableCollider", &GiftBoxLevel::tableCollider)
      .Field("giftBoxBase", &GiftBoxLevel::giftBoxBase)
      .Field("paperCutterTarget", &GiftBoxLevel::paperCutterTarget)
      .Field("giftBoxTarget", &GiftBoxLevel::giftBoxTarget)
      .Field("spiderTarget", &GiftBoxLevel::spiderTarget)
      .Field("glovesTarget", &GiftBoxLevel::glovesTarget)
      .Field("ductTarget", &GiftBoxLevel::ductTarget)
      .Field("tableTarget", &GiftBoxLevel::tableTarget)
      .Operation("TaskOneCompleted", &GiftBoxLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &GiftBoxLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &GiftBoxLevel::TaskThreeCompleted)
      .Operation("TaskThreePartTwoCompleted", &GiftBoxLevel::TaskThreePartTwoCompleted)
      .Operation("TaskFourCompleted", &GiftBoxLevel::TaskFourCompleted)
      .Operation("Level5Dialogues", &GiftBoxLevel::Level5Dialogues);
}

void GiftBoxLevel::StartLevel() {
  PlaceAtRandomSpot(spiderObj.Get(), spiderPositions.Get());
  PlaceAtRandomSpot(paperCutterObj.Get(), paperCutterPositions.Get());
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  PlaceAtRandomSpot(ductTapeObj.Get(), ductTapePositions.Get());
  // Unassigned references fall back on fixed places in missionObject, the table at index 2 and the
  // box base at index 1. Reordering that list would silently change which objects are switched.
  if (!tableCollider && missionObject.size() > 2) tableCollider = missionObject[2];
  if (!giftBoxBase && missionObject.size() > 1 && missionObject[1])
    giftBoxBase = missionObject[1]->GetComponent<engine::BoxCollider>();
  // The table takes no hits until the box is taped shut, when the mission check switches these
  // colliders on again.
  SetColliders(tableCollider.Get(), false);
}

std::vector<MissionLevel::FlagEntry> GiftBoxLevel::Flags() {
  return {{"isPaperCutterPicked", &isPaperCutterPicked}, {"isBoxCut", &isBoxCut},
          {"isGlovesPicked", &isGlovesPicked},           {"isSpiderPicked", &isSpiderPicked},
          {"spiderPlaced", &spiderPlaced},               {"isDuctTapePicked", &isDuctTapePicked},
          {"ductTapePlaced", &ductTapePlaced},           {"isGiftPlaced", &isGiftPlaced}};
}

std::vector<MissionLevel::SlotRule> GiftBoxLevel::Slots() const {
  return {{{"PaperCutter"}}, {{"Spider", "DuctTape"}}, {{"GiftBox"}}};
}

// The first conditions chain the markers in order: paper cutter, box, gloves, spider, tape, table.
// The spider's marker needs both the cut box and the gloves, so gloves picked early make it due as
// soon as the box is cut.
std::vector<MissionLevel::IndicatorRule> GiftBoxLevel::Indicators() {
  return {
      {"paperCutterTarget", &paperCutterTarget, [this] { return !isPaperCutterPicked; },
       [this] { return isPaperCutterPicked; }},
      {"giftBoxTarget", &giftBoxTarget, [this] { return isPaperCutterPicked && !isBoxCut; },
       [this] { return isBoxCut; }},
      {"spiderTarget", &spiderTarget, [this] { return !isSpiderPicked && isBoxCut && isGlovesPicked; },
       [this] { return isSpiderPicked; }},
      {"ductTarget", &ductTarget, [this] { return !isDuctTapePicked && spiderPlaced; },
       [this] { return isDuctTapePicked; }},
      {"glovesTarget", &glovesTarget, [this] { return !isGlovesPicked && isBoxCut; },
       [this] { return isGlovesPicked; }},
      {"tableTarget", &tableTarget, [this] { return ductTapePlaced && !isGiftPlaced; },
       [this] { return isGiftPlaced; }},
  };
}

std::vector<MissionLevel::HideName> GiftBoxLevel::HideNames() const {
  return {{"PaperCutter"}, {"Spider"}, {"GiftBoxBase"}, {"DuctTape"}, {"GiftBoxPivot"}, {"TableCloth"}};
}

std::vector<MissionLevel::ThrowItem> GiftBoxLevel::ThrowItems() {
  return {{"PaperCutter", &paperCutterTarget}, {"Spider", &spiderTarget}, {"DuctTape", &ductTarget}};
}

// The first pickup also brings the gloves into play. The dialogue is scheduled on each call,
// outside the guard.
void GiftBoxLevel::TaskOneCompleted() {
  Hud();
  if (!isPaperCutterPicked) {
    AdvanceSubObjective();
    isPaperCutterPicked = true;
    Activate(glovesObj);
  }
  Invoke("Level5Dialogues", 2);
}

void GiftBoxLevel::Level5Dialogues() { Line(SoundState::Level5_LetsGivehimASurprise_5); }

void GiftBoxLevel::TaskTwoCompleted() {
  Hud();
  if (!isGlovesPicked) {
    // Gloves count as progress only when the box is already open. Picked earlier, they are counted
    // by the mission check when the box is cut.
    if (isBoxCut) AdvanceSubObjective();
    isGlovesPicked = true;
    Activate(spiderObj);
  }
  Line(SoundState::Level5_TeachhimaLesson_53);
}

// Follows the same rule as the gloves: before the cut only the flag is set, and the cut adds the
// advance.
void GiftBoxLevel::TaskThreeCompleted() {
  Hud();
  if (!isSpiderPicked) {
    if (isBoxCut) AdvanceSubObjective();
    isSpiderPicked = true;
  }
}

// Called by the mission check once the spider lies in the box. It has no guard of its own, so each
// call advances; tape that was picked beforehand adds a second advance here.
void GiftBoxLevel::TaskThreePartTwoCompleted() {
  Hud();
  Activate(ductTapeObj);
  AdvanceSubObjective();
  if (isDuctTapePicked) AdvanceSubObjective();
}

// Advances only when the spider is already placed, since otherwise TaskThreePartTwoCompleted
// counts the tape later.
void GiftBoxLevel::TaskFourCompleted() {
  Hud();
  if (!isDuctTapePicked) {
    if (spiderPlaced) AdvanceSubObjective();
    isDuctTapePicked = true;
  }
}

void GiftBoxLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  GiftBoxLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void GiftBoxLevel::GiftBoxLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                            engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  const std::string held = objectInHandTemp->name();
  const std::string sight = objectInSightTemp->name();
  // Lid and base are siblings under one parent, so the lid can be found from whichever of them is
  // in sight. Without a parent the lid is null, which SetBoxCollider accepts.
  engine::Transform* parent = objectInSightTemp->transform()->parent();
  engine::Transform* lid = parent ? parent->Find("GiftBoxPivot") : nullptr;
  ControlPanel* panel = Panel();

  // The spider used on the lid is a wrong step; it belongs on the base, whose collider is switched
  // on when the box is cut.
  if (held == "Spider" && sight == "GiftBoxPivot") {
    if (parent && parent->childCount() > 0) SetBoxCollider(parent->GetChild(0), false);
    FailLevel();
  } else if (held == "PaperCutter" && sight == "GiftBoxPivot") {
    PlayClip(objectInSightTemp, "GiftBox_Open");
    // The lid stops taking hits and the base starts, so the next use on the box reports
    // GiftBoxBase as the object in sight.
    SetBoxCollider(lid, false);
    SetBoxCollider(parent ? parent->Find("GiftBoxBase") : nullptr, true);
    AdvanceSubObjective();
    if (giftBoxBase) giftBoxBase->SetEnabled(true);
    isBoxCut = true;
    // Makes up for early pickups. With gloves and spider both in hand before the cut, the
    // sub-objective advances three times here; with the gloves alone, twice.
    if (isGlovesPicked) AdvanceSubObjective();
    if (isSpiderPicked) AdvanceSubObjective();
    RevealAfterStep();
    Cue(SoundState::GiftBoxOpen);
  } else if (held == "Spider" && sight == "GiftBoxBase") {
    spiderPlaced = true;
    TaskThreePartTwoCompleted();
    RevealAfterStep();
    Line(SoundState::Level5_IneedaTape_52);
  } else if (held == "DuctTape" && sight == "GiftBoxPivot") {
    FailLevel();
  } else if (held == "DuctTape" && sight == "GiftBoxBase") {
    // Tape closes the box only with the spider inside; an empty box fails the level and stays
    // open.
    if (spiderPlaced) {
      PlayClip(lid ? lid->gameObject() : nullptr, "GiftBox_Close");
      // The parent becomes the object to pick up, so its own collider goes on as that of the base
      // goes off.
      if (parent) {
        parent->gameObject()->SetTag("PickupObject");
        SetBoxCollider(parent, true);
        // The closed box is one thing to pick up: its body no longer takes the sight ray.
        SetBoxCollider(objectInSightTemp->transform(), false);
      }
      SetColliders(tableCollider.Get(), true);
      AdvanceSubObjective();
      ductTapePlaced = true;
      RevealAfterStep();
      Cue(SoundState::GiftBoxClose);
      if (panel) panel->Invoke("Level5Dialogues", 1.2);
    } else {
      FailLevel();
    }
  }
  // Runs after each use that got past the null test, including failed and unmatched ones. The
  // branches compare names, not tags, so the test below is unaffected.
  objectInHandTemp->SetTag("Untagged");

  if (held == "GiftBox" && sight == "TableCloth") {
    // The tag on the table carries the result: completed if the box was taped, failed if not. The
    // enemy is sent off in both cases.
    objectInSightTemp->SetTag(ductTapePlaced ? "LevelCompleted" : "LevelFailed");
    isGiftPlaced = true;
    RevealTarget(nullptr);
    if (panel) panel->MoveEnemyToObjective();
  }
}

}  // namespace game
