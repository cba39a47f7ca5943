/*
 * Switches the store between its panels and ties its opening and closing to the level's clock. The
 * tab buttons and Close go through SetPanel, which moves the shown panel into previousPanel and
 * changes the looks of just those two. OnEnable stops time when a level is being played and Close
 * starts it again; outside a level Close hands over to the main menu state instead. Between
 * OnEnable and OnDisable the hint label follows a UserPrefs event.
 */
#include "economy/Store.h"

#include <string>

#include "core/GameManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "gameplay/GameplayManager.h"
#include "hud/MenuManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// OnEnable and Close both ask this, so the pause and its release match as long as the state stays
// GamePlay while the store is up.
bool InLevel(engine::World& world) {
  return GameManager::Instance(world)->GetCurrentGameState() == GameState::GamePlay;
}

}  // namespace

void Store::Describe(engine::TypeBuilder<Store>& t) {
  t.Field("Tools", &Store::Tools)
      .Field("Coins", &Store::Coins)
      .Field("Energy", &Store::Energy)
      .Field("Hint", &Store::Hint)
      .Field("toolsObj", &Store::toolsObj)
      .Field("coinsObj", &Store::coinsObj)
      .Field("energyObj", &Store::energyObj)
      .Field("hintObj", &Store::hintObj)
      .Field("toolsBtn", &Store::toolsBtn)
      .Field("coinsBtn", &Store::coinsBtn)
      .Field("energyBtn", &Store::energyBtn)
      .Field("hintBtn", &Store::hintBtn)
      .Field("hintBottleBtn", &Store::hintBottleBtn)
      .Field("closeBtn", &Store::closeBtn)
      .Field("hintBottleLbl", &Store::hintBottleLbl)
      .Operation("Close", &Store::Close);
}

// None has no tabs and gives null, as it gives no content in ContentOf, so SetPanel can open from
// it and close to it without a special case.
std::vector<engine::Ref<engine::GameObject>>* Store::TabsOf(StorePanel panel) {
  switch (panel) {
    case StorePanel::Tools: return &Tools;
    case StorePanel::Coins: return &Coins;
    case StorePanel::Energy: return &Energy;
    case StorePanel::Hint: return &Hint;
    case StorePanel::None: break;
  }
  return nullptr;
}

engine::GameObject* Store::ContentOf(StorePanel panel) const {
  switch (panel) {
    case StorePanel::Tools: return toolsObj.Get();
    case StorePanel::Coins: return coinsObj.Get();
    case StorePanel::Energy: return energyObj.Get();
    case StorePanel::Hint: return hintObj.Get();
    case StorePanel::None: break;
  }
  return nullptr;
}

void Store::SetPanel(StorePanel setPanel, bool playSound) {
  // Without this, a second tap on the open tab would switch its content off and on and overwrite
  // previousPanel with the same value.
  if (setPanel == currentPanel) return;
  if (playSound) GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
  previousPanel = currentPanel;
  currentPanel = setPanel;
  auto look = [this](StorePanel panel, bool selected) {
    if (auto* tabs = TabsOf(panel)) {
      // The size checks let a panel have one tab object or none. Going from Coins to Hint turns
      // Coins[0] on, Coins[1] and coinsObj off, then Hint[0] off, Hint[1] and hintObj on.
      if (tabs->size() > 0) SetActive((*tabs)[0], !selected);
      if (tabs->size() > 1) SetActive((*tabs)[1], selected);
    }
    if (engine::GameObject* content = ContentOf(panel)) content->SetActive(selected);
  };
  // The panel going first, so its entries stop listening before the new ones start.
  look(previousPanel, false);
  look(currentPanel, true);
}

void Store::Start() {
  auto bind = [this](engine::Ref<engine::Button>& button, StorePanel panel) {
    if (button) button->onClick.Subscribe([this, panel] { SetPanel(panel, true); });
  };
  bind(toolsBtn, StorePanel::Tools);
  bind(coinsBtn, StorePanel::Coins);
  bind(hintBtn, StorePanel::Hint);
  bind(hintBottleBtn, StorePanel::Hint);
  bind(energyBtn, StorePanel::Energy);
  if (closeBtn) closeBtn->onClick.Subscribe(this, &Store::Close);
}

void Store::Close() {
  // Resetting to None means the next opening on the same tab is not taken for a repeat and
  // ignored.
  SetPanel(StorePanel::None, true);
  GameManager* game = GameManager::Instance(world());
  game->ChangeState(SoundState::BackClicked);
  if (!InLevel(world())) {
    game->ChangeState(GameState::MainMenu);
    return;
  }
  gameObject()->SetActive(false);
  if (GameplayManager* level = GameplayManager::Live(world())) level->isGamePlaying = true;
  // Undoes the zero scale from OnEnable, which was set only in a level; the menu branch has
  // returned by now.
  world().time().SetTimeScale(1);
  game->ChangeState(SoundState::ResumeState);
}

void Store::OnEnable() {
  if (InLevel(world())) world().time().SetTimeScale(0);
  UserPrefs::OnHintStateChange.Subscribe(this, &Store::ShowHints);
  // Fills the label at once; the event covers later changes.
  ShowHints();
  MenuManager* router = MenuManager::Instance(world());
  router->TurnAngerMeterActive(false);
  router->TurnEnergyActive(true);
}

// Pairs with the subscription in OnEnable, so opening the store again does not stack up handlers.
void Store::OnDisable() { UserPrefs::OnHintStateChange.Unsubscribe(this, &Store::ShowHints); }

void Store::ShowHints() {
  if (hintBottleLbl) hintBottleLbl->text = std::to_string(UserPrefs::player.Hint);
}

}  // namespace game
