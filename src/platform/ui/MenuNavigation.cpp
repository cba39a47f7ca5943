/*
 * Works the menus from keys: Update turns key presses into Move, Submit and Cancel, and each of
 * these builds a fresh list of candidates before acting. The selection itself lives in
 * EventSystem, shared with the pointer. highlighted_ only remembers the widget chosen here, so the
 * highlight disappears as soon as something else is selected.
 */
#include "platform/ui/MenuNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

namespace engine {

namespace {
Vec2 CentreOf(const Selectable& widget) { return RectTransform::ScreenRectOf(*widget.gameObject()).center(); }
}  // namespace

MenuNavigation& MenuNavigation::Get(World& world) {
  if (MenuNavigation* existing = world.GetSystem<MenuNavigation>()) return *existing;
  return world.AddSystem<MenuNavigation>(world);
}

GameObject* MenuNavigation::highlighted() const {
  const EventSystem* events = world_.GetSystem<EventSystem>();
  GameObject* object = highlighted_.Get();
  return events && object && events->currentSelectedGameObject() == object ? object : nullptr;
}

// Hit tests each widget's centre, so keys reach only what a press there would reach. A button
// covered by a dialogue drops out because the press goes elsewhere.
std::vector<Selectable*> MenuNavigation::Candidates() const {
  std::vector<Selectable*> out;
  const EventSystem* events = world_.GetSystem<EventSystem>();
  if (!events) return out;
  for (Selectable* widget : world_.FindObjectsOfType<Selectable>()) {
    if (!widget->isActiveAndEnabled() || !widget->IsInteractable()) continue;
    if (events->PressTargetAt(CentreOf(*widget)) == widget->gameObject()) out.push_back(widget);
  }
  return out;
}

// A selected widget that has since been covered or disabled is not among the candidates, so it
// counts as no selection and Move starts again from the middle.
Selectable* MenuNavigation::SelectedCandidate(const std::vector<Selectable*>& candidates) const {
  const EventSystem* events = world_.GetSystem<EventSystem>();
  const GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  for (Selectable* widget : candidates)
    if (widget->gameObject() == selected) return widget;
  return nullptr;
}

// Both are set together, since highlighted() returns the widget only while the two agree.
void MenuNavigation::Select(Selectable& widget) {
  EventSystem::Get(world_).SetSelectedGameObject(widget.gameObject());
  highlighted_ = widget.gameObject();
}

bool MenuNavigation::Move(const Vec2& direction) {
  const std::vector<Selectable*> candidates = Candidates();
  if (candidates.empty()) return false;
  Selectable* current = SelectedCandidate(candidates);
  if (!current) {
    // The first step only shows where the selection starts: the widget nearest the middle; of
    // two as near, the later (a dialogue's last button, its answer).
    const Vec2 middle = EventSystem::Get(world_).screenSize() * 0.5f;
    Selectable* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Selectable* widget : candidates) {
      const float distance = glm::length(CentreOf(*widget) - middle);
      // Half a pixel of slack makes near ties go to the later widget.
      if (distance <= nearestDistance + 0.5f) {
        nearest = widget;
        // Keeps the smallest distance so ties cannot creep outwards: after 100 and 100.4, a widget
        // at 100.8 is refused, though it would pass against 100.4.
        nearestDistance = std::min(distance, nearestDistance);
      }
    }
    Select(*nearest);
    return true;
  }
  const Vec2 from = CentreOf(*current);
  // `direction` must not be zero, as normalising it would give NaN.
  const Vec2 way = glm::normalize(direction);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* widget : candidates) {
    if (widget == current) continue;
    const Vec2 delta = CentreOf(*widget) - from;
    const float along = glm::dot(delta, way);
    if (along < 1) continue;  // not that way
    // With `way` of length 1 the cross product is the sideways distance in pixels. Moving right, a
    // widget at offset (100, 0) scores 100 and one at (40, 40) scores 40 + 80 = 120, so the
    // farther one in line wins.
    const float across = std::fabs(delta.x * way.y - delta.y * way.x);
    // Straight ahead beats near but off to the side.
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = widget;
    }
  }
  if (!best) return false;
  Select(*best);
  return true;
}

bool MenuNavigation::Submit() {
  Selectable* widget = SelectedCandidate(Candidates());
  if (!widget) return false;
  // A widget selected by the pointer becomes highlighted here too. This comes before the click,
  // whose handlers may change the menu.
  highlighted_ = widget->gameObject();
  if (auto* button = dynamic_cast<Button*>(widget)) {
    button->Click();
    return true;
  }
  if (auto* toggle = dynamic_cast<Toggle*>(widget)) {
    toggle->SetIsOn(!toggle->isOn());
    return true;
  }
  return false;
}

// Looks for a button whose key is "Escape" among the candidates; the selection plays no part.
bool MenuNavigation::Cancel() {
  // Of several, the one drawn last: a dialogue's over the screen's.
  Button* back = nullptr;
  for (Selectable* widget : Candidates())
    if (auto* button = dynamic_cast<Button*>(widget); button && button->key == "Escape") back = button;
  if (!back) return false;
  back->Click();
  return true;
}

void MenuNavigation::Update(double) {
  if (!enabled) return;
  const TouchControls* controls = world_.GetSystem<TouchControls>();
  if (!controls) return;
  // The checks are independent, so keys pressed in the same frame all act, in this order: Right
  // with Submit moves first and then presses the widget it landed on.
  if (controls->IsKeyPressed(kUp)) Move({0, 1});
  if (controls->IsKeyPressed(kDown)) Move({0, -1});
  if (controls->IsKeyPressed(kLeft)) Move({-1, 0});
  if (controls->IsKeyPressed(kRight)) Move({1, 0});
  if (controls->IsKeyPressed(kSubmit)) Submit();
  if (controls->IsKeyPressed(kCancel)) Cancel();
}

}  // namespace engine
