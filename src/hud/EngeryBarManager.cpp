/*
 * Runs the energy meter of a level on three linked values: the deadline timeDifference, the
 * remaining time and the full period, the last two held in UserPrefs. While the level is played,
 * each frame measures the remaining time from the fixed deadline; while it is held, the deadline
 * is pushed along so that the remaining time stays. A drink starts a new period at once but lets
 * the bar climb under the energyFull flag, and a second fresh period starts when the climb ends.
 * ResetTimer or ReviveTime must have bound a player controller before the countdown can run.
 */
#include "hud/EngeryBarManager.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "enemy/EnemyAI.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "hud/CanvasMain.h"
#include "hud/MenuManager.h"
#include "missions/ILevelScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

// The channels are fractions of 255: this red is 250, 44, 44 and the orange below is 255, 175,
// 124.
const engine::Color kRed{0.98039216f, 0.17254902f, 0.17254902f, 1};
const engine::Color kOrange{1, 0.6862745f, 0.4862745f, 1};
const engine::Color kWhite{1, 1, 1, 1};

void Cue(engine::World& world, SoundState state) { GameManager::Instance(world)->ChangeState(state); }

// Without a canvas there is no unlimited energy, and the meter runs as usual.
bool UnlimitedEnergy() {
  const CanvasMain* canvas = CanvasMain::Instance.Get();
  return canvas && canvas->isEnergy;
}

GameState CurrentState(engine::World& world) { return GameManager::Instance(world)->GetCurrentGameState(); }

std::chrono::duration<double> Seconds(double s) { return std::chrono::duration<double>(s); }

/// The tutorial's level script on the current level object, or null.
engine::Component* TutorialScript(GameplayManager* level) {
  if (!level || !level->currentLevelObject) return nullptr;
  // The script is recognised by this exact spelling of its name. The cast to Component gives the
  // caller access to the script's type and its operations.
  for (ILevelScript* script : level->currentLevelObject->GetComponents<ILevelScript>())
    if (script->LevelScriptName() == "TurorialLevel") return dynamic_cast<engine::Component*>(script);
  return nullptr;
}

// A missing script, or a flag the script does not know, reads as false.
bool TutorialFlag(engine::Component* script, std::string_view name) {
  auto* level = dynamic_cast<ILevelScript*>(script);
  const bool* flag = level ? level->Flag(name) : nullptr;
  return flag && *flag;
}

}  // namespace

void EngeryBarManager::Describe(engine::TypeBuilder<EngeryBarManager>& t) {
  t.Field("energyImg", &EngeryBarManager::energyImg)
      .Field("playerController", &EngeryBarManager::playerController)
      .Field("energyFull", &EngeryBarManager::energyFull)
      .Field("energybarMove", &EngeryBarManager::energybarMove)
      .Operation("ResetTimer", &EngeryBarManager::ResetTimer)
      .Operation("ReviveTime", &EngeryBarManager::ReviveTime)
      .Operation("UpdateTimers", &EngeryBarManager::UpdateTimers)
      .Operation("EnergyUnlimitedSoundSet", &EngeryBarManager::EnergyUnlimitedSoundSet)
      .Operation("UseEnergyDrink", &EngeryBarManager::UseEnergyDrink);
}

void EngeryBarManager::Update() {
  GameplayManager* level = GameplayManager::Live(world());
  // During unlimited energy neither step runs, so the bar and the low-energy state stay as they
  // were last set.
  if (!level || UnlimitedEnergy()) return;
  if (level->isGamePlaying)
    UpdateTimeVariables();
  else
    UpdateTimers();
}

void EngeryBarManager::OnApplicationFocus(bool hasFocus) {
  GameplayManager* level = GameplayManager::Live(world());
  if (!level) return;
  if (!hasFocus) {
    // Losing focus only clears the flag; the next Update then takes the hold branch.
    level->isGamePlaying = false;
    return;
  }
  // Only a level in play resumes: under the fail, complete, store or video screen, or before the
  // start button, the meter stays held as those screens left it.
  MenuManager* router = MenuManager::Instance(world());
  // An unset screen counts as not shown, and so does one whose parent is inactive.
  const auto shown = [](const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); };
  if (!level->isStarted || shown(router->pauseObj) || shown(router->failObj) || shown(router->completedObj) ||
      shown(router->storeObj) || shown(router->cinematicPlayerObj))
    return;
  level->isGamePlaying = true;
}

void EngeryBarManager::ResetTimer() {
  TakePlayerController();
  // Read at the moment of the call: the tutorial changes its own period while it runs.
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel);
  const double period = level ? level->levelTime : 0;
  UserPrefs::totalTime = Seconds(period);
  const engine::LocalDateTime now = world().clock().LocalNow();
  // For a 60-second level the deadline is now plus 60 and the remaining time is 60, so the fill is
  // 1. A level without data gets a period of 0, which ShowFill draws as an empty bar.
  timeDifference = engine::AddSeconds(now, period);
  UserPrefs::energyTimeDifference = Seconds(engine::SecondsBetween(now, timeDifference));
  if (!energyFull) {
    ShowFill();
  } else if (UnlimitedEnergy()) {
    ShowFill();
    EnergyUnlimitedSoundSet();
  }
  // A refill without unlimited energy leaves the bar where it is for the refill to carry up.
}

void EngeryBarManager::UpdateTimers() {
  const engine::LocalDateTime now = world().clock().LocalNow();
  // With 40 seconds left and 10 seconds spent on hold, the deadline ends up 10 seconds later and
  // 40 seconds still remain.
  timeDifference = engine::AddSeconds(now, UserPrefs::energyTimeDifference.count());
  UserPrefs::energyTimeDifference = Seconds(engine::SecondsBetween(now, timeDifference));
  ShowFill();
}

void EngeryBarManager::UpdateTimeVariables() {
  PlayerController* player = playerController.Get();
  if (!player) return;
  const bool calm = ScientistCalm();
  // Against the previous step's moment: the step after the deadline is the first to see it spent.
  if (engine::SecondsBetween(currentTime, timeDifference) <= 0) {
    // currentTime is not advanced here, so the energy stays spent until something moves the
    // deadline.
    player->lowEnergy = true;
  } else {
    player->lowEnergy = false;
    const engine::LocalDateTime now = world().clock().LocalNow();
    currentTime = now;
    UserPrefs::energyTimeDifference = Seconds(engine::SecondsBetween(now, timeDifference));
    if (CurrentState(world()) == GameState::GamePlay) {
      const double period = UserPrefs::totalTime.count();
      // During a refill this is already the share of the new period, so the bar can turn white
      // while it is still climbing.
      const float ratio = period > 0 ? static_cast<float>(UserPrefs::energyTimeDifference.count() / period) : 0.0f;
      if (energyFull)
        EnergyFill();
      else if (energyImg)
        energyImg->SetFillAmount(ratio);
      ColourBar(ratio);
      // The warning sounds from half the period down, and only while the scientist is calm;
      // otherwise it is switched off on each step.
      if (ratio <= 0.5f && calm) Cue(world(), SoundState::EnergyWarning);
      if (!calm) Cue(world(), SoundState::EnergyWarningOff);
    }
  }
  // The refill may have started a fresh period with another controller.
  if (PlayerController* current = playerController.Get(); current && current->lowEnergy)
    Cue(world(), calm ? SoundState::EnergyWarning : SoundState::EnergyWarningOff);
}

// In a 60-second level the bar turns orange at 30 seconds and red at 18. Between 0.5 and 0.6, and
// below 0.01, colour and clip stay as they are, so a falling bar keeps its white until it reaches
// 0.5. The red band starts no clip of its own.
void EngeryBarManager::ColourBar(float ratio) {
  if (!energyImg) return;
  if (ratio >= 0.01f && ratio <= 0.3f) {
    energyImg->color = kRed;
  } else if (ratio > 0.3f && ratio <= 0.5f) {
    energyImg->color = kOrange;
    PlayBarClip(true);
  } else if (ratio > 0.6f && ratio <= 1.0f) {
    energyImg->color = kWhite;
    PlayBarClip(false);
  }
}

void EngeryBarManager::PlayBarClip(bool shaking) {
  engine::ClipPlayer* clips = energybarMove.Get();
  if (!clips) return;
  if (shaking)
    clips->Play(clips->defaultClip);
  else
    clips->Play("energybarStop");
}

void EngeryBarManager::EnergyFill() {
  if (!energyImg) return;
  // The bar gains its frame time in fill, a full bar's worth per second: from 0.3 it needs about
  // 0.6 seconds to reach 0.9.
  if (energyImg->fillAmount() < 0.9f) {
    const float step = static_cast<float>(world().time().deltaTime());
    const float fill = energyImg->fillAmount();
    energyImg->SetFillAmount(1.0f - fill <= step ? 1.0f : fill + step);
    return;
  }
  // Cleared before ResetTimer, which would otherwise leave the bar at about 0.9 instead of drawing
  // it full. The new period also makes up for the time the climb took.
  energyFull = false;
  ResetTimer();
}

void EngeryBarManager::DeductTime(float timeToSubract) {
  // Measuring from a later moment shortens what is left: with 40 seconds remaining, taking 10
  // leaves 30. UpdateTimers then moves the deadline to match and redraws the bar.
  const engine::LocalDateTime later = engine::AddSeconds(world().clock().LocalNow(), timeToSubract);
  UserPrefs::energyTimeDifference = Seconds(engine::SecondsBetween(later, timeDifference));
  UpdateTimers();
}

void EngeryBarManager::ReviveTime() {
  // Bound before the early return, so the new character is known during unlimited energy too.
  TakePlayerController();
  if (UnlimitedEnergy()) return;
  const engine::LocalDateTime now = world().clock().LocalNow();
  UserPrefs::energyTimeDifference = Seconds(engine::SecondsBetween(now, timeDifference));
  ShowFill();
}

// Update takes no steps during unlimited energy, so a low-energy state or warning left over from
// before has to be cleared here.
void EngeryBarManager::EnergyUnlimitedSoundSet() {
  if (energyImg) energyImg->color = kWhite;
  PlayBarClip(false);
  if (PlayerController* player = playerController.Get()) player->lowEnergy = false;
  Cue(world(), SoundState::EnergyWarningOff);
}

void EngeryBarManager::UseEnergyDrink() {
  engine::World& w = world();
  Cue(w, SoundState::ButtonClicked);
  GameplayManager* level = GameplayManager::Live(w);
  const bool inPlay = CurrentState(w) == GameState::GamePlay;
  // Without a bar image the meter counts as full, so no drink is spent.
  const float fill = energyImg ? energyImg->fillAmount() : 1.0f;
  const int level_number = UserPrefs::player.CurrentLevel;

  // The tutorial takes the tap only while a drink is in stock; with none, the code falls through
  // to the store.
  if (engine::Component* tutorial = inPlay ? TutorialScript(level) : nullptr; tutorial && UserPrefs::player.Energy > 0) {
    energyFull = true;
    engine::Log::Debug("energy", "Condition one");
    // The next countdown step finishes this refill at once, without a drink.
    if (fill >= kFullEnough) return;
    engine::Log::Debug("energy", "Condition two");
    Cue(w, SoundState::EnergyConsume);
    // Outside the step that waits for the drink, this is an ordinary refill. During that step the
    // script's own TutorialSpeedFull operation runs instead of ResetTimer.
    if (!TutorialFlag(tutorial, "isEnergyPickUp") || TutorialFlag(tutorial, "isStepSpeedFull")) {
      UserPrefs::UpdateEnergy(1, true, false);
      ResetTimer();
    } else {
      engine::Log::Debug("energy", "Condition three");
      if (const engine::OperationInfo* step = tutorial->type().FindOperation("TutorialSpeedFull")) step->call(*tutorial);
      engine::Log::Debug("energy", "Energy refill");
      UserPrefs::UpdateEnergy(1, true, false);
    }
    return;
  }

  if (UserPrefs::player.Energy > 0 && fill < kFullEnough && inPlay) {
    Cue(w, SoundState::EnergyConsume);
    UserPrefs::UpdateEnergy(1, true, false);
    AdsManager::Instance(w)->EventLogs("Energy Consumed During Gameplay: " + std::to_string(level_number));
    AnalyticsManager::Instance(w)->CustomEvent(
        AnalyticsManager::Consts::Energy_Consumed,
        {{std::string(AnalyticsManager::ParameterSelectItem), " Energy Used In Level: " + std::to_string(level_number)}});
    // Set before ResetTimer, so that the bar keeps its level and climbs instead of jumping to
    // full.
    energyFull = true;
    ResetTimer();
    return;
  }

  // Reached with no drink in stock, with a full bar or outside play. In play the store opens over
  // the level and the meter holds; elsewhere the game changes to its Energy state.
  if (inPlay) {
    MenuManager::Instance(w)->EnergyScreen();
    if (level) level->isGamePlaying = false;
    Cue(w, SoundState::PauseState);
  } else {
    GameManager::Instance(w)->ChangeState(GameState::Energy);
  }
}

// Leaves the reference null when there is no level or character, and the countdown step then does
// nothing.
void EngeryBarManager::TakePlayerController() {
  GameplayManager* level = GameplayManager::Live(world());
  playerController = level && level->playerCharacter
                         ? level->playerCharacter->GetComponentInChildren<PlayerController>(true)
                         : nullptr;
}

// The enemy is looked up on each call, so a replaced character is noticed without any rebinding.
bool EngeryBarManager::ScientistCalm() const {
  GameplayManager* level = GameplayManager::Live(world());
  const EnemyAI* enemy =
      level && level->enemyCharacter ? level->enemyCharacter->GetComponentInChildren<EnemyAI>(true) : nullptr;
  return !enemy || enemy->enemyState == EnemyState::None;
}

void EngeryBarManager::ShowFill() {
  if (!energyImg) return;
  const double period = UserPrefs::totalTime.count();
  // 45 of 60 seconds gives 0.75. The test on the period avoids dividing by zero before a period is
  // set.
  energyImg->SetFillAmount(period > 0 ? static_cast<float>(UserPrefs::energyTimeDifference.count() / period) : 0.0f);
}

}  // namespace game
