#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/SingeltonBase.h"
#include "economy/Store.h"
#include "platform/AsyncOperation.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

class CanvasMain;
class EngeryBarManager;
class GameManager;
class Note;

/// The screen router on the persistent main canvas. It follows the game state: each change shows
/// the new state's screen and hides the previous one's, `GamePlay` loads the gameplay scene on top
/// of the menu scene and leaving it unloads it. Inside a level it plays the level's intro and
/// outro videos and opens the objective, pause, fail, complete and level reward screens.
class MenuManager : public SingeltonBase<MenuManager> {
 public:
  static constexpr const char* kGamePlayScene = "GamePlayScene";
  static constexpr const char* kVideoFolder = "LevelVideos";

  static void Describe(engine::TypeBuilder<MenuManager>& t);

  /// Shows the new state's screen and hides the previous one's (subscribed while enabled).
  void OnGameStateChangeHandler();
  /// Plays the current level's intro (or outro) and then opens the objective (or complete) screen.
  void PlayLevelVideo(bool isIntro);
  /// Creates the current level's content from the catalogue, records it with the level controller
  /// and opens the objective panel.
  void ObjectiveScreen();
  /// Opens the complete panel and, on a level's first completion, the level reward screen.
  void CompleteScreen();
  /// Opens the fail panel, with the revive button when the scientist caught the player.
  void FailScreen(bool isEnemyCatch);
  /// Opens the pause panel and stops the level (time scale 0).
  void PauseScreen();
  /// The reward of a level's first completion, claimed by a rewarded advertisement.
  void LevelRewardScreen();
  /// The store with its coins, hint or energy panel.
  void CoinScreen();
  void HintScreen();
  void EnergyScreen();
  /// Marks the listed tools in use and shows the in-game inventory store.
  void InGameInventoryScreen(const std::vector<std::string>& list);
  void TurnCoinsActive(bool isActive);
  void TurnEnergyActive(bool isActive);
  /// Refreshes the anger meter; the flag is not used.
  void TurnAngerMeterActive(bool isActive);
  /// Ends the video on display at once.
  void SkipVideo();
  void IsFirstLaunch();
  void ActiveDailyRewardPanel();
  void ActiveFreeCoinsPanel();
  /// The rewarded-ad overlay on (time stops) and off (time runs).
  void AdLoadMethod();
  void AdLoadMethodOff();
  /// The level reward screen's buttons.
  void CloseBtn();
  void ClaimBtn();
  /// Watches the pending scene operation: the loading indicator stays up until it is done.
  void Update() override;

  /// The screens shown since the run began, by object name, oldest first.
  const std::vector<std::string>& screensShown() const { return screensShown_; }
  /// The in-level panel opened last (objective, pause, fail, complete or level reward).
  engine::GameObject* lastPanel() const { return lastPanel_.Get(); }
  /// The level video files started since the run began.
  const std::vector<std::string>& videosPlayed() const { return videosPlayed_; }

  engine::Ref<engine::GameObject> mainCanvas;
  engine::Ref<engine::GameObject> mainMenuObj, levelSelectionObj, spinWheelObj, settingsObj, storeObj, dailyRewardObj,
      getFreeCoinsObj;
  engine::Ref<engine::GameObject> noteObj;   // the dialogue template (inactive)
  engine::Ref<engine::GameObject> pauseObj, failObj, completedObj;  // the in-level panels
  engine::Ref<engine::GameObject> objectiveObj;        // the objective panel
  engine::Ref<engine::GameObject> inventoryObj;        // the in-game inventory store
  engine::Ref<engine::GameObject> cinematicPlayerObj;  // the video overlay
  engine::Ref<engine::GameObject> loading;             // the loading indicator
  engine::Ref<engine::GameObject> AdLoad;              // the rewarded-ad overlay
  engine::Ref<engine::GameObject> level5RewardObj;     // the level reward screen

  engine::Ref<GameManager> gameManager;
  engine::Ref<EngeryBarManager> timeManager;
  engine::Ref<CanvasMain> canvasMain;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::shared_ptr<engine::AsyncOperation> temp;  // the scene load or unload under way
  engine::Ref<engine::GameObject> videSkipButton;
  bool isPowerUpSkip = false;  // the current level's intro was shown before
  bool isRewardSkip = false;   // the current level's outro was shown before

  engine::Ref<engine::Button> closeBtn, claimBtn;
  std::vector<std::string> rewardsImages;  // one picture per level, index = level - 1
  engine::Ref<engine::Image> rewardObjImage;
  engine::Ref<engine::Text> itemQuantity;
  bool isClaimButtonReward = false;
  engine::Ref<Note> congratulationsPopup;

 protected:
  /// Keeps the canvas across scene loads and takes the canvas, the meter and the video player.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowScreen(engine::Ref<engine::GameObject>& screen);
  /// The store screen on (when it is not) with `panel` selected, with sound.
  void ShowStore(Store::StorePanel panel);
  void PlayVideo(const std::string& file);
  void OnVideoPrepared(engine::VideoPlayer& player);
  void OnVideoEnded(engine::VideoPlayer& player);
  void AfterVideo();
  void OnRewardClaimed();
  void OnCongratulationsOk();
  void EnableCloseButton();
  void StopLevelSounds();
  void AdLog(const std::string& text);

  std::vector<std::string> screensShown_;
  std::vector<std::string> videosPlayed_;
  engine::Ref<engine::GameObject> lastPanel_;
  bool rewardButtonsWired_ = false;
};

}  // namespace game
