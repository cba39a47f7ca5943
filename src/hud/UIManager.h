#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ControlPanel;
class EnemyAI;

/// The in-level heads-up display, so far with what the player and interaction code use: the short
/// and the information messages, the hint bar's label and animator, the hint button, the task
/// picture, the alert vignette and the hand-off at the level's end.
class UIManager : public engine::Component {
 public:
  /// How many of the last messages lastMessages keeps.
  static constexpr size_t kKeptMessages = 16;

  static void Describe(engine::TypeBuilder<UIManager>& t);

  /// A copy of `messageMiniPrefab` under the control panel, showing `message`.
  void MiniMessage(std::string_view message);
  /// The same with `messageInfoPrefab` (an item's information text).
  void MiniInfoMessage(std::string_view message);
  /// Ends the level: the control panel is hidden; when completed the characters are torn down;
  /// the scientist character is hidden either way.
  void IsLevelCompleted(bool isCompleted);
  /// After a revive: the new scientist, the control panel re-attached and shown again.
  void ReAssignReferences();
  /// Closes the scientist's camera inset (the pause panel's resume).
  void CameraResume();

  /// The texts of the last messages shown, oldest first.
  const std::deque<std::string>& lastMessages() const { return lastMessages_; }
  /// The last IsLevelCompleted answer; empty while the level runs.
  std::optional<bool> levelOutcome() const { return levelOutcome_; }

  /// The current HUD.
  static inline engine::Ref<UIManager> Instance;

  engine::Ref<ControlPanel> controlPanelObj;
  engine::Ref<engine::GameObject> hintButton;
  engine::Ref<engine::GameObject> messageMiniPrefab;
  engine::Ref<engine::GameObject> messageInfoPrefab;
  engine::Ref<engine::Text> hintLbl;
  engine::Ref<engine::GameObject> offScreenIndicator;
  engine::Ref<engine::GameObject> HintBar;
  engine::Ref<engine::GameObject> AlertEffect;
  engine::Ref<engine::Image> taskImage;
  engine::Ref<EnemyAI> enemyController;
  /// Index of the current sub-objective in the level's hint list, from 0.
  int currentMiniLevel = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowMessage(const engine::GameObject* prefab, std::string_view message);

  std::deque<std::string> lastMessages_;
  std::optional<bool> levelOutcome_;
};

}  // namespace game
