/*
 * Runs a level in which a robot is opened with a screwdriver and its chip is swapped. Three pickup
 * steps record the card, chip and screwdriver in flags and advance the sub-objective, making up
 * for items taken out of order. The mission check then works on the names of the held and sighted
 * objects: the card works the reader, the screwdriver opens the robot, and the chip wins the level
 * once the robot is open. The robot's clips come from a player looked up at level start, so the
 * clip methods do nothing if none was found.
 */
#include "missions/BotSpankLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace game {

BotSpankLevel::BotSpankLevel() {
  turnOffVariant = TurnOffVariant::ToolOnly;
  // The same name is matched in the mission check and listed in the slots, hide names and throw
  // items, so change them together.
  tool = "ScrewdriverPlus";
  collectTargets = CollectTargets::Overwrite;
}

void BotSpankLevel::Describe(engine::TypeBuilder<BotSpankLevel>& t) {
  DescribeMission(t);
  t.Field("isBlueCardPicked", &BotSpankLevel::isBlueCardPicked)
      .Field("isGreenChipPicked", &BotSpankLevel::isGreenChipPicked)
      .Field("isScrewDriverPicked", &BotSpankLevel::isScrewDriverPicked)
      .Field("isScrewDriver", &BotSpankLevel::isScrewDriver)
      .Field("screwDriverObj", &BotSpankLevel::screwDriverObj)
      .Field("screwDriverPositions", &BotSpankLevel::screwDriverPositions)
      .Field("screwDriverTarget", &BotSpankLevel::screwDriverTarget)
      .Field("blueCardTarget", &BotSpankLevel::blueCardTarget)
      .Field("greenChipTarget", &BotSpankLevel::greenChipTarget)
      .Field("robotTarget", &BotSpankLevel::robotTarget)
      .Operation("TaskOneCompleted", &BotSpankLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &BotSpankLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &BotSpankLevel::TaskThreeCompleted)
      .Operation("TurnOffRobotStart", &BotSpankLevel::TurnOffRobotStart)
      .Operation("ReplaceGreenChip", &BotSpankLevel::ReplaceGreenChip)
      .Operation("PourIthcyPowder", &BotSpankLevel::PourIthcyPowder)
      .Operation("RobotOff", &BotSpankLevel::RobotOff)
      .Operation("EvilRobotSound", &BotSpankLevel::EvilRobotSound);
}

void BotSpankLevel::StartLevel() {
  // The robot stands in the house, so its body plays the robot's clips when the level root does not.
  levelClips = GetComponent<engine::ClipPlayer>();
  if (engine::GameObject* robot = world().Find("House/Lab/RobotBody/Robot")) {
    robotObj = robot;
    // A clip player on the level itself takes precedence; the robot's parent is tried when the
    // level has none.
    if (!levelClips && robot->transform()->parent())
      levelClips = robot->transform()->parent()->gameObject()->GetComponent<engine::ClipPlayer>();
  }
  PlaceAtRandomSpot(screwDriverObj.Get(), screwDriverPositions.Get());
}

std::vector<MissionLevel::FlagEntry> BotSpankLevel::Flags() {
  return {{"isBlueCardPicked", &isBlueCardPicked},
          {"isGreenChipPicked", &isGreenChipPicked},
          {"isScrewDriverPicked", &isScrewDriverPicked},
          {"isScrewDriver", &isScrewDriver}};
}

std::vector<MissionLevel::IndicatorRule> BotSpankLevel::Indicators() {
  // The first tests lead through card, chip, screwdriver and robot in that order. After the card
  // alone, the chip's is the one that holds.
  return {{"screwDriverTarget", &screwDriverTarget, [this] { return !isScrewDriverPicked && isGreenChipPicked; },
           [this] { return isScrewDriverPicked; }},
          {"blueCardTarget", &blueCardTarget, [this] { return !isBlueCardPicked; }, [this] { return isBlueCardPicked; }},
          {"greenChipTarget", &greenChipTarget, [this] { return !isGreenChipPicked && isBlueCardPicked; },
           [this] { return isGreenChipPicked; }},
          {"robotTarget", &robotTarget,
           [this] { return isBlueCardPicked && isGreenChipPicked && isScrewDriverPicked && !isScrewDriver; },
           [this] { return isScrewDriver; }}};
}

void BotSpankLevel::TaskOneCompleted() {
  Hud();
  if (isBlueCardPicked) return;
  // Items taken ahead of the card earned no advance at the time, so they are made up here. With
  // the chip already picked the card gives two advances, and with chip and screwdriver both picked
  // it gives three.
  if (isGreenChipPicked) AdvanceSubObjective();
  if (isScrewDriverPicked && isGreenChipPicked) AdvanceSubObjective();
  AdvanceSubObjective();
  isBlueCardPicked = true;
}

void BotSpankLevel::TaskTwoCompleted() {
  Hud();
  if (isGreenChipPicked) return;
  if (isBlueCardPicked) AdvanceSubObjective();
  // For card, screwdriver, chip with the robot still closed, the screwdriver earned nothing when
  // picked, so the chip gives two advances: its own and the screwdriver's.
  if (isScrewDriverPicked && isBlueCardPicked) AdvanceSubObjective();
  if (isScrewDriver) AdvanceSubObjective();
  isGreenChipPicked = true;
  // The screwdriver's indicator also waits for the chip, so object and pointer come up at the same
  // step.
  if (screwDriverObj) screwDriverObj->gameObject()->SetActive(true);
}

void BotSpankLevel::TaskThreeCompleted() {
  Hud();
  if (isScrewDriverPicked) return;
  // Counts now if both earlier items are in; otherwise whichever of them comes last adds this
  // advance.
  if (isBlueCardPicked && isGreenChipPicked) AdvanceSubObjective();
  isScrewDriverPicked = true;
  RevealAfterStep();
  Line(SoundState::Level5_TeachhimaLesson_53);
}

void BotSpankLevel::TurnOffRobotStart() {
  if (levelClips) levelClips->Play("TurnOffRobot");
}

void BotSpankLevel::ReplaceGreenChip() {
  if (levelClips) levelClips->Play("GreenChip");
}

// Plays the same "GreenChip" clip as the chip swap.
void BotSpankLevel::PourIthcyPowder() { ReplaceGreenChip(); }

void BotSpankLevel::RobotOff() {
  SetTrigger(robotObj.Get(), "Off");
  Invoke("EvilRobotSound", 1.5);
}

void BotSpankLevel::EvilRobotSound() { Line(SoundState::Level8_ThatMustBeAEvilRobot_81); }

void BotSpankLevel::BotSpankLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                              engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  const std::string& held = objectInHandTemp->name();
  const std::string& sight = objectInSightTemp->name();
  engine::Transform* parent = objectInSightTemp->transform()->parent();
  // The reader is recognised by the parent's name because the object in sight is the card slot
  // beneath it.
  const bool onReader = parent && parent->gameObject()->name() == "BiometricMachine";
  if (held == "BlueCard" && onReader) {
    if (panel) {
      panel->isBiometricActive = true;
      panel->Invoke("Level8Sounds", 2);
    }
    PlayClip(parent->gameObject(), "BlueCard");
    Cue(SoundState::DoorScan);
  } else if (held == "GreenChip" && onReader) {
    objectInHandTemp->SetActive(false);
    FailLevel();
    Cue(SoundState::DoorScan);
  } else if (held == "ScrewdriverPlus" && sight == "Robot") {
    isScrewDriver = true;
    TurnOffRobotStart();
    if (GameplayManager* level = Controller()) {
      if (level->controlDoorCard) level->controlDoorCard->SetActive(false);
      if (level->controlDoorOn) level->controlDoorOn->SetActive(true);
    }
    if (panel) panel->isReveal = true;
    // Opening the robot also settles the card step, so a later TaskOneCompleted returns before it
    // can advance the objective again.
    isBlueCardPicked = true;
    AdvanceSubObjective();
    RevealTarget(nullptr);
    Cue(SoundState::ElectricScrew);
  } else if (held == "GreenChip" && sight == "Robot") {
    // The screwdriver branch sets this flag, so the chip wins with the robot open and fails the
    // level with it closed.
    if (isScrewDriver) {
      Cue(SoundState::RobotChip);
      if (panel) panel->Invoke("Level8Dialogues", 1.5);
      ReplaceGreenChip();
      WinAt(objectInSightTemp);
    } else {
      FailLevel();
    }
  }
}

}  // namespace game
