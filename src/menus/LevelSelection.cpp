/*
 * Runs a horizontal list of level icons: it marks them by the player's progress, scrolls to that
 * progress, starts a clicked level and unlocks levels for rewarded ads. Start wires the buttons,
 * while OnEnable subscribes to outside events and refreshes the list on each showing.
 * UserPrefs::player holds the progress that the refreshes read and UnlockLevel advances. Icon
 * objects are named by their index, and StartLevel reads the level back from that name, so the
 * naming has to come before a click.
 */
#include "menus/LevelSelection.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "hud/MenuManager.h"
#include "menus/LevelSelectionIcon.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/ScrollTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

// A missing parent or marker is passed over, so an icon need not have every marker.
void Show(engine::Transform* parent, const char* child, bool on) {
  if (!parent) return;
  if (engine::Transform* marker = parent->Find(child)) marker->gameObject()->SetActive(on);
}

// Follows child indices downward: {1, 0} is the first child of the second child. A null start or a
// step with too few children gives null.
engine::Transform* ChildAt(engine::Transform* parent, std::initializer_list<int> path) {
  for (int index : path) {
    if (!parent || index >= parent->childCount()) return nullptr;
    parent = parent->GetChild(index);
  }
  return parent;
}

// Each index has its own stored counter; index 3 gives "AdsWatched3".
std::string CounterKey(int index) { return std::string(LevelSelection::kAdsWatchedPrefix) + std::to_string(index); }

}  // namespace

void LevelSelection::Describe(engine::TypeBuilder<LevelSelection>& t) {
  t.Field("content", &LevelSelection::content)
      .Field("backBtn", &LevelSelection::backBtn)
      .Field("scrollRectNextBtn", &LevelSelection::scrollRectNextBtn)
      .Field("scrollRectPreviousBtn", &LevelSelection::scrollRectPreviousBtn)
      .Field("levelsScrollRect", &LevelSelection::levelsScrollRect)
      .Field("hintBottleLbl", &LevelSelection::hintBottleLbl)
      .Field("WatchAdBtn", &LevelSelection::WatchAdBtn)
      .Operation("UnlockLevelOnAd", &LevelSelection::UnlockLevelOnAd)
      .Operation("UnlockLevel", &LevelSelection::UnlockLevel)
      .Operation("RenameIcons", &LevelSelection::RenameIcons);
}

int LevelSelection::LevelCount() {
  // The smaller count wins, so loops up to it stay within both the level list and the icons.
  // Without content it is 0, which keeps those loops from touching the null reference.
  const int levels = static_cast<int>(LevelManager::Instance(world())->levels.size());
  return content ? std::min(levels, content->childCount()) : 0;
}

void LevelSelection::Start() { StartCoroutine(SetUp()); }

engine::Routine LevelSelection::SetUp() {
  if (backBtn) backBtn->onClick.Subscribe([this] {
      GameManager::Instance(world())->ChangeState(GameState::MainMenu, SoundState::BackClicked);
    });
  if (scrollRectNextBtn) scrollRectNextBtn->onClick.Subscribe(this, &LevelSelection::NextClicked);
  if (scrollRectPreviousBtn) scrollRectPreviousBtn->onClick.Subscribe(this, &LevelSelection::PreviousClicked);
  for (int i = 0; i < LevelCount(); ++i) {
    engine::Transform* icon = content->GetChild(i);
    icon->gameObject()->SetName(std::to_string(i));
    // The button sits on a child of the icon, which is why StartLevel looks at the parent of the
    // selected object for the number.
    if (engine::Transform* picture = icon->Find("DefaultImg"))
      if (auto* button = picture->gameObject()->GetComponent<engine::Button>())
        button->onClick.Subscribe(this, &LevelSelection::StartLevel);
    Recheck(i, true);
  }
  co_return;
}

void LevelSelection::OnEnable() {
  MenuManager* router = MenuManager::Registered(world());
  if (router) router->TurnCoinsActive(true);
  // This has to come before the Recheck loop below: SetUpAsCurrent raises the scroll event, and
  // OnScroll sets the arrows from it.
  if (levelsScrollRect) levelsScrollRect->onValueChanged.Subscribe(this, &LevelSelection::OnScroll);
  UserPrefs::OnHintStateChange.Subscribe(this, &LevelSelection::ShowHints);
  ShowHints();
  UserPrefs::player.LevelCleared = 20;
  engine::Log::Debug("ui", "AllLevelsCompletionStatus before level tag updates: ",
                     static_cast<int64_t>(UserPrefs::player.AllLevelsCompletionStatus));
  if (router) router->TurnEnergyActive(false);
  Instance = this;
  AdsManager::OnRewardedAdShown().Subscribe(this, &LevelSelection::OnRewarded);
  // The counters are seeded with 2 ads only once. The flag stored beside them keeps later showings
  // from resetting a level whose ads are partly watched.
  if (engine::PreferenceStore* prefs = UserPrefs::store(); prefs && prefs->GetInt(kAdsCounterSetKey, 0) == 0) {
    for (size_t j = 0; j <= WatchAdBtn.size(); ++j) prefs->SetInt(CounterKey(static_cast<int>(j)), 2);
    prefs->SetInt(kAdsCounterSetKey, 1);
    prefs->Save();
  }
  // It reads the counters, so it follows the seeding.
  ShowWatchAdButtons();
  for (int i = 0; i < LevelCount(); ++i) {
    Recheck(i, true);
    engine::Log::Debug("ui", "Restate");
  }
  Invoke("RenameIcons", 0.5);
}

void LevelSelection::OnDisable() {
  // Takes back the 1.1 scale that SetUpAsCurrent gave this icon, before the reference to it is
  // dropped.
  if (LevelSelectionIcon* icon = currentLevelSelectionIcon.Get())
    if (engine::Transform* picture = icon->GetIconImage()) picture->SetLocalScale(engine::Vec3(1));
  currentLevelSelectionIcon = nullptr;
  if (levelsScrollRect) levelsScrollRect->onValueChanged.Unsubscribe(this, &LevelSelection::OnScroll);
  UserPrefs::OnHintStateChange.Unsubscribe(this, &LevelSelection::ShowHints);
  // Left subscribed, a hidden screen would go on counting rewards.
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &LevelSelection::OnRewarded);
}

void LevelSelection::RenameIcons() {
  for (int i = 0; i < LevelCount(); ++i) {
    content->GetChild(i)->gameObject()->SetName(std::to_string(i));
    Recheck(i, false);
  }
}

void LevelSelection::ShowHints() {
  if (hintBottleLbl) hintBottleLbl->text = std::to_string(UserPrefs::player.Hint);
}

// The checks run in order and a later one overwrites markers set by an earlier one, so their order
// matters. With setUp the list may also scroll to this icon; callers go through the indices
// upward, so the last icon that qualifies decides the final position. RenameIcons passes false and
// leaves the scroll position alone.
void LevelSelection::Recheck(int index, bool setUp) {
  engine::Transform* icon = content ? content->GetChild(index) : nullptr;
  if (!icon) return;
  const int cleared = UserPrefs::player.LevelCleared;
  if (IsLevelCompleted(UserPrefs::player.AllLevelsCompletionStatus, index)) {
    Show(icon, "Completed", true);
    Show(icon, "Locked", false);
  } else {
    Show(icon, "Completed", false);
    Show(icon, "Locked", false);
    if (setUp) SetUpAsCurrent(index);
  }
  if (cleared >= index) {
    Show(icon, "Completed", false);
    Show(icon, "Locked", false);
    if (setUp) SetUpAsCurrent(index);
  }
  if (index == cleared + 1) {
    Show(icon, "Completed", false);
    if (engine::Transform* locked = icon->Find("Locked"))
      if (auto* image = locked->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
  }
}

void LevelSelection::SetUpAsCurrent(int index) {
  engine::ScrollRect* view = levelsScrollRect.Get();
  engine::Transform* icon = content ? content->GetChild(index) : nullptr;
  if (!view || !icon) return;
  // The ends use fixed positions: index 0 puts the list at its start, and 18 or more at its end.
  // The indices between are centred by measurement.
  if (index <= 0) {
    view->SetHorizontalNormalizedPosition(0);
  } else if (index >= 18) {
    view->SetHorizontalNormalizedPosition(1);
  } else if (auto* list = content->gameObject()->GetComponent<engine::RectTransform>()) {
    // The icon comes to the view's reference point, measured in the list's parent space.
    auto* parent = content->parent() ? content->parent()->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    auto* viewRect = view->gameObject()->GetComponent<engine::RectTransform>();
    auto* iconRect = icon->gameObject()->GetComponent<engine::RectTransform>();
    if (parent && viewRect && iconRect) {
      const float iconX = parent->ScreenToLocal(iconRect->ScreenRect().center()).x;
      const float viewX = parent->ScreenToLocal(viewRect->ScreenRect().center()).x;
      // Both centres are in the same space, so their difference is the distance to move: an icon
      // at 500 with the view at 200 shifts the list by -300.
      list->anchoredPosition.x -= iconX - viewX;
    }
  }
  // Writing anchoredPosition bypasses the scroll view's own setters, so the event is raised by
  // hand to bring the arrows up to date.
  view->onValueChanged.Raise(view->normalizedPosition());
  auto* current = icon->gameObject()->GetComponent<LevelSelectionIcon>();
  currentLevelSelectionIcon = current;
  if (current)
    if (engine::Transform* picture = current->GetIconImage()) picture->SetLocalScale(engine::Vec3(1.1f));
}

void LevelSelection::OnScroll(engine::Vec2 position) {
  const float x = position.x;
  auto show = [](engine::Ref<engine::Button>& arrow, bool on) {
    // Scroll events come in quick succession, so the object is switched only when its state
    // differs.
    if (arrow && arrow->gameObject()->activeSelf() != on) arrow->gameObject()->SetActive(on);
  };
  // From 0.5 on only the previous arrow shows, above 0.1 and below 0.5 both do, and up to 0.1 only
  // the next one: 0.3 shows both.
  if (x >= 0.5f) {
    show(scrollRectNextBtn, false);
    show(scrollRectPreviousBtn, true);
  } else {
    show(scrollRectNextBtn, true);
    show(scrollRectPreviousBtn, x > 0.1f);
  }
}

void LevelSelection::Arrow(float target) {
  if (!levelsScrollRect) return;
  // Leftover momentum from a drag would pull against the tween.
  levelsScrollRect->StopMovement();
  engine::TweenHorizontalPosition(*levelsScrollRect, target, kArrowSeconds);
}

void LevelSelection::NextClicked() {
  // From 0.3 the list goes to 0.4; from 0.85 the sum passes 0.9, so it goes right to 1.
  if (levelsScrollRect) Arrow(NextTarget(levelsScrollRect->horizontalNormalizedPosition()));
}

void LevelSelection::PreviousClicked() {
  // Back steps are twice as long: 0.5 goes to 0.3, while 0.25 would land below 0.1 and goes to 0.
  if (levelsScrollRect) Arrow(PreviousTarget(levelsScrollRect->horizontalNormalizedPosition()));
}

void LevelSelection::StartLevel() {
  // The click handler gets no argument, so the clicked icon is found through the event system's
  // selection.
  engine::GameObject* selected = engine::EventSystem::Get(world()).currentSelectedGameObject();
  engine::Log::Debug("ui", "fsfs");
  if (!selected || !selected->transform()->parent()) return;
  const std::string& name = selected->transform()->parent()->gameObject()->name();
  int level = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
  // The whole name has to be a number: "12" starts level 12, while an empty name or "12a" does
  // nothing.
  if (ec != std::errc() || end != name.data() + name.size()) return;
  engine::Log::Debug("ui", "Level no is ====================", level);
  AdsManager::Instance(world())->EventLogs("Level Started: " + std::to_string(level));
  AnalyticsManager::Instance(world())->CustomEvent(
      AnalyticsManager::Consts::Level_Start, {{std::string(AnalyticsManager::ParameterLevel), int64_t{level}}});
  GameManager* manager = GameManager::Instance(world());
  manager->ChangeState(SoundState::ButtonClicked);
  // Set before the change to GamePlay, so that whatever reacts to the new state reads the chosen
  // level.
  UserPrefs::player.CurrentLevel = level;
  manager->ChangeState(GameState::GamePlay);
  engine::Log::Debug("ui", "Load Level called ========");
}

void LevelSelection::ShowWatchAdButtons() {
  engine::PreferenceStore* prefs = UserPrefs::store();
  const int cleared = UserPrefs::player.LevelCleared;
  for (size_t i = 0; i < WatchAdBtn.size(); ++i) {
    engine::GameObject* button = WatchAdBtn[i].Get();
    if (!button) continue;
    // Only the button whose index equals LevelCleared is shown: with 3 cleared, that is button 3.
    // A value beyond the list hides them all.
    const bool shown = static_cast<int>(i) == cleared;
    button->SetActive(shown);
    if (!shown) continue;
    if (engine::Transform* count = ChildAt(button->transform(), {1, 0}))
      if (auto* label = count->gameObject()->GetComponent<engine::Text>())
        label->text = std::to_string(prefs ? prefs->GetInt(CounterKey(static_cast<int>(i)), 0) : 0);
    if (engine::Transform* caption = ChildAt(button->transform(), {2, 0}))
      if (auto* label = caption->gameObject()->GetComponent<engine::Text>()) label->color = engine::Color{1, 1, 1, 1};
  }
}

// This only asks for the ad. The reward arrives later through OnRewardedAdShown and is handled in
// OnRewarded.
void LevelSelection::UnlockLevelOnAd() {
  GameManager::Instance(world())->ChangeState(SoundState::LikeUsButton);
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void LevelSelection::OnRewarded() {
  engine::PreferenceStore* prefs = UserPrefs::store();
  if (!prefs) return;
  const int cleared = UserPrefs::player.LevelCleared;
  // One reward takes one off the current level's counter. Starting at 2, the first ad stores 1 and
  // returns below; the second stores 0 and goes on to unlock. Saving at once keeps a half-paid
  // level across a restart.
  const int left = prefs->GetInt(CounterKey(cleared), 0) - 1;
  prefs->SetInt(CounterKey(cleared), left);
  prefs->Save();
  if (cleared >= 0 && static_cast<size_t>(cleared) < WatchAdBtn.size() && WatchAdBtn[static_cast<size_t>(cleared)])
    if (engine::Transform* count = ChildAt(WatchAdBtn[static_cast<size_t>(cleared)]->transform(), {1, 0}))
      if (auto* label = count->gameObject()->GetComponent<engine::Text>()) label->text = std::to_string(left);
  if (left > 0) return;
  // Sent before UnlockLevel, which can raise CurrentLevel, so the text carries the number from
  // before the unlock.
  AnalyticsManager::Instance(world())->CustomEvent(
      AnalyticsManager::Consts::Level_Completed,
      {{std::string(AnalyticsManager::ParameterLevelEnd),
        std::string(" Level Completed: ") + std::to_string(UserPrefs::player.CurrentLevel)}});
  UnlockLevel();
  GameManager::Instance(world())->CreateDialogue(nullptr, "Congratulations", "You have successfully unlocked a level.",
                                                 {Note::ButtonType::Ok});
}

void LevelSelection::UnlockLevel() {
  // There is no level after the last one to move on to.
  UserPrefs::player.CurrentLevel = std::min(UserPrefs::player.CurrentLevel + 1, UserPrefs::kLastLevel);
  UserPrefs::player.LevelCleared += 1;
  UserPrefs::SavePlayerData();
  // Both refreshes read LevelCleared and so must follow its increase. The button of the next index
  // then appears with a counter of its own.
  ShowWatchAdButtons();
  RenameIcons();
}

}  // namespace game
