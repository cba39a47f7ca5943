#pragma once
#include <memory>

#include "core/SingeltonBase.h"
#include "platform/AsyncOperation.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;

/// The screen router on the persistent main canvas. It follows the game state: `GamePlay` loads
/// the gameplay scene on top of the menu scene and leaving it unloads it; inside a level it runs
/// the level's intro and opens the objective screen, which creates the level's content. The menu
/// screens and the in-level panels it shows and hides come with those screens.
class MenuManager : public SingeltonBase<MenuManager> {
 public:
  static constexpr const char* kGamePlayScene = "GamePlayScene";

  static void Describe(engine::TypeBuilder<MenuManager>& t);

  /// Shows the new state's screen and hides the previous one's (subscribed while enabled).
  void OnGameStateChangeHandler();
  /// Plays the current level's intro (or outro) and then opens the objective (or complete) screen.
  void PlayLevelVideo(bool isIntro);
  /// Creates the current level's content from the catalogue and records it with the level controller.
  void ObjectiveScreen();
  /// Opens the pause panel and stops the level (time scale 0); without a pause panel nothing pauses,
  /// since nothing could resume.
  void PauseScreen();
  /// The level is lost (caught by the scientist when `isEnemyCatch`): the fail panel opens.
  void FailScreen(bool isEnemyCatch);
  /// Watches the pending scene operation: the loading indicator stays up until it is done.
  void Update() override;

  engine::Ref<engine::GameObject> mainCanvas;
  engine::Ref<engine::GameObject> noteObj;   // the dialogue template (inactive)
  engine::Ref<engine::GameObject> loading;   // the loading indicator
  engine::Ref<engine::GameObject> AdLoad;    // the rewarded-ad overlay
  engine::Ref<engine::GameObject> mainMenuObj;         // the main menu screen
  engine::Ref<engine::GameObject> cinematicPlayerObj;  // the video overlay
  engine::Ref<engine::GameObject> storeObj;            // the store screen
  engine::Ref<engine::GameObject> pauseObj, failObj, completedObj;  // the in-level panels
  engine::Ref<engine::GameObject> objectiveObj;        // the objective panel
  engine::Ref<engine::GameObject> inventoryObj;        // the in-game inventory store

  engine::Ref<GameManager> gameManager;
  std::shared_ptr<engine::AsyncOperation> temp;  // the scene load or unload under way
  bool isPowerUpSkip = false;  // the current level's intro was shown before
  bool isRewardSkip = false;   // the current level's outro was shown before
  bool isEnemyCatch = false;   // the open fail panel follows a catch

 protected:
  /// Keeps the canvas across scene loads; the first Instance access finds it by lookup.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AfterVideo();
};

}  // namespace game
