/*
 * Runs the level in which the player takes a wire cutter, puts on gloves and cuts the red wire of
 * a machine. The two task calls record the pickups and move the HUD on, and the mission check
 * judges the cut. Three progress flags link these parts: the indicator rules read them to choose
 * what to show, and the slot rules read isWireCut to stop retagging. Guidance extras such as the
 * hint bottle and pointer hand depend on the menu's skip setting.
 */
#include "missions/NoiseMachineLevel.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/services/audio/AudioEmitter.h"

namespace game {

void NoiseMachineLevel::Describe(engine::TypeBuilder<NoiseMachineLevel>& t) {
  DescribeMission(t);
  t.Field("isWireCutterPicked", &NoiseMachineLevel::isWireCutterPicked)
      .Field("isPickedGloves", &NoiseMachineLevel::isPickedGloves)
      .Field("isWireCut", &NoiseMachineLevel::isWireCut)
      .Field("glovesObj", &NoiseMachineLevel::glovesObj)
      .Field("glovesPositions", &NoiseMachineLevel::glovesPositions)
      .Field("hintBottle", &NoiseMachineLevel::hintBottle)
      .Field("effect", &NoiseMachineLevel::effect)
      .Field("WireCuttingEffect", &NoiseMachineLevel::WireCuttingEffect)
      .Field("noiseMachinePath", &NoiseMachineLevel::noiseMachinePath)
      .Field("wireCutterTarget", &NoiseMachineLevel::wireCutterTarget)
      .Field("glovesTarget", &NoiseMachineLevel::glovesTarget)
      .Field("redWireTarget", &NoiseMachineLevel::redWireTarget)
      .Operation("TaskOneCompleted", &NoiseMachineLevel::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &NoiseMachineLevel::TaskTwoCompleted)
      .Operation("EffectOff", &NoiseMachineLevel::EffectOff)
      .Operation("TurnOffColliders", &NoiseMachineLevel::TurnOffColliders);
}

bool NoiseMachineLevel::GuidanceSkipped() const { return MenuManager::Instance(world())->isPowerUpSkip; }

void NoiseMachineLevel::StartLevel() {
  PlaceAtRandomSpot(glovesObj.Get(), glovesPositions.Get());
  if (hintBottle && !GuidanceSkipped()) hintBottle->SetActive(true);
  // The third door of the controller's list stands in the way of the guidance.
  if (GameplayManager* level = Controller())
    if (level->vectorDoors.size() > 2 && level->vectorDoors[2]) level->vectorDoors[2]->SetActive(true);
  // The machine is found by path at start and its emitter kept. If the path is empty or finds
  // nothing, the field stays unset and the win skips the silencing.
  if (!noiseMachinePath.empty())
    if (engine::GameObject* machine = world().Find(noiseMachinePath))
      NoiseMachine = machine->GetComponent<engine::AudioEmitter>();
}

std::vector<MissionLevel::FlagEntry> NoiseMachineLevel::Flags() {
  return {{"isWireCutterPicked", &isWireCutterPicked}, {"isPickedGloves", &isPickedGloves}, {"isWireCut", &isWireCut}};
}

std::vector<MissionLevel::SlotRule> NoiseMachineLevel::Slots() const {
  // Evaluated at each retagging, not when the list is built. Once the wire is cut both slots are
  // frozen, so their "LevelCompleted" tags survive later changes of the held item.
  auto retagged = [this] { return !isWireCut; };
  return {{{"WireCutter"}, retagged}, {{"WireCutter"}, retagged}};
}

std::vector<MissionLevel::IndicatorRule> NoiseMachineLevel::Indicators() {
  // The rules form a chain: at the start only the cutter is open, after it the gloves, and after
  // the gloves the red wire.
  return {{"wireCutterTarget", &wireCutterTarget, [this] { return !isWireCutterPicked; },
           [this] { return isWireCutterPicked; }},
          {"glovesTarget", &glovesTarget, [this] { return isWireCutterPicked && !isPickedGloves; },
           [this] { return isPickedGloves; }},
          {"redWireTarget", &redWireTarget, [this] { return isPickedGloves && !isWireCut; },
           [this] { return isWireCut; }}};
}

void NoiseMachineLevel::TaskOneCompleted() {
  Hud();
  if (!isWireCutterPicked) {
    AdvanceSubObjective();
    // Gloves taken first earned no step in TaskTwoCompleted, so their step is made up here. Either
    // order ends at two: cutter then gloves gives 1 + 1, gloves then cutter gives 0 + 2.
    if (isPickedGloves) AdvanceSubObjective();
    isWireCutterPicked = true;
    Activate(glovesObj);
    if (!GuidanceSkipped()) SetIndicator(glovesTarget, true);
  }
  Line(SoundState::Level3_LetsMessupthisMachine_31);
}

void NoiseMachineLevel::TaskTwoCompleted() {
  Hud();
  if (!isPickedGloves) {
    if (isWireCutterPicked) AdvanceSubObjective();
    isPickedGloves = true;
  }
}

void NoiseMachineLevel::EffectOff() {
  if (GuidanceSkipped()) return;
  // Index 9 needs a list of at least ten entries; a shorter one is skipped.
  if (ControlPanel* panel = Panel())
    if (panel->PointerHand.size() > 9 && panel->PointerHand[9]) panel->PointerHand[9]->SetActive(true);
  if (effect) effect->SetActive(false);
}

void NoiseMachineLevel::TurnOffColliders() {
  if (GuidanceSkipped()) return;
  if (ControlPanel* panel = Panel())
    if (panel->PointerHand.size() > 9 && panel->PointerHand[9]) panel->PointerHand[9]->SetActive(false);
}

void NoiseMachineLevel::NoiseMachineLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                      engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (!GlovesOn() && panel) StartCoroutine(panel->LevelFailDelay());
  if (objectInHandTemp->name() != "WireCutter") return;
  // The object in sight hangs below a parent whose name holds the colour, and that parent hangs
  // below the object with the animator. Without a parent there is no colour to judge.
  engine::Transform* wireParent = objectInSightTemp->transform()->parent();
  if (!wireParent) return;
  const std::string& colour = wireParent->gameObject()->name();
  engine::GameObject* wires = wireParent->parent() ? wireParent->parent()->gameObject() : nullptr;
  if (colour.find("Red") != std::string::npos) {
    SetTrigger(wires, "RedWire_Cut");
    if (panel) panel->Invoke("Level3Dialogue", 1.5);
    Cue(SoundState::WiresCutting);
    if (WireCuttingEffect) WireCuttingEffect->SetActive(true);
    // The worn glove model decides here, not isPickedGloves. This exit comes before isWireCut is
    // set, so the red wire fails and the slots go on being retagged.
    if (!LeftGloveOn()) {
      objectInSightTemp->SetTag("LevelFailed");
      return;
    }
    // Must come before RevealAfterStep: that call hides indicators whose done() is true and retags
    // the slots. Set later, the red wire's indicator would not count as done and the tags below
    // would be overwritten.
    isWireCut = true;
    if (GameplayManager* level = Controller()) level->objectiveComplete = true;
    for (size_t i = 0; i < 2 && i < missionObject.size(); ++i)
      if (missionObject[i]) missionObject[i]->SetTag("LevelCompleted");
    // Tagged separately, since the wire in sight need not be one of the two slots.
    objectInSightTemp->SetTag("LevelCompleted");
    if (panel && panel->PointerHand.size() > 9 && panel->PointerHand[9]) panel->PointerHand[9]->SetActive(false);
    RevealAfterStep();
    if (NoiseMachine) NoiseMachine->SetEnabled(false);
    if (panel) panel->MoveEnemyToObjective();
    if (wires)
      if (auto* animator = wires->GetComponent<engine::Animator>()) animator->applyRootMotion = true;
    objectInHandTemp->SetTag("Untagged");
  } else if (colour.find("Blue") != std::string::npos || colour.find("Green") != std::string::npos) {
    // A wrong colour plays its own cut, is tagged as failed and still sends the enemy over, while
    // the progress flags stay unchanged.
    SetTrigger(wires, colour.find("Blue") != std::string::npos ? "BlueWire_Cut" : "GreenWire_Cut");
    Cue(SoundState::WiresCutting);
    objectInSightTemp->SetTag("LevelFailed");
    if (panel) panel->MoveEnemyToObjective();
  }
}

}  // namespace game
