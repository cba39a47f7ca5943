/*
 * Runs a level in which ink and then liquid soap go into a bath. The pickup and pour steps set
 * flags and move the sub-objective on, and the indicator rules read the same flags to pick out the
 * target that is due. The mission check compares the names of the held and sighted objects, plays
 * the matching pour, and either fails the level or marks it completed and sends the enemy to the
 * bath.
 */
#include "missions/BlackBathLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/Transform.h"

namespace game {

BlackBathLevel::BlackBathLevel() : nextLine_(SoundState::Level5_LetsGivehimASurprise_5) {
  turnOffVariant = TurnOffVariant::EmptySightKeeps;
}

void BlackBathLevel::Describe(engine::TypeBuilder<BlackBathLevel>& t) {
  DescribeMission(t);
  t.Field("isInkBottlePicked", &BlackBathLevel::isInkBottlePicked)
      .Field("isInkPoured", &BlackBathLevel::isInkPoured)
      .Field("IsSoapPicked", &BlackBathLevel::IsSoapPicked)
      .Field("soapPoured", &BlackBathLevel::soapPoured)
      .Field("inkBottleObj", &BlackBathLevel::inkBottleObj)
      .Field("liquidSoapObj", &BlackBathLevel::liquidSoapObj)
      .Field("inkBottlePositions", &BlackBathLevel::inkBottlePositions)
      .Field("liquidSoapPositions", &BlackBathLevel::liquidSoapPositions)
      .Field("inkBottleTarget", &BlackBathLevel::inkBottleTarget)
      .Field("bathtubTarget", &BlackBathLevel::bathtubTarget)
      .Field("liquidSoapTarget", &BlackBathLevel::liquidSoapTarget)
      .Operation("TaskOneCompleted", &BlackBathLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &BlackBathLevel::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &BlackBathLevel::TaskThreeCompleted)
      .Operation("Level6Dialogue", &BlackBathLevel::Level6Dialogue);
}

void BlackBathLevel::StartLevel() {
  PlaceAtRandomSpot(inkBottleObj.Get(), inkBottlePositions.Get());
  PlaceAtRandomSpot(liquidSoapObj.Get(), liquidSoapPositions.Get());
}

std::vector<MissionLevel::FlagEntry> BlackBathLevel::Flags() {
  return {{"isInkBottlePicked", &isInkBottlePicked},
          {"isInkPoured", &isInkPoured},
          {"IsSoapPicked", &IsSoapPicked},
          {"soapPoured", &soapPoured}};
}

std::vector<MissionLevel::IndicatorRule> BlackBathLevel::Indicators() {
  // In each rule the first test holds while its step is due and the second once it is done. With
  // the bottle picked, no ink poured and no soap taken, the bottle's rule is done, the bath's is
  // due and the soap's is neither.
  return {{"inkBottleTarget", &inkBottleTarget, [this] { return !isInkBottlePicked; },
           [this] { return isInkBottlePicked; }},
          {"bathtubTarget", &bathtubTarget, [this] { return isInkBottlePicked && !soapPoured; },
           [this] { return soapPoured; }},
          {"liquidSoapTarget", &liquidSoapTarget, [this] { return soapPoured && !IsSoapPicked; },
           [this] { return IsSoapPicked; }}};
}

void BlackBathLevel::TaskOneCompleted() {
  Hud();
  // Picking the bottle up again repeats the spoken line but must not advance the objective twice.
  if (!isInkBottlePicked) {
    AdvanceSubObjective();
    isInkBottlePicked = true;
  }
  nextLine_ = SoundState::Level5_LetsGivehimASurprise_5;
  Invoke("Level6Dialogue", 1.2);
}

void BlackBathLevel::TaskTwoCompleted() {
  Hud();
  if (!isInkPoured) {
    AdvanceSubObjective();
    isInkPoured = true;
  }
  nextLine_ = SoundState::Level6_ReadyforaBlackBath_6;
  Invoke("Level6Dialogue", 2.5);
}

void BlackBathLevel::TaskThreeCompleted() {
  Hud();
  if (IsSoapPicked) return;
  if (isInkPoured) AdvanceSubObjective();
  IsSoapPicked = true;
}

void BlackBathLevel::Level6Dialogue() { Line(nextLine_); }

void BlackBathLevel::BlackBathLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  const std::string& held = objectInHandTemp->name();
  if (objectInSightTemp->name() != "Bathtub_WaterPlain") return;
  // The pouring clips belong to the bath body, which is the parent of the plain water object in
  // sight.
  engine::Transform* parent = objectInSightTemp->transform()->parent();
  engine::GameObject* bath = parent ? parent->gameObject() : nullptr;
  if (held == "InkBottle") {
    // The soap branch and the bath's indicator test this flag; isInkPoured is set separately, in
    // TaskTwoCompleted, and guards the objective's advance.
    soapPoured = true;
    PlayClip(bath, "InkPouring");
    Cue(SoundState::LiquidPour);
    Cue(SoundState::BubblesSound);
    TaskTwoCompleted();
    if (panel) panel->Invoke("InkPouredSound", 0.35);
    RevealTarget(nullptr);
  } else if (held == "LiquidSoap") {
    PlayClip(bath, "SoapPouring");
    Cue(SoundState::BubblesSound);
    // Soap before ink fails the level after its clip and sound have been started. The return keeps
    // the completed tag and the enemy's walk from following the failure.
    if (!soapPoured) {
      FailLevel();
      return;
    }
    objectInSightTemp->SetTag("LevelCompleted");
    // The spot in front of the bath becomes the objective he walks to.
    if (engine::Transform* spot = objectInSightTemp->transform()->Find("GameObject"))
      if (panel && panel->playerController) panel->playerController->objectInSight = spot->gameObject();
    if (panel) {
      // Has to come after objectInSight is set above, since that is the objective he walks to.
      panel->MoveEnemyToObjective();
      panel->Invoke("Level6Sound", 2);
    }
  }
}

}  // namespace game
