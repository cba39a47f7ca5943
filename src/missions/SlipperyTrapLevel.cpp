/*
 * Runs a mission in which oil is poured on a stair while a glove is worn. The task methods set the
 * two pick-up flags, the mission check sets the pour flag, and the indicator rules read these
 * flags to choose the target that is due. Flags() and Indicators() hand out member addresses and
 * lambdas that capture this, so their results must not outlive the level object.
 */
#include "missions/SlipperyTrapLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/Transform.h"

namespace game {

// Each string is a registered name independent of the C++ identifier, so renaming a member leaves
// the registered name unchanged until its string is edited too.
void SlipperyTrapLevel::Describe(engine::TypeBuilder<SlipperyTrapLevel>& t) {
  DescribeMission(t);
  t.Field("isGlovesPicked", &SlipperyTrapLevel::isGlovesPicked)
      .Field("isCookingOilPicked", &SlipperyTrapLevel::isCookingOilPicked)
      .Field("isOilPoured", &SlipperyTrapLevel::isOilPoured)
      .Field("glovesObj", &SlipperyTrapLevel::glovesObj)
      .Field("cookingOilObj", &SlipperyTrapLevel::cookingOilObj)
      .Field("glovesPositions", &SlipperyTrapLevel::glovesPositions)
      .Field("cookingOilPositions", &SlipperyTrapLevel::cookingOilPositions)
      .Field("glovesTarget", &SlipperyTrapLevel::glovesTarget)
      .Field("cookingOilTarget", &SlipperyTrapLevel::cookingOilTarget)
      .Field("stairTarget", &SlipperyTrapLevel::stairTarget)
      .Operation("TaskOneCompleted", &SlipperyTrapLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &SlipperyTrapLevel::TaskTwoCompleted);
}

void SlipperyTrapLevel::StartLevel() {
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  PlaceAtRandomSpot(cookingOilObj.Get(), cookingOilPositions.Get());
}

std::vector<MissionLevel::FlagEntry> SlipperyTrapLevel::Flags() {
  return {{"isGlovesPicked", &isGlovesPicked}, {"isCookingOilPicked", &isCookingOilPicked}, {"isOilPoured", &isOilPoured}};
}

// With no flag set, just the gloves rule holds; gloves alone open the oil rule, both pick-ups open
// the stair rule, and the pour closes it. If the oil is taken first, the gloves rule still holds
// and the stair rule waits.
std::vector<MissionLevel::IndicatorRule> SlipperyTrapLevel::Indicators() {
  return {{"glovesTarget", &glovesTarget, [this] { return !isGlovesPicked; }, [this] { return isGlovesPicked; }},
          {"cookingOilTarget", &cookingOilTarget, [this] { return isGlovesPicked && !isCookingOilPicked; },
           [this] { return isCookingOilPicked; }},
          {"stairTarget", &stairTarget, [this] { return isGlovesPicked && isCookingOilPicked && !isOilPoured; },
           [this] { return isOilPoured; }}};
}

void SlipperyTrapLevel::TaskOneCompleted() {
  Hud();
  if (isGlovesPicked) return;
  AdvanceSubObjective();
  isGlovesPicked = true;
  Activate(cookingOilObj);
}

// The flag guards the sub-objective against a second advance, but the line is requested on each
// call, also when the oil was already picked.
void SlipperyTrapLevel::TaskTwoCompleted() {
  Hud();
  if (!isCookingOilPicked) {
    AdvanceSubObjective();
    isCookingOilPicked = true;
  }
  Line(SoundState::Level10_LetsPutOilOnStairs_10);
}

void SlipperyTrapLevel::SlipperyLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                  engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  // Any other pairing leaves the mission state alone, though the panel's isReveal is already set
  // by then.
  if (objectInHandTemp->name() != "CookingOil" || objectInSightTemp->name() != "SlipperyStair") return;
  // The glove is tested after the names match, so the level fails only for a bare-handed pour on
  // the stair, not for touching something else.
  if (!LeftGloveOn()) {
    FailLevel();
    return;
  }
  isOilPoured = true;
  RevealTarget(nullptr);
  Cue(SoundState::SlippeyOil);
  if (engine::Transform* stairs = objectInSightTemp->transform()->parent()) PlayClip(stairs->gameObject(), "OilPour");
  objectInSightTemp->SetTag("LevelCompleted");
  if (panel) {
    panel->MoveEnemyToObjective();
    panel->Invoke("Level9Dialogues", 1.5);
  }
}

}  // namespace game
