/*
 * Builds a JSON snapshot of the running game on request, reading live objects at that moment; the
 * sound cues are gathered beforehand, through a subscription made once a loaded scene yields a
 * state machine. AddTo is the public entry and calls the section helpers in a fixed order, all
 * writing into one shared report object. The order matters near the end: AddLevel creates the
 * level entry, AddScientist may change its outcome, and AddEndReason then derives the reason from
 * that outcome. Where an object is absent, its section is generally still written as null or
 * empty.
 */
#include "app/GameReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/Note.h"
#include "economy/DailyRewardPanel.h"
#include "economy/SpinWheel.h"
#include "economy/Store.h"
#include "enemy/EnemyAI.h"
#include "gameplay/AnimationObject.h"
#include "gameplay/AnimationState.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/InteractableObjects.h"
#include "gameplay/InventoryController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ControlPanel.h"
#include "hud/CanvasMain.h"
#include "hud/MenuManager.h"
#include "hud/UIManager.h"
#include "menus/LevelSelection.h"
#include "menus/Settings.h"
#include "missions/MissionLevel.h"
#include "missions/TurorialLevel.h"
#include "platform/ui/Text.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "core/UserPrefs.h"
#include "core/SoundStateFwd.h"
#include "platform/Enum.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/RecordJson.h"
#include "platform/ui/ScrollRect.h"
#include "services/AdsManager.h"
#include "platform/services/analytics/JsonLinesAnalytics.h"
#include "platform/services/video/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

// The handler captures this, so the object must stay at one address while subscribed, and the
// destructor has to give the handle back. A manager is looked for only when a scene loads, so one
// that already exists is not found until the next load.
GameReport::GameReport(engine::World& world) : world_(world) {
  sceneLoaded_ = world_.scenes().sceneLoaded.Subscribe([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

GameReport::~GameReport() {
  world_.scenes().sceneLoaded.Unsubscribe(sceneLoaded_);
  // The world may outlive the report, and its end still asks for sound cues.
  if (game::GameManager* manager = gameManager_.Get()) manager->OnSoundStateChange.Unsubscribe(soundState_);
}

void GameReport::OnSceneLoaded(engine::Scene&) {
  // Later loads must not subscribe again while the manager is held, or each cue would be counted
  // twice.
  if (gameManager_) return;
  game::GameManager* found = world_.FindObjectOfType<game::GameManager>();
  if (!found) return;
  gameManager_ = found;
  soundState_ = found->OnSoundStateChange.Subscribe([this] { OnSoundState(); });
}

// The event carries no argument, so the cue's name is taken from the manager's current sound state
// at the moment of the call.
void GameReport::OnSoundState() {
  game::GameManager* manager = gameManager_.Get();
  if (!manager) return;
  const std::string_view name = game::SoundStateName(manager->GetCurrentSoundState());
  // While the ring fills, the count itself is the next free slot and lastCue_ stays 0. Once it is
  // full, lastCue_ marks the oldest entry. With ten slots, the 11th cue overwrites slot 0 and
  // moves lastCue_ to 1, and the 12th overwrites slot 1 and moves it to 2.
  if (cueCount_ < kLastCues) {
    lastCues_[cueCount_] = name;
  } else {
    lastCues_[lastCue_] = name;  // over the oldest, which the next one follows
    lastCue_ = (lastCue_ + 1) % kLastCues;
  }
  // The count keeps growing past the ring's size, because the report gives the total number of
  // cues as well as the last names.
  ++cueCount_;
}

std::optional<game::GameState> GameReport::gameState() const {
  if (game::GameManager* manager = gameManager_.Get()) return manager->GetCurrentGameState();
  return std::nullopt;
}

namespace {

// Turns the parameter list into an object keyed by name, so a repeated name keeps its last value
// and the sending order is not preserved.
nlohmann::json AnalyticsParameters(const std::vector<engine::AnalyticsParameter>& parameters) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& p : parameters) {
    if (const auto* text = std::get_if<std::string>(&p.value))
      out[p.name] = *text;
    else
      out[p.name] = std::get<int64_t>(p.value);
  }
  return out;
}

bool IsDoor(game::AnimationObject kind) {
  return kind == game::AnimationObject::SingleDoor || kind == game::AnimationObject::DoubleDoor;
}

/// A door's next clip is what it does when used: one that closes means the door stands open.
bool IsOpen(const game::InteractableObjects& door) {
  // The test rests on the enumerator's spelling and is case-sensitive: renaming an animation state
  // so that it gains or loses "Close" changes which doors are reported open.
  return engine::EnumName(door.currentAnimationState).find("Close") != std::string_view::npos;
}

}  // namespace

// A null hud is allowed: the hint and sub-objective become null, while the energy values are still
// written because they come from static game state rather than from the HUD.
void GameReport::AddHud(nlohmann::json& level, const game::UIManager* hud) {
  level["hint_text"] = hud && hud->hintLbl ? nlohmann::json(hud->hintLbl->text) : nlohmann::json(nullptr);
  level["sub_objective"] = hud ? nlohmann::json(hud->currentMiniLevel) : nlohmann::json(nullptr);
  level["energy_seconds"] = game::UserPrefs::energyTimeDifference.count();
  const game::CanvasMain* counters = game::CanvasMain::Instance.Get();
  level["unlimited_energy"] = counters && counters->isEnergy;
}

void GameReport::AddLevel(nlohmann::json& report) const {
  game::GameplayManager* level = game::GameplayManager::Live(world_);
  // Without a live level the entry is null rather than an object, which is what AddScientist and
  // AddEndReason test before they touch it.
  if (!level) {
    report["level"] = nullptr;
    report["player"] = nullptr;
    report["messages"] = nlohmann::json::array();
    report["doors_open"] = nlohmann::json::array();
    return;
  }
  nlohmann::json info = {{"number", game::UserPrefs::player.CurrentLevel},
                         {"started", level->isStarted},
                         {"playing", level->isGamePlaying}};
  // Later tests override earlier ones, so an outcome held by the HUD wins over the started flag. A
  // started level with no outcome stays "running"; an outcome holding false gives "failed".
  // AddScientist may still turn "running" into "failed".
  std::string outcome = "running";
  game::UIManager* hud = level->uiManager ? level->uiManager->GetComponentInChildren<game::UIManager>(true) : nullptr;
  if (!level->isStarted) outcome = "not started";
  if (hud && hud->levelOutcome()) outcome = *hud->levelOutcome() ? "completed" : "failed";
  info["outcome"] = outcome;
  AddHud(info, hud);
  // Must come before info is copied into the report, since both helpers add their keys to this
  // local object.
  AddMission(info);
  report["level"] = info;

  nlohmann::json messages = nlohmann::json::array();
  if (hud)
    for (const std::string& m : hud->lastMessages()) messages.push_back(m);
  report["messages"] = messages;

  nlohmann::json doors = nlohmann::json::array();
  // Interactable objects of other kinds are passed over first, as the "Close" test is meant for
  // door clips only. Doors are listed by object name, so two doors sharing a name appear as two
  // equal entries.
  for (game::InteractableObjects* o : world_.FindObjectsOfType<game::InteractableObjects>())
    if (IsDoor(o->animationObject) && IsOpen(*o)) doors.push_back(o->gameObject()->name());
  report["doors_open"] = doors;

  engine::GameObject* playerObject = level->playerCharacter.Get();
  // The level's own entry, messages and doors are already written by now, so a missing player
  // costs only the player section.
  if (!playerObject) {
    report["player"] = nullptr;
    return;
  }
  const engine::Vec3 p = playerObject->transform()->position();
  nlohmann::json player = {{"position", {p.x, p.y, p.z}}};
  auto* controller = playerObject->GetComponent<game::PlayerController>();
  // The controller and the inventory are looked up separately and either may be missing: sight and
  // held item then become null, crouching false and the inventory an empty array.
  player["object_in_sight"] =
      controller && controller->objectInSight ? nlohmann::json(controller->objectInSight->name()) : nlohmann::json(nullptr);
  player["crouching"] = controller && controller->isCrouching;
  game::InventoryController* inventory =
      level->uiManager ? level->uiManager->GetComponentInChildren<game::InventoryController>(true) : nullptr;
  player["held_item"] = inventory && inventory->objectInHand ? nlohmann::json(inventory->objectInHand->name())
                                                             : nlohmann::json(nullptr);
  player["inventory"] = inventory ? nlohmann::json(inventory->assignedItem) : nlohmann::json::array();
  report["player"] = player;
}

void GameReport::AddMenus(nlohmann::json& report) const {
  nlohmann::json menus = nlohmann::json::object();
  const auto* prefs = world_.GetService<engine::PreferenceStore>();
  // A missing preference store or an unset key counts as not accepted; only a stored value of
  // exactly 1 gives true.
  menus["terms_accepted"] = prefs && prefs->GetInt(game::AdsManager::kConsentKey, 0) == 1;
  nlohmann::json dialogues = nlohmann::json::array();
  game::MenuManager* router = game::MenuManager::Registered(world_);
  // Searches the whole world for notes but leaves out the router's own noteObj, and skips notes
  // without a title. With no registered router there is nothing to leave out. AddRewards fills a
  // separate list from the router's direct children.
  for (const game::Note* note : world_.FindObjectsOfType<game::Note>())
    if ((!router || note->gameObject() != router->noteObj.Get()) && note->title) dialogues.push_back(note->title->text);
  menus["dialogues"] = dialogues;
  const game::Settings* settings = world_.FindObjectOfType<game::Settings>();
  menus["settings_panel"] = settings ? nlohmann::json(engine::EnumName(settings->GetSettingPanel())) : nlohmann::json();
  const game::LevelSelection* levels = world_.FindObjectOfType<game::LevelSelection>();
  // Null tells a missing list apart from one scrolled to position 0.
  menus["level_list"] = levels && levels->levelsScrollRect
                            ? nlohmann::json(levels->levelsScrollRect->horizontalNormalizedPosition())
                            : nlohmann::json();
  report["menus"] = menus;
}

void GameReport::AddScreens(nlohmann::json& report) const {
  game::MenuManager* router = game::MenuManager::Registered(world_);
  // Falls back to a search of the world when no router is registered, so the screens can still be
  // reported.
  if (!router) router = world_.FindObjectOfType<game::MenuManager>();
  nlohmann::json screens = nlohmann::json::array();
  if (!router) {
    report["screens"] = screens;
    report["screens_shown"] = screens;
    report["panel"] = nullptr;
    report["video"] = nullptr;
    return;
  }
  // Looks at direct children only and at each one's own active flag, so a child switched on under
  // an inactive router is still listed.
  for (const auto& child : router->gameObject()->children())
    if (child->activeSelf()) screens.push_back(child->name());
  report["screens"] = screens;
  report["screens_shown"] = router->screensShown();

  engine::GameObject* panel = router->lastPanel();
  if (!panel) {
    report["panel"] = nullptr;
  } else {
    nlohmann::json buttons = nlohmann::json::array();
    // Hidden buttons are listed too, with their state in "shown", so a script can tell a hidden
    // button from one the panel does not have.
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
      // The label a player reads: the first text not hidden on its own.
      const engine::Text* label = nullptr;
      for (const engine::Text* text : button->gameObject()->GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject()->activeSelf()) {
          label = text;
          break;
        }
      buttons.push_back({{"name", button->gameObject()->name()},
                         {"label", label ? nlohmann::json(label->text) : nlohmann::json(nullptr)},
                         {"shown", button->gameObject()->activeInHierarchy()},
                         {"interactable", button->IsInteractable()}});
    }
    report["panel"] = {{"name", panel->name()}, {"active", panel->activeInHierarchy()}, {"buttons", buttons}};
  }
  // The file list is the router's history and "playing" is the player's state now, so a video that
  // has ended gives played true and playing false.
  const engine::VideoPlayer* player = router->videoPlayer.Get();
  report["video"] = {{"played", !router->videosPlayed().empty()},
                     {"files", router->videosPlayed()},
                     {"playing", player && player->isActiveAndEnabled() && player->isPlaying()}};
}

void GameReport::AddMission(nlohmann::json& info) const {
  game::GameplayManager* level = game::GameplayManager::Live(world_);
  game::MissionLevel* script =
      level && level->currentLevelObject ? level->currentLevelObject->GetComponent<game::MissionLevel>() : nullptr;
  game::TurorialLevel* tutorial =
      level && level->currentLevelObject ? level->currentLevelObject->GetComponent<game::TurorialLevel>() : nullptr;
  // The mission script takes precedence and the tutorial is asked only when there is none; a level
  // object with neither gives an empty array.
  info["steps_done"] = script     ? nlohmann::json(script->StepsDone())
                       : tutorial ? nlohmann::json(tutorial->StepsDone())
                                  : nlohmann::json::array();
  nlohmann::json objects = nlohmann::json::array();
  // Empty slots are skipped, so positions in this array need not match slot numbers: three slots
  // with the middle one empty give two entries. A tutorial level leaves the array empty.
  if (script)
    for (const auto& target : script->missionObject)
      if (target) objects.push_back({{"name", target->name()}, {"tag", target->tag()}});
  info["mission_objects"] = objects;
  const engine::Transform* objective = level ? level->objectiveTransform.Get() : nullptr;
  info["objective"] = objective ? nlohmann::json({{"name", objective->gameObject()->name()},
                                                  {"tag", objective->gameObject()->tag()}})
                                : nlohmann::json(nullptr);
  // Why the level ended: a lost level is a wrong step when the failure delay ended it, a failed
  // prank when he reached an objective tagged "LevelFailed", else a catch.
  game::UIManager* hud = level && level->uiManager ? level->uiManager->GetComponentInChildren<game::UIManager>(true) : nullptr;
  game::ControlPanel* panel =
      level && level->uiManager ? level->uiManager->GetComponentInChildren<game::ControlPanel>(true) : nullptr;
  nlohmann::json reason = nullptr;
  if (hud && hud->levelOutcome()) {
    // The order decides when several causes hold: a failure by step is tested before the
    // objective's tag, so a level with both reports "wrong_step".
    if (*hud->levelOutcome())
      reason = "completed";
    else if (panel && panel->isLevelFailedByStep)
      reason = "wrong_step";
    else if (objective && objective->gameObject()->CompareTag("LevelFailed"))
      reason = "prank_failed";
    else
      reason = "caught";
  }
  info["end_reason"] = reason;
}

void GameReport::AddTo(nlohmann::json& report) const {
  if (game::GameManager* manager = gameManager_.Get()) {
    report["game_state"] = engine::EnumName(manager->GetCurrentGameState());
    report["previous_game_state"] = engine::EnumName(manager->GetPreviousGameState());
  } else {
    report["game_state"] = nullptr;
    report["previous_game_state"] = nullptr;
  }
  // Starts at the oldest entry, so names come out in the order they were played. After 12 cues
  // lastCue_ is 2, and slots 2 to 9, then 0 and 1, give cues 3 to 12. After 4 cues lastCue_ is 0
  // and only slots 0 to 3 are read.
  std::vector<std::string> last;
  for (size_t i = 0; i < std::min<uint64_t>(cueCount_, kLastCues); ++i)
    last.emplace_back(lastCues_[(lastCue_ + i) % kLastCues]);
  report["sound_cues"] = {{"count", cueCount_}, {"last", last}};

  // The profile is static and tied to one world at a time, so it is reported only when that world
  // is the one this report watches.
  if (game::UserPrefs::world() == &world_) {
    // With exceptions turned off, a failed parse returns a discarded value instead of throwing;
    // the check below replaces it with an empty object so that keys can be added.
    nlohmann::json profile = nlohmann::json::parse(engine::ToRecordJson(game::UserPrefs::player), nullptr, false);
    if (!profile.is_object()) profile = nlohmann::json::object();
    profile["tools"] = nlohmann::json::parse(engine::ToRecordJson(game::UserPrefs::tools), nullptr, false);
    profile["stored"] = game::UserPrefs::storedPlayerFound;
    report["profile"] = profile;
  } else {
    report["profile"] = nullptr;
  }

  nlohmann::json analytics = nlohmann::json::array();
  // Only the JSON-lines service keeps a list to read back. With another analytics service, or
  // none, the cast gives null and both analytics arrays are empty.
  if (auto* log = dynamic_cast<engine::JsonLinesAnalytics*>(world_.GetService<engine::AnalyticsService>())) {
    for (const auto& record : log->Sent())
      analytics.push_back({{"channel", record.channel}, {"name", record.name},
                           {"params", AnalyticsParameters(record.parameters)}});
  }
  report["analytics"] = analytics;
  // The names alone, for scripts: "expect analytics_names contains Daily_Reward".
  nlohmann::json names = nlohmann::json::array();
  for (const auto& event : analytics) names.push_back(event["name"]);
  report["analytics_names"] = names;
  // AddLevel must precede AddScientist and AddEndReason, which edit the level entry it creates,
  // and AddEndReason must stay after AddScientist, which can change the outcome it reads.
  AddLevel(report);
  AddScreens(report);
  AddMenus(report);
  AddRewards(report);
  AddScientist(report);
  AddEndReason(report);
}

// Each reward screen is reached through the router's object for it, so a missing router, object or
// component gives null for that screen. One that exists but is hidden is still reported, with
// "shown" false.
void GameReport::AddRewards(nlohmann::json& report) const {
  game::MenuManager* router = game::MenuManager::Registered(world_);
  if (!router) router = world_.FindObjectOfType<game::MenuManager>();
  nlohmann::json rewards = nlohmann::json::object();
  const game::Store* store = router && router->storeObj ? router->storeObj->GetComponent<game::Store>() : nullptr;
  rewards["store"] = store ? nlohmann::json{{"shown", store->gameObject()->activeInHierarchy()},
                                            {"panel", engine::EnumName(store->currentPanel)}}
                           : nlohmann::json(nullptr);
  const game::DailyRewardPanel* daily =
      router && router->dailyRewardObj ? router->dailyRewardObj->GetComponent<game::DailyRewardPanel>() : nullptr;
  rewards["daily_reward"] =
      daily ? nlohmann::json{{"shown", daily->gameObject()->activeInHierarchy()},
                             {"day", daily->currentDay},
                             {"schedule", game::UserPrefs::activeDailyRewardFromList},
                             {"claimable", daily->claimBtn && daily->claimBtn->interactable},
                             {"day_text", daily->dayText ? nlohmann::json(daily->dayText->text) : nlohmann::json(nullptr)}}
            : nlohmann::json(nullptr);
  const game::SpinWheel* wheel =
      router && router->spinWheelObj ? router->spinWheelObj->GetComponent<game::SpinWheel>() : nullptr;
  // The prize text is given only while the reward image is switched on, so text left in the label
  // with the image off is not reported as a prize.
  rewards["spin_wheel"] =
      wheel ? nlohmann::json{{"shown", wheel->gameObject()->activeInHierarchy()},
                             {"turning", wheel->_isStarted},
                             {"sector", wheel->chosenSector()},
                             {"angle", wheel->WheelAngle()},
                             {"prize", wheel->rewardedLbl3 && wheel->rewardedImg && wheel->rewardedImg->gameObject()->activeSelf()
                                           ? nlohmann::json(wheel->rewardedLbl3->text)
                                           : nlohmann::json(nullptr)}}
            : nlohmann::json(nullptr);
  report["rewards"] = rewards;

  nlohmann::json dialogues = nlohmann::json::array();
  // Only active direct children of the router count. A note without a title or message still gets
  // an entry, with an empty string in that place.
  if (router)
    for (const auto& child : router->gameObject()->children()) {
      const game::Note* note = child->activeSelf() ? child->GetComponent<game::Note>() : nullptr;
      if (!note) continue;
      dialogues.push_back({{"title", note->title ? note->title->text : std::string()},
                           {"message", note->message ? note->message->text : std::string()}});
    }
  report["dialogues"] = dialogues;
  // Takes the last entry in child order, or null when no dialogue is open.
  report["dialogue"] = dialogues.empty() ? nlohmann::json(nullptr) : dialogues.back();
}

// Works from the outcome in the report rather than from the HUD, so it also covers a catch that
// AddScientist has just marked as failed. It replaces the end_reason that AddMission wrote from
// the HUD's outcome alone.
void GameReport::AddEndReason(nlohmann::json& report) const {
  nlohmann::json& info = report["level"];
  if (!info.is_object()) return;
  game::GameplayManager* level = game::GameplayManager::Live(world_);
  const engine::Transform* objective = level ? level->objectiveTransform.Get() : nullptr;
  // Why the level ended: a lost level is a wrong step when the failure delay ended it, a failed
  // prank when he reached an objective tagged "LevelFailed", else a catch.
  game::ControlPanel* panel =
      level && level->uiManager ? level->uiManager->GetComponentInChildren<game::ControlPanel>(true) : nullptr;
  const std::string outcome = info.value("outcome", std::string());
  nlohmann::json reason = nullptr;
  // For "running" and "not started" the reason stays null. A level failed by a catch, with no
  // failed step and no objective tagged "LevelFailed", reaches the last branch and gives "caught".
  if (outcome == "completed" || outcome == "failed") {
    if (outcome == "completed")
      reason = "completed";
    else if (panel && panel->isLevelFailedByStep)
      reason = "wrong_step";
    else if (objective && objective->gameObject()->CompareTag("LevelFailed"))
      reason = "prank_failed";
    else
      reason = "caught";
  }
  info["end_reason"] = reason;
}

void GameReport::AddScientist(nlohmann::json& report) const {
  game::GameplayManager* level = game::GameplayManager::Live(world_);
  engine::GameObject* object = level ? level->enemyCharacter.Get() : nullptr;
  const game::EnemyAI* enemy = object ? object->GetComponent<game::EnemyAI>() : nullptr;
  // With no enemy the level entry is left as it was: its outcome is not changed and fail_screen is
  // not added.
  if (!enemy) {
    report["scientist"] = nullptr;
    return;
  }
  const engine::Vec3 p = object->transform()->position();
  const engine::Transform* roam = enemy->currentRoamPoint.Get();
  report["scientist"] = {{"state", engine::EnumName(enemy->enemyState)},
                         {"position", {p.x, p.y, p.z}},
                         {"roam_point", roam ? nlohmann::json(roam->gameObject()->name()) : nlohmann::json(nullptr)},
                         {"chases", enemy->chaseCount()},
                         {"catches", enemy->catchCount()},
                         {"asleep", enemy->isSleep}};
  // How far he is from the player, so a script can wait in hiding until he has gone.
  const engine::GameObject* playerObject = level->playerCharacter.Get();
  if (playerObject) {
    const engine::Vec3 d = playerObject->transform()->position() - p;
    // Straight-line distance with height included: an offset of (3, 0, 4) gives 5. The key is
    // absent when there is no player object.
    report["scientist"]["player_distance"] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  nlohmann::json& info = report["level"];
  if (!info.is_object()) return;
  // An attacking enemy counts as a lost level even before the HUD holds an outcome. Only "running"
  // is changed, so a level already completed or not yet started keeps its outcome.
  if (enemy->enemyState == game::EnemyState::Attacking && info.value("outcome", "") == "running") info["outcome"] = "failed";
  const game::MenuManager* router = game::MenuManager::Registered(world_);
  info["fail_screen"] = router && router->failObj && router->failObj->activeInHierarchy();
}

}  // namespace app
