/*
 * Keeps the energy countdown as an end time and shows the share left on the bar. ResetTimer starts
 * a new period from the current level's length; ReviveTime starts nothing and recomputes the time
 * left from the stored end. Both the end time and the total in UserPrefs must therefore be set
 * before ReviveTime can show a useful fill.
 */
#include "hud/EngeryBarManager.h"

#include <chrono>

#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/PlayerController.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Image.h"

namespace game {

void EngeryBarManager::Describe(engine::TypeBuilder<EngeryBarManager>& t) {
  t.Field("energyImg", &EngeryBarManager::energyImg)
      .Field("playerController", &EngeryBarManager::playerController)
      .Field("energyFull", &EngeryBarManager::energyFull)
      .Field("energybarMove", &EngeryBarManager::energybarMove)
      .Operation("ResetTimer", &EngeryBarManager::ResetTimer)
      .Operation("ReviveTime", &EngeryBarManager::ReviveTime);
}

void EngeryBarManager::ResetTimer() {
  TakePlayerController();
  // Read at the moment of the call: the tutorial changes its own period while it runs.
  const LevelBO* level = LevelManager::Instance(world())->GetLevel(UserPrefs::player.CurrentLevel);
  // An unknown level gives a period of 0: the end time is now and the bar is drawn empty.
  const double period = level ? level->levelTime : 0;
  UserPrefs::totalTime = std::chrono::duration<double>(period);
  const engine::LocalDateTime now = world().clock().LocalNow();
  timeDifference = engine::AddSeconds(now, period);
  UserPrefs::energyTimeDifference = std::chrono::duration<double>(engine::SecondsBetween(now, timeDifference));
  // A refill carries the bar up itself.
  if (!energyFull) ShowFill();
}

void EngeryBarManager::ReviveTime() {
  TakePlayerController();
  const engine::LocalDateTime now = world().clock().LocalNow();
  UserPrefs::energyTimeDifference = std::chrono::duration<double>(engine::SecondsBetween(now, timeDifference));
  ShowFill();
}

void EngeryBarManager::TakePlayerController() {
  GameplayManager* level = GameplayManager::Live(world());
  // Overwrites the reference on every call; without a level or player it becomes null.
  playerController = level && level->playerCharacter
                         ? level->playerCharacter->GetComponentInChildren<PlayerController>(true)
                         : nullptr;
}

void EngeryBarManager::ShowFill() {
  if (!energyImg) return;
  const double period = UserPrefs::totalTime.count();
  // With a period of 300 s and 75 s left, the fill is 0.25. The test avoids dividing by zero.
  energyImg->SetFillAmount(period > 0 ? static_cast<float>(UserPrefs::energyTimeDifference.count() / period) : 0.0f);
}

}  // namespace game
