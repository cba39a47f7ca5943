#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The store screen: four tabbed panels (tools, coins, energy, hints). Outside a level the game
/// state opens and closes it; inside one it pauses the level while it is up and its close
/// button resumes play.
class Store : public engine::Component {
 public:
#define GAME_STORE_PANEL_VALUES(X) X(None, 0) X(Tools, 1) X(Coins, 2) X(Energy, 3) X(Hint, 4)
  ENGINE_NESTED_ENUM(StorePanel, int, GAME_STORE_PANEL_VALUES)

  static void Describe(engine::TypeBuilder<Store>& t);

  /// Shows `setPanel` (its tab selected, its content on) and puts the one shown before back.
  void SetPanel(StorePanel setPanel, bool playSound);
  /// The close button.
  void Close();

  StorePanel currentPanel = StorePanel::None;
  StorePanel previousPanel = StorePanel::None;
  /// Per panel: element 0 the tab in its normal look, element 1 in its selected look.
  std::vector<engine::Ref<engine::GameObject>> Tools, Coins, Energy, Hint;
  engine::Ref<engine::GameObject> toolsObj, coinsObj, energyObj, hintObj;
  engine::Ref<engine::Button> toolsBtn, coinsBtn, energyBtn, hintBtn, hintBottleBtn, closeBtn;
  engine::Ref<engine::Text> hintBottleLbl;

 protected:
  /// Binds the tab and close buttons, once.
  void Start() override;
  /// Pauses a level under it, follows the hint count, shows the energy counter.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Ref<engine::GameObject>>* TabsOf(StorePanel panel);
  engine::GameObject* ContentOf(StorePanel panel) const;
  void ShowHints();
};

}  // namespace game
