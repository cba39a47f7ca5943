/*
 * Switches the coin button between its menu and play looks as the game state changes. Awake
 * settles which instance survives and starts with the menu look; while enabled, the handler
 * listens to the game manager and passes each change to ShowLook. The manager reference taken in
 * OnEnable is reused to unsubscribe.
 */
#include "hud/GoldCoinsHandler.h"

#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

void GoldCoinsHandler::Describe(engine::TypeBuilder<GoldCoinsHandler>& t) {
  t.Field("coinsObjectMenu", &GoldCoinsHandler::coinsObjectMenu)
      .Field("coinsObjectGameplay", &GoldCoinsHandler::coinsObjectGameplay)
      .Operation("EnableGameplayCoins", &GoldCoinsHandler::EnableGameplayCoins)
      .Operation("EnableMenuCoins", &GoldCoinsHandler::EnableMenuCoins);
}

GoldCoinsHandler::~GoldCoinsHandler() {
  // Covers destruction without a prior OnDisable, so the manager keeps no handler of a dead
  // object.
  if (GameManager* manager = gameManager_.Get()) manager->OnGameStateChange.UnsubscribeAll(this);
}

void GoldCoinsHandler::Awake() {
  // On the main canvas, which already survives scene loads: only a root object is moved.
  if (!transform()->parent()) {
    if (!SingletonCreation()) return;
  } else if (GoldCoinsHandler* current = Registered(world()); current && current != this) {
    // A second copy removes its whole object and leaves the registered instance in place.
    world().Destroy(gameObject());
    return;
  } else {
    _instance = this;
  }
  EnableMenuCoins();
}

void GoldCoinsHandler::OnEnable() {
  gameManager_ = GameManager::Instance(world());
  gameManager_->OnGameStateChange.Subscribe(this, &GoldCoinsHandler::OnGameStateChangeHandler);
}

void GoldCoinsHandler::OnDisable() {
  if (GameManager* manager = gameManager_.Get())
    manager->OnGameStateChange.Unsubscribe(this, &GoldCoinsHandler::OnGameStateChangeHandler);
}

void GoldCoinsHandler::OnGameStateChangeHandler() {
  GameManager* manager = gameManager_.Get();
  // A manager that is gone counts as not playing and gives the menu look.
  ShowLook(manager && manager->GetCurrentGameState() == GameState::GamePlay);
}

void GoldCoinsHandler::EnableGameplayCoins() { ShowLook(true); }

void GoldCoinsHandler::EnableMenuCoins() { ShowLook(false); }

void GoldCoinsHandler::ShowLook(bool gameplay) {
  engine::GameObject* shown = gameplay ? coinsObjectGameplay.Get() : coinsObjectMenu.Get();
  engine::GameObject* hidden = gameplay ? coinsObjectMenu.Get() : coinsObjectGameplay.Get();
  if (shown) shown->SetActive(true);
  if (hidden) hidden->SetActive(false);
  auto* button = gameObject()->GetComponent<engine::Button>();
  // The button sits on this object but its pictures sit on the looks, so its target must follow
  // the visible one.
  if (button && shown) button->targetGraphic = shown->GetComponent<engine::Image>();
}

}  // namespace game
