#pragma once
#include "core/SingeltonBase.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;

/// The coin button's two looks on the main canvas: the menu look, and the play look while the
/// game state is GamePlay.
class GoldCoinsHandler : public SingeltonBase<GoldCoinsHandler> {
 public:
  GoldCoinsHandler() = default;
  GoldCoinsHandler(const GoldCoinsHandler&) = default;
  ~GoldCoinsHandler() override;

  static void Describe(engine::TypeBuilder<GoldCoinsHandler>& t);

  /// The play look.
  void EnableGameplayCoins();
  /// The menu look.
  void EnableMenuCoins();
  /// Follows the game state: the play look in GamePlay, the menu look otherwise.
  void OnGameStateChangeHandler();

  engine::Ref<engine::GameObject> coinsObjectMenu;
  engine::Ref<engine::GameObject> coinsObjectGameplay;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLook(bool gameplay);

  engine::Ref<GameManager> gameManager_;
};

}  // namespace game
