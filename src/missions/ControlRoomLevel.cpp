/*
 * Runs a level in which a hammer, a door bell and a blue card lead up to smashing the monitors.
 * The task methods record each pickup or ring in flags, and the mission check reads those flags
 * when the player uses a held object on something. The hammer must come before the bell, while the
 * card may be taken at any point. The indicator rules read the same flags, so setting one also
 * changes which marker applies.
 */
#include "missions/ControlRoomLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/Transform.h"

namespace game {

void ControlRoomLevel::Describe(engine::TypeBuilder<ControlRoomLevel>& t) {
  DescribeMission(t);
  t.Field("isHammerPicked", &ControlRoomLevel::isHammerPicked)
      .Field("isBellRinged", &ControlRoomLevel::isBellRinged)
      .Field("isBlueCardPicked", &ControlRoomLevel::isBlueCardPicked)
      .Field("isMonitorDestroyed", &ControlRoomLevel::isMonitorDestroyed)
      .Field("hammerObj", &ControlRoomLevel::hammerObj)
      .Field("hammerPositions", &ControlRoomLevel::hammerPositions)
      .Field("hammerTarget", &ControlRoomLevel::hammerTarget)
      .Field("bellTarget", &ControlRoomLevel::bellTarget)
      .Field("cardTarget", &ControlRoomLevel::cardTarget)
      .Field("monitorsTarget", &ControlRoomLevel::monitorsTarget)
      .Operation("TaskOneCompleted", &ControlRoomLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &ControlRoomLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &ControlRoomLevel::TaskThreeCompleted);
}

void ControlRoomLevel::StartLevel() { PlaceAtRandomSpot(hammerObj.Get(), hammerPositions.Get()); }

std::vector<MissionLevel::FlagEntry> ControlRoomLevel::Flags() {
  return {{"isHammerPicked", &isHammerPicked},
          {"isBellRinged", &isBellRinged},
          {"isBlueCardPicked", &isBlueCardPicked},
          {"isMonitorDestroyed", &isMonitorDestroyed}};
}

std::vector<MissionLevel::IndicatorRule> ControlRoomLevel::Indicators() {
  return {{"hammerTarget", &hammerTarget, [this] { return !isHammerPicked; }, [this] { return isHammerPicked; }},
          {"bellTarget", &bellTarget, [this] { return isHammerPicked && !isBellRinged; },
           [this] { return isBellRinged; }},
          {"cardTarget", &cardTarget, [this] { return isBellRinged && !isBlueCardPicked; },
           [this] { return isBlueCardPicked; }},
          {"monitorsTarget", &monitorsTarget, [this] { return isBlueCardPicked && isBellRinged && !isMonitorDestroyed; },
           [this] { return isMonitorDestroyed; }}};
}

// Only the first call counts as progress. A repeat leaves the flag and the sub-objective alone and
// just plays the line again.
void ControlRoomLevel::TaskOneCompleted() {
  Hud();
  if (!isHammerPicked) {
    AdvanceSubObjective();
    isHammerPicked = true;
    RevealAfterStep();
  }
  Line(SoundState::Level5_TeachhimaLesson_53);
}

// A ring before the hammer is taken is ignored, not remembered, so the player has to ring again
// afterwards.
void ControlRoomLevel::TaskTwoCompleted() {
  Hud();
  if (!isHammerPicked || isBellRinged) return;
  AdvanceSubObjective();
  // A card taken before the bell set its flag without advancing, and that step is made up here.
  // The order hammer, card, bell gives one advance for the hammer, none for the card and two at
  // the bell.
  if (isBlueCardPicked) AdvanceSubObjective();
  isBellRinged = true;
  RevealAfterStep();
}

void ControlRoomLevel::TaskThreeCompleted() {
  Hud();
  if (isBlueCardPicked) return;
  if (isHammerPicked && isBellRinged) AdvanceSubObjective();
  isBlueCardPicked = true;
}

void ControlRoomLevel::ControlRoomLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                    engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  // Until both steps are done, a use of any held object on any target fails the level, whatever
  // the two objects are.
  if (!isHammerPicked || !isBellRinged) {
    FailLevel();
    return;
  }
  ControlPanel* panel = Panel();
  const std::string& held = objectInHandTemp->name();
  // The card reader is recognised by the name of the parent, since the object in sight is a part
  // beneath it. In the monitor case the holder is the parent of MonitorsPanel.
  engine::Transform* parent = objectInSightTemp->transform()->parent();
  engine::GameObject* holder = parent ? parent->gameObject() : nullptr;
  const bool onReader = holder && holder->name() == "BiometricMachine";
  if (held == "BlueCard" && onReader) {
    if (panel) {
      panel->isBiometricActive = true;
      panel->Invoke("Level7Dialogues", 2);
    }
    PlayClip(holder, "BlueCard");
    Cue(SoundState::DoorScan);
    // Hammer and bell are already certain here because of the early return above, so the advance
    // needs no further test.
    if (!isBlueCardPicked) {
      isBlueCardPicked = true;
      AdvanceSubObjective();
    }
  } else if (held == "RedCard" && onReader) {
    PlayClip(holder, "RedCard");
    FailLevel();
    Cue(SoundState::DoorScan);
  } else if (held == "Hammer" && objectInSightTemp->name() == "MonitorsPanel") {
    PlayClip(holder, "DestroyMonitor");
    objectInSightTemp->SetTag("LevelCompleted");
    isMonitorDestroyed = true;
    RevealAfterStep();
    if (panel) panel->MoveEnemyToObjective();
    Cue(SoundState::HammerSound);
    if (GameplayManager* level = Controller()) {
      if (level->controlDoorCard) level->controlDoorCard->SetActive(false);
      if (level->controlDoorOn) level->controlDoorOn->SetActive(true);
    }
    if (panel) panel->Invoke("Level7Dialogues2", 3.5);
  }
}

}  // namespace game
