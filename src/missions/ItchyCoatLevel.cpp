/*
 * Runs the level in which itching powder is poured on a coat with gloves on. Picking up the powder
 * brings out the gloves and opens the coat's collider, and the mission check then settles the
 * outcome. The step flags drive the markers, but whether a glove is worn is asked of the control
 * panel rather than read from isGlovesPicked.
 */
#include "missions/ItchyCoatLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/BoxCollider.h"

namespace game {

namespace act = mission_actions;

void ItchyCoatLevel::Describe(engine::TypeBuilder<ItchyCoatLevel>& t) {
  DescribeMission(t);
  t.Field("isItchyPowderPicked", &ItchyCoatLevel::isItchyPowderPicked)
      .Field("isGlovesPicked", &ItchyCoatLevel::isGlovesPicked)
      .Field("isPowderPoured", &ItchyCoatLevel::isPowderPoured)
      .Field("itchingPowderObj", &ItchyCoatLevel::itchingPowderObj)
      .Field("glovesObj", &ItchyCoatLevel::glovesObj)
      .Field("itchingPowderPositions", &ItchyCoatLevel::itchingPowderPositions)
      .Field("glovesPositions", &ItchyCoatLevel::glovesPositions)
      .Field("coatCollider", &ItchyCoatLevel::coatCollider)
      .Field("itchingPowderTarget", &ItchyCoatLevel::itchingPowderTarget)
      .Field("glovesTarget", &ItchyCoatLevel::glovesTarget)
      .Field("coatTarget", &ItchyCoatLevel::coatTarget)
      .Operation("TaskOneCompleted", &ItchyCoatLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &ItchyCoatLevel::TaskTwoCompleted);
}

void ItchyCoatLevel::StartLevel() {
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  PlaceAtRandomSpot(itchingPowderObj.Get(), itchingPowderPositions.Get());
  // Falls back to the first mission object when no collider has been set. If that yields nothing
  // either, the null tests here and in TaskOneCompleted simply skip the switching.
  if (!coatCollider && !missionObject.empty() && missionObject[0])
    coatCollider = missionObject[0]->GetComponent<engine::BoxCollider>();
  if (coatCollider) coatCollider->SetEnabled(false);
}

std::vector<MissionLevel::FlagEntry> ItchyCoatLevel::Flags() {
  return {{"isItchyPowderPicked", &isItchyPowderPicked},
          {"isGlovesPicked", &isGlovesPicked},
          {"isPowderPoured", &isPowderPoured}};
}

std::vector<MissionLevel::SlotRule> ItchyCoatLevel::Slots() const { return {{{"ItchingPowder"}}}; }

// The coat's marker waits for the gloves, although its collider is already on once the powder is
// taken. After the powder alone, only glovesTarget meets its show condition.
std::vector<MissionLevel::IndicatorRule> ItchyCoatLevel::Indicators() {
  return {
      {"itchingPowderTarget", &itchingPowderTarget, [this] { return !isItchyPowderPicked; },
       [this] { return isItchyPowderPicked; }},
      {"glovesTarget", &glovesTarget, [this] { return isItchyPowderPicked && !isGlovesPicked; },
       [this] { return isGlovesPicked; }},
      {"coatTarget", &coatTarget, [this] { return isGlovesPicked && !isPowderPoured; },
       [this] { return isPowderPoured; }},
  };
}

std::vector<MissionLevel::HideName> ItchyCoatLevel::HideNames() const { return {{"ItchingPowder"}, {"Coat"}}; }

std::vector<MissionLevel::ThrowItem> ItchyCoatLevel::ThrowItems() {
  return {{"ItchingPowder", &itchingPowderTarget}};
}

// Activates the gloves and the coat's collider once, on the first pickup. The line lies outside
// the guard, so it is requested on each call.
void ItchyCoatLevel::TaskOneCompleted() {
  Hud();
  if (!isItchyPowderPicked) {
    AdvanceSubObjective();
    isItchyPowderPicked = true;
    act::SetActive(glovesObj, true);
    if (coatCollider) coatCollider->SetEnabled(true);
  }
  Line(SoundState::Level11_ThisItchingPowdermustWork_111);
}

void ItchyCoatLevel::TaskTwoCompleted() {
  Hud();
  if (isGlovesPicked) return;
  isGlovesPicked = true;
  AdvanceSubObjective();
}

// Forwards the routing's common entry point to this level's own check, whose name lacks the "Coat"
// of the class.
void ItchyCoatLevel::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  ItchyLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void ItchyCoatLevel::ItchyLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  // Bare hands leave the powder on his coat and the child's prints: lost, but the powder goes in.
  if (!act::AnyGloveOn(panel)) FailLevel();
  if (objectInHandTemp->name() == "ItchingPowder" && objectInSightTemp->name() == "Coat") {
    // Must be set before RevealTarget, since it is what makes the coat marker's hide condition
    // true.
    isPowderPoured = true;
    RevealTarget(nullptr);
    Cue(SoundState::ItchySprinkled);
    act::PlayClip(act::Parent(objectInSightTemp), "ItchyPour");
    WinAt(objectInSightTemp);
    // The closing dialogue is started by name on the panel after a delay of 1.5, so it is skipped
    // when there is no panel.
    if (panel) panel->Invoke("Level10Dialogues", 1.5);
  }
}

}  // namespace game
