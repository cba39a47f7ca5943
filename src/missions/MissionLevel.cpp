/*
 * Runs the shared part of a level. Slots are filled from house paths on waking and, if the level
 * asks, from the controller's tagged markers after a delay. RevealTarget then shows the open
 * indicators, restores a thrown item's one, or goes to TurnOffTarget, which can hide the done ones
 * and ends by retagging the slots. The panel's isReveal, isPickUp, isThrow and isSwap flags choose
 * the path. The subclass hooks are asked again at each use, so a step must set its progress flag
 * before it triggers a reveal.
 */
#include "missions/MissionLevel.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/MissionObjects.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/services/audio/AudioEmitter.h"

namespace game {
namespace {

constexpr double kCheckTagDelaySeconds = 2;

/// The HUD's sub-objective step, taken when the HUD offers it (the hint list is the HUD's).
template <class Hud>
void AdvanceHud(Hud* hud) {
  // A HUD type without UpdateHints(bool) drops the call at compile time. This has to stay in a
  // template, because only a condition that depends on its parameter can discard the branch.
  if constexpr (requires { hud->UpdateHints(true); }) {
    if (hud) hud->UpdateHints(true);
  }
}

}  // namespace

void SetIndicator(engine::Ref<engine::TargetIndicator>& indicator, bool shown) {
  if (indicator) indicator->SetEnabled(shown);
}

void MissionLevel::Awake() {
  // The house's targets join the slots in the order the template names them.
  for (size_t i = 0; i < houseTargets.size(); ++i) {
    engine::GameObject* target = world().Find(houseTargets[i]);
    if (!target) {
      engine::Log::Warning("missions", name(), ": no house object \"", houseTargets[i], "\"");
      continue;
    }
    // Slot i belongs to path i. If paths 0 and 2 resolve and 1 does not, the list still grows to
    // three and the last target stays in slot 2, so it goes on matching rule 2 of Slots().
    if (missionObject.size() <= i) missionObject.resize(i + 1);
    missionObject[i] = target;
  }
}

void MissionLevel::Start() {
  StartLevel();
  // Read after StartLevel, so a mode the level sets there still counts. The string is the
  // operation name DescribeMission registers.
  if (collectTargets != CollectTargets::None) Invoke("CheckTag", kCheckTagDelaySeconds);
}

UIManager* MissionLevel::Hud() {
  // A failed lookup is not remembered: the field stays empty and the next call tries again.
  if (!uIManager)
    if (GameplayManager* level = Controller())
      if (level->uiManager) uIManager = level->uiManager->GetComponentInChildren<UIManager>(true);
  return uIManager.Get();
}

GameplayManager* MissionLevel::Controller() const { return GameplayManager::Live(world()); }

ControlPanel* MissionLevel::Panel() const {
  GameplayManager* level = Controller();
  return level && level->uiManager ? level->uiManager->GetComponentInChildren<ControlPanel>(true) : nullptr;
}

void MissionLevel::AdvanceSubObjective() {
  ++subObjectivesAdvanced_;
  AdvanceHud(Hud());
}

void MissionLevel::FailLevel() {
  if (ControlPanel* panel = Panel()) StartCoroutine(panel->LevelFailDelay());
  // A complete objective also stops MissionObjectTag from retagging by the held item.
  if (GameplayManager* level = Controller()) level->objectiveComplete = true;
}

void MissionLevel::WinAt(engine::GameObject* prank, std::string_view tag) {
  if (prank) prank->SetTag(std::string(tag));
  if (ControlPanel* panel = Panel()) panel->MoveEnemyToObjective();
}

void MissionLevel::Cue(SoundState state) { GameManager::Instance(world())->ChangeState(state); }

void MissionLevel::Line(SoundState line) {
  if (engine::AudioEmitter* emitter = SoundManager::Instance(world())->Emitter(SoundEmitter::LevelwiseSound)) {
    emitter->SetEnabled(true);
    emitter->Play();
  }
  Cue(line);
}

void MissionLevel::RevealAfterStep() {
  // With isReveal already true, RevealTarget takes its TurnOffTarget branch: done indicators can
  // hide and slots are retagged, and no new indicator is shown.
  if (ControlPanel* panel = Panel()) panel->isReveal = true;
  RevealTarget(nullptr);
}

void MissionLevel::PlaceAtRandomSpot(engine::Transform* item, engine::Transform* positions) {
  // A parent without children has to leave here, since there is no child index to draw.
  if (!item || !positions || positions->childCount() == 0) return;
  const int index = world().random().Range(0, positions->childCount());
  // The local position is copied as it is, so the item lands on the spot only when its parent and
  // the positions object share the same frame.
  item->SetLocalPosition(positions->GetChild(index)->localPosition());
}

void MissionLevel::Activate(const engine::Ref<engine::Transform>& item, bool active) {
  if (item) item->gameObject()->SetActive(active);
}

void MissionLevel::PlayClip(engine::GameObject* holder, std::string_view clip) {
  if (!holder) return;
  if (auto* player = holder->GetComponent<engine::ClipPlayer>()) player->Play(clip);
}

void MissionLevel::SetTrigger(engine::GameObject* holder, std::string_view trigger) {
  if (!holder) return;
  if (auto* animator = holder->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

bool MissionLevel::GlovesOn() const {
  ControlPanel* panel = Panel();
  return panel && panel->playerController && panel->playerController->IsGlovesOn();
}

bool MissionLevel::LeftGloveOn() const {
  ControlPanel* panel = Panel();
  PlayerController* player = panel ? panel->playerController.Get() : nullptr;
  return player && player->gloveLeft && player->gloveLeft->activeSelf();
}

engine::GameObject* MissionLevel::ObjectInSight() const {
  ControlPanel* panel = Panel();
  return panel ? panel->ObjectInSight() : nullptr;
}

void MissionLevel::CheckTag() {
  GameplayManager* level = Controller();
  if (!level) return;
  // With two slots filled, Append puts the first marker into slot 2. Overwrite starts at 0 and
  // leaves slots past the last marker as they were.
  size_t slot = collectTargets == CollectTargets::Append ? missionObject.size() : 0;
  for (const engine::Ref<MissionObjects>& marker : level->missionObjects) {
    if (!marker || !marker->gameObject()->CompareTag("MissionObject")) continue;
    if (missionObject.size() <= slot) missionObject.resize(slot + 1);
    missionObject[slot++] = marker->gameObject();
  }
}

bool* MissionLevel::Flag(std::string_view name) {
  // The entries are temporary, but they point at the level's own fields, so the caller can read
  // and set the flag through the result.
  for (const FlagEntry& entry : Flags())
    if (entry.name == name) return entry.flag;
  return nullptr;
}

engine::GameObject* MissionLevel::ObjectField(std::string_view name) const {
  // Indicators() is not const because it hands out field addresses; nothing is written through
  // them here. An unknown name and an unset field both give null.
  for (const IndicatorRule& rule : const_cast<MissionLevel*>(this)->Indicators())
    if (rule.name == name) return *rule.field ? (*rule.field)->gameObject() : nullptr;
  return nullptr;
}

std::vector<MissionLevel::WorldNeed> MissionLevel::Needs() {
  std::vector<WorldNeed> needs;
  for (const std::string& path : houseTargets) needs.push_back({WorldNeed::Kind::Object, path});
  for (const ThrowItem& item : ThrowItems()) needs.push_back({WorldNeed::Kind::Object, std::string(item.item)});
  for (const IndicatorRule& rule : Indicators())
    needs.push_back({WorldNeed::Kind::Indicator, "", std::string(rule.name)});
  for (WorldNeed& need : CheckNeeds()) needs.push_back(std::move(need));
  return needs;
}

std::vector<std::string> MissionLevel::StepsDone() {
  std::vector<std::string> done;
  for (const FlagEntry& entry : Flags())
    if (*entry.flag) done.emplace_back(entry.name);
  return done;
}

void MissionLevel::RevealTarget(engine::GameObject* objectInHand) {
  Hud();
  ControlPanel* panel = Panel();
  if (!panel) return;
  // A second call while a reveal is on, or one during a pickup, cleans up instead of showing more.
  if (panel->isReveal || panel->isPickUp) {
    TurnOffTarget(objectInHand);
    return;
  }
  if (!panel->isThrow) {
    for (IndicatorRule& rule : Indicators())
      if (rule.open()) SetIndicator(*rule.field, true);
    panel->isReveal = true;
    return;
  }
  RevealTargetOnThrow(objectInHand);
}

void MissionLevel::RevealTargetOnThrow(engine::GameObject* objectInHand) {
  if (!objectInHand) return;
  ControlPanel* panel = Panel();
  for (ThrowItem& thrown : ThrowItems()) {
    if (objectInHand->name() != thrown.item) continue;
    // An empty field is filled from the thrown object itself and then kept, so later reveals and
    // hides reach the same indicator.
    if (!*thrown.field) *thrown.field = objectInHand->GetComponent<engine::TargetIndicator>();
    SetIndicator(*thrown.field, true);
    if (panel) panel->isReveal = true;
    return;
  }
}

bool MissionLevel::IsLevelName(const std::string& name) const {
  const std::vector<HideName> names = HideNames();
  return std::any_of(names.begin(), names.end(), [&](const HideName& hide) {
    return hide.contains ? name.find(hide.name) != std::string::npos : name == hide.name;
  });
}

void MissionLevel::HideDoneIndicators() {
  for (IndicatorRule& rule : Indicators())
    if (rule.done()) SetIndicator(*rule.field, false);
}

void MissionLevel::TurnOffTarget(engine::GameObject* objectInHand) {
  ControlPanel* panel = Panel();
  // During a swap nothing hides, yet the retagging at the end still runs.
  if (panel && !panel->isSwap) {
    engine::GameObject* sight = panel->ObjectInSight();
    bool hide = false;
    if (sight) {
      // An object in sight that is not on the level's list hides nothing, whatever the variant.
      hide = IsLevelName(sight->name());
    } else if (turnOffVariant == TurnOffVariant::EmptySightHides) {
      hide = true;
    } else if (turnOffVariant == TurnOffVariant::ToolOnly && objectInHand && objectInHand->name() == tool &&
               ToolIndicator()) {
      SetIndicator(*ToolIndicator(), false);
      panel->isReveal = false;
      panel->EnableRevealButtonOnItemPickUp();
    }
    if (hide) {
      HideDoneIndicators();
      // Clearing isReveal lets the next RevealTarget show open indicators again.
      panel->isReveal = false;
      panel->EnableRevealButtonOnItemPickUp();
    }
  }
  MissionObjectTag(objectInHand);
}

void MissionLevel::MissionObjectTag(engine::GameObject* objectInHand) {
  ControlPanel* panel = Panel();
  engine::GameObject* sight = panel ? panel->ObjectInSight() : nullptr;
  engine::GameObject* reference = sight;
  // The name in sight comes first. The held item stands in when sight is empty or a swap is on,
  // and that path ends once the objective is complete.
  if (!sight || (panel && panel->isSwap)) {
    GameplayManager* level = Controller();
    if (!objectInHand || (level && level->objectiveComplete)) return;
    reference = objectInHand;
  }
  const std::string& held = reference->name();
  const std::vector<SlotRule> slots = Slots();
  // Slots pair with rules by index, and extras on either side are ignored. A slot whose retagged()
  // gives false keeps its tag, which lets a finished one hold "LevelCompleted".
  for (size_t i = 0; i < missionObject.size() && i < slots.size(); ++i) {
    engine::GameObject* target = missionObject[i].Get();
    if (!target || !slots[i].retagged()) continue;
    const auto& accepts = slots[i].accepts;
    const bool fits = std::find(accepts.begin(), accepts.end(), held) != accepts.end();
    target->SetTag(fits ? "MissionObject" : "Untagged");
  }
}

}  // namespace game
