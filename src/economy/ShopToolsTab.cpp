/*
 * Moves a horizontal tools list by arrow buttons and shows or hides the arrows by its normalised
 * position, 0 to 1. A click works out a target and GlideTo animates the list there; the position
 * changes come back through OnScroll, which updates the arrows. Clicks are bound once in Start,
 * while the scroll event is bound and released with each enable and disable.
 */
#include "economy/ShopToolsTab.h"

#include "platform/GameObject.h"
#include "platform/tween/ScrollTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace game {

namespace {
// The two ends serve both as the limits where an arrow hides and as the limits past which a
// click's target snaps to the very end.
constexpr float kNextEnd = 0.8f;
constexpr float kPreviousEnd = 0.2f;
constexpr float kStep = 0.5f;
constexpr double kGlideSeconds = 0.3;
}  // namespace

void ShopToolsTab::Describe(engine::TypeBuilder<ShopToolsTab>& t) {
  t.Field("toolsScrollRect", &ShopToolsTab::toolsScrollRect)
      .Field("scrollRectNextBtn", &ShopToolsTab::scrollRectNextBtn)
      .Field("scrollRectPreviousBtn", &ShopToolsTab::scrollRectPreviousBtn)
      .Operation("NextClicked", &ShopToolsTab::NextClicked)
      .Operation("PreviousClicked", &ShopToolsTab::PreviousClicked);
}

void ShopToolsTab::Start() {
  if (scrollRectNextBtn)
    if (auto* next = scrollRectNextBtn->GetComponent<engine::Button>()) next->onClick.Subscribe(this, &ShopToolsTab::NextClicked);
  if (scrollRectPreviousBtn)
    if (auto* previous = scrollRectPreviousBtn->GetComponent<engine::Button>())
      previous->onClick.Subscribe(this, &ShopToolsTab::PreviousClicked);
}

void ShopToolsTab::OnEnable() {
  if (engine::ScrollRect* view = toolsScrollRect.Get()) {
    view->SetHorizontalNormalizedPosition(0);
    view->onValueChanged.Subscribe(this, &ShopToolsTab::OnScroll);
  }
  // The list was reset before OnScroll was subscribed, so the arrows are set by hand to match
  // position 0.
  if (scrollRectPreviousBtn) scrollRectPreviousBtn->SetActive(false);
  if (scrollRectNextBtn) scrollRectNextBtn->SetActive(true);
}

void ShopToolsTab::OnDisable() {
  if (engine::ScrollRect* view = toolsScrollRect.Get()) view->onValueChanged.Unsubscribe(this, &ShopToolsTab::OnScroll);
}

void ShopToolsTab::OnScroll(engine::Vec2 position) {
  const float x = position.x;
  if (x >= kNextEnd) {
    if (scrollRectNextBtn) scrollRectNextBtn->SetActive(false);
  } else if (x <= kPreviousEnd) {
    // At either end the opposite arrow is left as it was; both return once the position lies
    // strictly between 0.2 and 0.8.
    if (scrollRectPreviousBtn) scrollRectPreviousBtn->SetActive(false);
  } else {
    if (scrollRectNextBtn) scrollRectNextBtn->SetActive(true);
    if (scrollRectPreviousBtn) scrollRectPreviousBtn->SetActive(true);
  }
}

void ShopToolsTab::NextClicked() {
  engine::ScrollRect* view = toolsScrollRect.Get();
  if (!view) return;
  float target = view->horizontalNormalizedPosition() + kStep;
  // From 0.4 the sum is 0.9, which becomes 1, so no short remainder is left to scroll; from 0 the
  // target stays 0.5.
  if (target > kNextEnd) target = 1;
  GlideTo(target);
}

void ShopToolsTab::PreviousClicked() {
  engine::ScrollRect* view = toolsScrollRect.Get();
  if (!view) return;
  float target = view->horizontalNormalizedPosition() - kStep;
  if (target < kPreviousEnd) target = 0;
  GlideTo(target);
}

// Callers must have checked that the list exists, since it is used here without a test. Any
// movement still under way is stopped first, or it would compete with the tween.
void ShopToolsTab::GlideTo(float target) {
  engine::ScrollRect* view = toolsScrollRect.Get();
  view->StopMovement();
  engine::TweenHorizontalPosition(*view, target, kGlideSeconds);
}

}  // namespace game
