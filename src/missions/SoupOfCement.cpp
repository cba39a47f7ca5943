/*
 * Runs a mission in which cement is poured into a soup bowl and then stirred with a spoon. Task
 * methods record what has been taken, the mission check records the pour and the stir, and the
 * indicator rules derive the due target from those flags. A full run makes five sub-objective
 * advances: one each for the pack, the bowl and the spoon, plus one for the pour and one for the
 * stir.
 */
#include "missions/SoupOfCement.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/indicators/TargetIndicator.h"

namespace game {

namespace act = mission_actions;

void SoupOfCement::Describe(engine::TypeBuilder<SoupOfCement>& t) {
  DescribeMission(t);
  t.Field("isCementActive", &SoupOfCement::isCementActive)
      .Field("isSoupBowlActive", &SoupOfCement::isSoupBowlActive)
      .Field("isSponActive", &SoupOfCement::isSponActive)
      .Field("isBlueKeyPicked", &SoupOfCement::isBlueKeyPicked)
      .Field("isCementPour", &SoupOfCement::isCementPour)
      .Field("cementPackObj", &SoupOfCement::cementPackObj)
      .Field("soupBowlObj", &SoupOfCement::soupBowlObj)
      .Field("sponObj", &SoupOfCement::sponObj)
      .Field("cementPackPositions", &SoupOfCement::cementPackPositions)
      .Field("soupBowlPositions", &SoupOfCement::soupBowlPositions)
      .Field("sponPositions", &SoupOfCement::sponPositions)
      .Field("spoon", &SoupOfCement::spoon)
      .Field("cementTarget", &SoupOfCement::cementTarget)
      .Field("blueKeyTarget", &SoupOfCement::blueKeyTarget)
      .Field("soupTarget", &SoupOfCement::soupTarget)
      .Field("sponTarget", &SoupOfCement::sponTarget)
      .Operation("TaskOneCompleted", &SoupOfCement::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &SoupOfCement::TaskTwoCompleted)
      .Operation("TaskThreeCompleted", &SoupOfCement::TaskThreeCompleted)
      .Operation("TaskBlueKey", &SoupOfCement::TaskBlueKey);
}

void SoupOfCement::StartLevel() {
  PlaceAtRandomSpot(cementPackObj.Get(), cementPackPositions.Get());
  PlaceAtRandomSpot(soupBowlObj.Get(), soupBowlPositions.Get());
  PlaceAtRandomSpot(sponObj.Get(), sponPositions.Get());
  // A spoon reference that is already set wins; otherwise the placed spoon object is used, so the
  // pour branch of the check has something to activate. With neither set, spoon stays empty.
  if (!spoon && sponObj) spoon = sponObj->gameObject();
}

std::vector<MissionLevel::FlagEntry> SoupOfCement::Flags() {
  return {{"isCementActive", &isCementActive}, {"isSoupBowlActive", &isSoupBowlActive},
          {"isBlueKeyPicked", &isBlueKeyPicked}, {"isCementPour", &isCementPour},
          {"isSponActive", &isSponActive},     {"isSponMixed", &isSponMixed}};
}

// One rule with two names: the same slot takes the cement pack and later the spoon, in contrast to
// two rules with one name each.
std::vector<MissionLevel::SlotRule> SoupOfCement::Slots() const { return {{{"CementPack", "Spon"}}}; }

// Cement and blue key rules both hold at the start. Taking the cement closes both, even if the key
// was never picked, and opens the soup rule; the pour then closes that one and opens the spoon
// rule. isSoupBowlActive plays no part in these conditions.
std::vector<MissionLevel::IndicatorRule> SoupOfCement::Indicators() {
  return {
      {"cementTarget", &cementTarget, [this] { return !isCementActive; }, [this] { return isCementActive; }},
      {"blueKeyTarget", &blueKeyTarget, [this] { return !isCementActive && !isBlueKeyPicked; },
       [this] { return isBlueKeyPicked; }},
      {"soupTarget", &soupTarget, [this] { return isCementActive && !isCementPour; }, [this] { return isCementPour; }},
      {"sponTarget", &sponTarget, [this] { return isCementPour && !isSponActive; }, [this] { return isSponActive; }},
  };
}

std::vector<MissionLevel::HideName> SoupOfCement::HideNames() const {
  return {{"MasterKeyBlue"}, {"CementPack"}, {"Spon"}, {"SoupBowlParent"}};
}

std::vector<MissionLevel::ThrowItem> SoupOfCement::ThrowItems() {
  return {{"CementPack", &cementTarget}, {"Spon", &sponTarget}};
}

void SoupOfCement::TaskOneCompleted() {
  Hud();
  // A repeated call must not advance the sub-objective again, so the flag ends the method early.
  // The bowl and spoon tasks use the same guard.
  if (isCementActive) return;
  AdvanceSubObjective();
  isCementActive = true;
}

void SoupOfCement::TaskTwoCompleted() {
  Hud();
  if (isSoupBowlActive) return;
  AdvanceSubObjective();
  isSoupBowlActive = true;
}

void SoupOfCement::TaskThreeCompleted() {
  Hud();
  if (isSponActive) return;
  AdvanceSubObjective();
  isSponActive = true;
}

// Needs no guard because it advances no sub-objective; setting the flag a second time changes
// nothing.
void SoupOfCement::TaskBlueKey() {
  Hud();
  isBlueKeyPicked = true;
}

void SoupOfCement::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  SoupOfCementLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

void SoupOfCement::SoupOfCementLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                 engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  if (ControlPanel* panel = Panel()) panel->isReveal = true;
  // The bowl is recognised by the parent's name, not by the name of the object in sight, so a hit
  // on a child of SoupBowlParent counts. An object with another parent, or none, ends the check
  // here.
  engine::GameObject* parent = act::Parent(objectInSightTemp);
  if (!parent || parent->name() != "SoupBowlParent") return;
  const std::string held = objectInHandTemp->name();
  if (held == "CementPack") {
    act::PlayClip(parent, "CementPackMix");
    objectInHandTemp->SetActive(false);
    AdvanceSubObjective();
    Cue(SoundState::CementPour);
    // The spoon is activated as part of the pour, which is also when the spoon's indicator rule
    // can first hold.
    act::SetActive(spoon.Get(), true);
    isCementPour = true;
    RevealTarget(nullptr);
  } else if (held == "Spon") {
    act::PlayClip(parent, "SponMix");
    AdvanceSubObjective();
    isSponMixed = true;
    // Stirring is the step that wins the level; the pour above only moves it forward.
    WinAt(objectInSightTemp);
    Cue(SoundState::CementMix);
  }
}

}  // namespace game
