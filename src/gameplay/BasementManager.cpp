/*
 * Teleports the player between two fixed positions while a loading overlay covers the jump. Both
 * public moves show the overlay and start Transition, which waits, moves the player, waits again
 * and hides the overlay. Player and Controls look up what they need on demand and keep the
 * references they find for the next call.
 */
#include "gameplay/BasementManager.h"

#include "core/UserPrefs.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/GameplayTunables.h"
#include "gameplay/MissionRouting.h"
#include "gameplay/PlayerController.h"
#include "hud/UIManager.h"
#include "missions/ILevelScript.h"
#include "platform/GameObject.h"
#include "platform/InWorld.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace game {
namespace {

/// The pointing hand the move up hides.
constexpr size_t kElevatorPointerHand = 5;

}  // namespace

void BasementManager::Describe(engine::TypeBuilder<BasementManager>& t) {
  t.Field("playerCharacter", &BasementManager::playerCharacter).Field("uIManager", &BasementManager::uIManager);
  t.Operation("PlayerPositionChangeHouse", &BasementManager::PlayerPositionChangeHouse)
      .Operation("PlayerPositionBasement", &BasementManager::PlayerPositionBasement);
}

void BasementManager::PlayerPositionChangeHouse() {
  ShowOverlay(true);
  StartCoroutine(Transition(kHousePosition, GameplayTunables::Get().basement.moveUpSeconds, /*hidePointerHand=*/true));
  // Only level 0 goes on to the tutorial check. The flag is read at the button press, before the
  // delayed move has happened.
  if (UserPrefs::player.CurrentLevel != 0) return;
  ILevelScript* tutorial = MissionRouting::LevelScript(world(), "TurorialLevel");
  if (!tutorial) return;
  const bool* lastStep = tutorial->Flag("isLastStep");
  if (lastStep && *lastStep) MissionRouting::StepCall(world(), "TurorialLevel", "TutorialDone");
}

void BasementManager::PlayerPositionBasement() {
  ShowOverlay(true);
  StartCoroutine(Transition(kBasementPosition, GameplayTunables::Get().basement.moveDownSeconds, /*hidePointerHand=*/false));
}

engine::Routine BasementManager::Transition(engine::Vec3 target, double moveAfter, bool hidePointerHand) {
  co_await engine::WaitForSeconds(moveAfter);
  if (PlayerController* player = Player()) player->transform()->SetPosition(target);
  // The size check covers a panel set up with fewer than six hands, where index 5 does not exist.
  if (hidePointerHand)
    if (ControlPanel* controls = Controls(); controls && controls->PointerHand.size() > kElevatorPointerHand)
      if (engine::GameObject* hand = controls->PointerHand[kElevatorPointerHand].Get()) hand->SetActive(false);
  const BasementTuning& tuning = GameplayTunables::Get().basement;
  // Waits only for what is left, so the overlay time does not depend on when the move came: with
  // an overlay of 5 seconds and a move after 2, 3 more follow.
  co_await engine::WaitForSeconds(tuning.overlaySeconds - moveAfter);
  engine::Time& time = world().time();
  time.SetTimeScale(tuning.settleTimeScale);
  ShowOverlay(false);
  time.SetTimeScale(1);
}

// Drops a stored player that is being destroyed and asks the live level for its current character.
// Returns null when there is no level or no usable character, and the move is then skipped.
PlayerController* BasementManager::Player() {
  PlayerController* player = playerCharacter.Get();
  if (player && !player->gameObject()->isBeingDestroyed()) return player;
  playerCharacter = nullptr;
  if (GameplayManager* level = GameplayManager::Live(world()))
    if (engine::GameObject* character = level->playerCharacter.Get())
      if (!character->isBeingDestroyed()) playerCharacter = character->GetComponent<PlayerController>();
  return playerCharacter.Get();
}

// Looks for the UI manager in the stored reference, then in this world's instance, then on the
// level's UI object. The panel is the one the manager refers to or, failing that, one on the
// manager's own object.
ControlPanel* BasementManager::Controls() {
  if (!uIManager) {
    if (UIManager* hud = engine::InWorld(UIManager::Instance, world())) {
      uIManager = hud;
    } else if (GameplayManager* level = GameplayManager::Live(world())) {
      if (engine::GameObject* ui = level->uiManager.Get()) uIManager = ui->GetComponent<UIManager>();
    }
  }
  UIManager* hud = uIManager.Get();
  if (!hud) return nullptr;
  if (ControlPanel* controls = hud->controlPanelObj.Get()) return controls;
  return hud->GetComponent<ControlPanel>();
}

void BasementManager::ShowOverlay(bool show) {
  if (ControlPanel* controls = Controls())
    if (engine::GameObject* overlay = controls->LoadingImg.Get()) overlay->SetActive(show);
}

}  // namespace game
