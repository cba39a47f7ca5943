/*
 * Tracks the level's steps from the wrench through the valve and the hot tap to the geyser, each
 * with its own flag. The mission check handles just the valve, while the other steps arrive
 * through the named operations and flags. The marker rules read the same flags, so setting one
 * moves the guidance on to the next target.
 */
#include "missions/HotShowerLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/Transform.h"

namespace game {

void HotShowerLevel::Describe(engine::TypeBuilder<HotShowerLevel>& t) {
  DescribeMission(t);
  t.Field("isRanchPicked", &HotShowerLevel::isRanchPicked)
      .Field("isTurnOffSupply", &HotShowerLevel::isTurnOffSupply)
      .Field("isHotWaterOn", &HotShowerLevel::isHotWaterOn)
      .Field("isGeyserOn", &HotShowerLevel::isGeyserOn)
      .Field("ranchObj", &HotShowerLevel::ranchObj)
      .Field("ranchPositions", &HotShowerLevel::ranchPositions)
      .Field("ranchTarget", &HotShowerLevel::ranchTarget)
      .Field("valveTarget", &HotShowerLevel::valveTarget)
      .Field("bathTarget", &HotShowerLevel::bathTarget)
      .Field("geyserTarget", &HotShowerLevel::geyserTarget)
      .Operation("TaskOneCompleted", &HotShowerLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &HotShowerLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &HotShowerLevel::TaskThreeCompleted);
}

void HotShowerLevel::StartLevel() { PlaceAtRandomSpot(ranchObj.Get(), ranchPositions.Get()); }

// No method of this class sets isGeyserOn; it is changed through the pointer given out here, so
// its name must stay in step with the routing.
std::vector<MissionLevel::FlagEntry> HotShowerLevel::Flags() {
  return {{"isRanchPicked", &isRanchPicked},
          {"isTurnOffSupply", &isTurnOffSupply},
          {"isHotWaterOn", &isHotWaterOn},
          {"isGeyserOn", &isGeyserOn}};
}

// Each show condition needs the previous step's flag and the absence of its own. With
// isRanchPicked true and the rest false, only valveTarget qualifies.
std::vector<MissionLevel::IndicatorRule> HotShowerLevel::Indicators() {
  return {{"ranchTarget", &ranchTarget, [this] { return !isRanchPicked; }, [this] { return isRanchPicked; }},
          {"valveTarget", &valveTarget, [this] { return isRanchPicked && !isTurnOffSupply; },
           [this] { return isTurnOffSupply; }},
          {"bathTarget", &bathTarget, [this] { return isTurnOffSupply && !isHotWaterOn; },
           [this] { return isHotWaterOn; }},
          {"geyserTarget", &geyserTarget, [this] { return isHotWaterOn && !isGeyserOn; },
           [this] { return isGeyserOn; }}};
}

void HotShowerLevel::TaskOneCompleted() {
  Hud();
  if (isRanchPicked) return;
  AdvanceSubObjective();
  isRanchPicked = true;
}

void HotShowerLevel::TaskTwoCompleted() {
  Hud();
  if (!isTurnOffSupply) {
    AdvanceSubObjective();
    isTurnOffSupply = true;
  }
  Line(SoundState::Level12_ThesePipesareRusty_121);
}

// Doesn't test isTurnOffSupply itself, so the caller must make sure the valve is closed first. A
// repeated call only requests the line again.
void HotShowerLevel::TaskThreeCompleted() {
  Hud();
  if (!isHotWaterOn) {
    AdvanceSubObjective();
    isHotWaterOn = true;
    RevealAfterStep();
  }
  Line(SoundState::Level12_ThatwasALotofWork_122);
}

void HotShowerLevel::HotShowerLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  engine::Transform* parent = objectInSightTemp->transform()->parent();
  // The sighted object is a part of the valve, so it is the parent's name that is compared, and
  // the parent that carries the clip. The null test must come before the name is read.
  if (objectInHandTemp->name() != "PipeRanch" || !parent || parent->gameObject()->name() != "MainValve") return;
  if (panel) panel->isValveOpen = true;
  PlayClip(parent->gameObject(), "MainValveClose");
  // Sets isTurnOffSupply before the markers are updated, so the valve's marker can give way to the
  // bath's.
  TaskTwoCompleted();
  RevealTarget(nullptr);
  Cue(SoundState::WaterValve);
}

}  // namespace game
