#pragma once
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ControlPanel;
class EnemyAI;

/// The in-level heads-up display: the hint bar with the current sub-objective and its hints typed
/// out letter by letter, the sub-objective progression the level scripts report, the hint button,
/// short and information messages over the controls, the alert vignette, the inset showing the
/// scientist's camera, the overall progress bar, the pause button and the hand-off to the
/// end-of-level screens.
class UIManager : public engine::Component {
 public:
  /// How many of the last messages lastMessages keeps.
  static constexpr size_t kKeptMessages = 16;
  /// Seconds between two nudges of the hint bar.
  static constexpr double kAnimateHintPeriod = 20;
  /// Seconds until the hint button is nudged again after a press.
  static constexpr double kHintButtonDelay = 20;
  /// Seconds the task picture's pop-up copy stays.
  static constexpr double kTaskPopUpSeconds = 1.5;
  /// What each cleared level adds to the progress bar.
  static constexpr float kProgressPerLevel = 0.052f;

  UIManager() = default;
  UIManager(const UIManager&) = default;
  /// A world frees its objects without disabling them: the hint listener goes here as well.
  ~UIManager() override;

  static void Describe(engine::TypeBuilder<UIManager>& t);

  /// Mission scripts report a finished sub-objective with true; the HUD starts with false. Moves
  /// on (when finished) and shows the current sub-objective with a fresh hint queue.
  void UpdateHints(bool isSubCompleted);
  /// The hint button: spends one hint on the next hint of the queue, or opens the hint store
  /// when the player has none.
  void HintButtonClicked();
  /// A copy of `messageMiniPrefab` under the control panel, showing `message`.
  void MiniMessage(std::string_view message);
  /// The same with `messageInfoPrefab` (an item's information text).
  void MiniInfoMessage(std::string_view message);
  /// The alert vignette as the scientist comes near: near, middle and far.
  void ChangeAlertEffect();
  void ChangeAlertEffectMid();
  void ChangeAlertEffect0();
  /// Ends the level: won, the characters go and the outro leads to the complete panel; lost, the
  /// fail panel opens without the caught animation.
  void IsLevelCompleted(bool isCompleted);
  /// After a revive: the new scientist, the control panel re-attached and shown again.
  void ReAssignReferences();
  /// Resume from pause: the scientist's camera inset closes.
  void CameraResume();
  /// The inset and its toggle: exactly one of them shows; the scientist's render camera runs only
  /// while the inset shows.
  void EnemyCameraToggle();
  /// The hint bar's nudge (repeating) and the hint button's (delayed).
  void AnimateHint();
  void AnimateHintButton();
  /// Types the hint bar's current text letter by letter.
  engine::Routine ShowText();
  /// Starts ShowText, stopping a typewriter still running.
  void TypeHintBar();
  /// The in-level tool store's entries: greyed and fixed (tutorial) or usable (other levels).
  void LockInventoryStore();
  void UnlockInventoryStore();
  /// The scientist's camera that draws into the inset's texture; null when he has none.
  engine::Camera* EnemyRenderCamera() const;

  /// The texts of the last messages shown, oldest first.
  const std::deque<std::string>& lastMessages() const { return lastMessages_; }
  /// The last IsLevelCompleted answer; empty while the level runs.
  std::optional<bool> levelOutcome() const { return levelOutcome_; }

  /// The current HUD.
  static inline engine::Ref<UIManager> Instance;

  engine::Ref<ControlPanel> controlPanelObj;
  engine::Ref<engine::GameObject> enemyCameraRender;
  engine::Ref<engine::GameObject> enemyCameraToggle;
  engine::Ref<engine::GameObject> pauseGameButton;
  engine::Ref<engine::GameObject> hintButton;
  engine::Ref<engine::GameObject> messageMiniPrefab;
  engine::Ref<engine::GameObject> messageInfoPrefab;
  engine::Ref<engine::Text> hintBottleLbl;
  engine::Ref<engine::Text> hintLbl;
  engine::Ref<engine::GameObject> offScreenIndicator;
  engine::Ref<engine::GameObject> HintBar;
  engine::Ref<engine::GameObject> HintText;
  engine::Ref<engine::GameObject> AlertEffect;
  /// The tutorial's level script; set only in the tutorial level.
  engine::Ref<engine::Component> TutorialLevel;
  engine::Ref<EnemyAI> enemyController;
  /// The hints not yet shown for the current sub-objective.
  std::deque<std::string> queueHint;
  /// Index of the current sub-objective in the level's hint list, from 0.
  int currentMiniLevel = 0;
  engine::Ref<engine::Image> enemyRenderImage;
  std::array<std::string, 5> messagesApplaud{"Wowww!", "Marvellous!", "Greatttt!", "Awwwwhh Yeah", "Amazinggg!"};
  /// The task picture's pop-up copy.
  engine::Ref<engine::GameObject> anim;
  /// Seconds between typed letters.
  float Delay = 0.01f;
  std::string fullText;
  std::string currentText;
  engine::Ref<engine::Image> taskImage;
  engine::Ref<engine::Image> progressBarImage;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowMessage(const engine::GameObject* prefab, std::string_view message);
  void PauseButtonClicked();
  void ShowHintCount();
  void HideTaskPopUp();
  void WireButtons();
  void TakeScientist();
  void SetAlert(float red, std::string_view clip);
  void SetInventoryStoreLocked(bool locked);
  void LockShopButton();
  engine::Routine ReferenceRoutine();
  /// The tutorial's level script on the current level object, or null outside the tutorial.
  engine::Component* TutorialScript() const;

  std::deque<std::string> lastMessages_;
  std::optional<bool> levelOutcome_;
  engine::RoutineHandle typewriter_;
};

}  // namespace game
