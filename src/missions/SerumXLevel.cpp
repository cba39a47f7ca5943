/*
 * Runs a level in which a serum is picked up and poured into one of two cups. TaskOneCompleted
 * records the pickup, and the mission check does not pour until that flag is set. The sighted
 * cup's tag decides the outcome and is replaced by a result tag, after which the panel sends the
 * enemy to the objective. The two flags also drive the indicators.
 */
#include "missions/SerumXLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/anim/ClipPlayer.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Plays the controller's pour animation of the player when the controller offers one.
template <class Panel>
void PlayerPour(Panel* panel) {
  // The test relies on the panel's type being a template parameter: if the member is absent the
  // branch is discarded and the code still compiles, which it would not in a plain function.
  if constexpr (requires { panel->PlayerObjectAnimation("SerumX_Pour"); }) {
    if (panel) panel->PlayerObjectAnimation("SerumX_Pour");
  }
}

}  // namespace

void SerumXLevel::Describe(engine::TypeBuilder<SerumXLevel>& t) {
  DescribeMission(t);
  t.Field("isSerumXPicked", &SerumXLevel::isSerumXPicked)
      .Field("serumXPoured", &SerumXLevel::serumXPoured)
      .Field("TutorialLine", &SerumXLevel::TutorialLine)
      .Field("serumTutorialHand", &SerumXLevel::serumTutorialHand)
      .Field("coffeeCupTutorialHand", &SerumXLevel::coffeeCupTutorialHand)
      .Field("SerumXTarget", &SerumXLevel::SerumXTarget)
      .Field("CoffeeTarget", &SerumXLevel::CoffeeTarget)
      .Operation("TaskOneCompleted", &SerumXLevel::TaskOneCompleted);
}

std::vector<MissionLevel::FlagEntry> SerumXLevel::Flags() {
  return {{"isSerumXPicked", &isSerumXPicked}, {"serumXPoured", &serumXPoured}};
}

std::vector<MissionLevel::IndicatorRule> SerumXLevel::Indicators() {
  return {{"SerumXTarget", &SerumXTarget, [this] { return !isSerumXPicked; }, [this] { return isSerumXPicked; }},
          {"CoffeeTarget", &CoffeeTarget, [this] { return isSerumXPicked && !serumXPoured; },
           [this] { return serumXPoured; }}};
}

// The flag guards just the sub-objective; the tutorial changes and the line at the end repeat with
// each call.
void SerumXLevel::TaskOneCompleted() {
  Hud();
  if (TutorialLine.size() > 1) {
    Show(TutorialLine[0], false);
    Show(TutorialLine[1], true);
  }
  Show(serumTutorialHand, false);
  Show(coffeeCupTutorialHand, true);
  if (!isSerumXPicked) {
    AdvanceSubObjective();
    isSerumXPicked = true;
  }
  Line(SoundState::Level2_WontLethimHarmthiBunny_22);
}

void SerumXLevel::SerumXLevelMissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  // Leaving here keeps the held object's tag as it is, although isReveal has been set by then.
  if (!isSerumXPicked) return;
  // Either cup sets serumXPoured, so the enemy is sent off for the decoy too, and the new tag
  // tells the two results apart. An object with neither tag leaves the flag as it was.
  if (objectInHandTemp->name() == "SerumX") {
    if (objectInSightTemp->CompareTag("MissionObject")) {
      objectInSightTemp->SetTag("LevelCompleted");
      if (TutorialLine.size() > 1) Show(TutorialLine[1], false);
      Show(coffeeCupTutorialHand, false);
      serumXPoured = true;
    } else if (objectInSightTemp->CompareTag("MissionObject_Fail")) {
      objectInSightTemp->SetTag("LevelFailed");
      serumXPoured = true;
    }
    if (auto* clips = objectInSightTemp->GetComponent<engine::ClipPlayer>()) {
      clips->SetEnabled(true);
      clips->Play();
    }
    PlayerPour(panel);
    if (panel) panel->Invoke("Level2Dialogue", 3);
    Cue(SoundState::LiquidPour);
    Cue(SoundState::BubblesSound);
  }
  RevealTarget(nullptr);
  if (serumXPoured && panel) panel->MoveEnemyToObjective();
  objectInHandTemp->SetTag("Untagged");
}

}  // namespace game
