#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LevelSelectionIcon;

/// The level selection screen: one icon per level in a horizontal list, scrolled to the player's
/// progress; tapping an icon starts its level; arrows page the list; a watch-ad button unlocks
/// the next level for rewarded advertisements.
class LevelSelection : public engine::Component {
 public:
  static constexpr const char* kAdsCounterSetKey = "SetAdsCounter";
  static constexpr const char* kAdsWatchedPrefix = "AdsWatched";
  static constexpr double kArrowSeconds = 0.3;

  static void Describe(engine::TypeBuilder<LevelSelection>& t);

  /// Where the arrows take the list from horizontal position x.
  static float NextTarget(float x) { return x + 0.1f > 0.9f ? 1.0f : x + 0.1f; }
  static float PreviousTarget(float x) { return x - 0.2f < 0.1f ? 0.0f : x - 0.2f; }

  void StartLevel();
  void UnlockLevelOnAd();
  void UnlockLevel();
  void NextClicked();
  void PreviousClicked();
  /// The delayed second pass of a showing: every icon renamed and re-checked without set-up.
  void RenameIcons();

  static inline engine::Ref<LevelSelection> Instance;

  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> scrollRectNextBtn, scrollRectPreviousBtn;
  engine::Ref<engine::ScrollRect> levelsScrollRect;
  engine::Ref<engine::Text> hintBottleLbl;
  engine::Ref<LevelSelectionIcon> currentLevelSelectionIcon;
  std::vector<engine::Ref<engine::GameObject>> WatchAdBtn;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine SetUp();
  int LevelCount();
  void Recheck(int index, bool setUp);
  void SetUpAsCurrent(int index);
  void OnScroll(engine::Vec2 position);
  void ShowHints();
  void OnRewarded();
  void ShowWatchAdButtons();
  void Arrow(float target);
};

}  // namespace game
