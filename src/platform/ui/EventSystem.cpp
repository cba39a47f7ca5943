/*
 * Turns pointer positions into handler calls on objects. Raycast tries the root canvases from the
 * top down and HitTree finds the object under the point; from there the nearest object with a
 * suitable running component takes the press, click or drag. PointerDown stores the press and drag
 * objects in pointers_, and PointerMove and Release work from that entry, so moving over other
 * objects does not redirect a drag or a release. Handlers may call back into the system, so its
 * state is updated before they run. FindWidget and Tap use the same path by name.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// The running components of an object that take events of kind H.
template <class H>
std::vector<H*> HandlersOn(const GameObject& object) {
  // The list is complete before the caller invokes a handler, so a handler that adds components
  // does not disturb the walk over components().
  std::vector<H*> out;
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled())
      if (H* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  return out;
}

template <class H>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The nearest object from `object` up its ancestors that takes events of kind H.
template <class H>
GameObject* FindHandlerObject(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Drops empty pieces: "/Panel//Close/" gives Panel and Close, and "/" gives nothing. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Compares from the last name upward: for "Panel/Close" the object must be Close and its direct
// parent Panel, with no level skipped. The null check covers a path longer than the chain of
// ancestors.
bool MatchesPath(const GameObject& object, const std::vector<std::string_view>& parts) {
  const GameObject* o = &object;
  for (size_t i = parts.size(); i-- > 0; o = o->parent())
    if (!o || o->name() != parts[i]) return false;
  return true;
}

// Collects matching active objects, top-most (last drawn) first.
void CollectMatches(GameObject& object, const std::vector<std::string_view>& parts, std::vector<GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  const auto& children = object.children();
  // Children are added before their parent and later siblings before earlier ones, the order in
  // which HitTree tries them.
  for (size_t i = children.size(); i-- > 0;) CollectMatches(*children[i], parts, out);
  if (MatchesPath(object, parts)) out.push_back(&object);
}

// A press on `press` counts as a press of `widget`: the same object or the widget is inside it.
bool Reaches(const GameObject* press, const GameObject& widget) {
  // A label inside a button counts as reached when the button takes the press. The reverse does
  // not hold: a press taken by something inside the widget is not a press of the widget.
  return press && (press == &widget || widget.transform()->IsChildOf(press->transform()));
}

const Selectable* RunningSelectable(const GameObject& object) {
  for (Selectable* s : object.GetComponents<Selectable>())
    if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::Get(World& world) {
  if (EventSystem* existing = world.GetSystem<EventSystem>()) return *existing;
  return world.AddSystem<EventSystem>();
}

void EventSystem::SetScreenSize(const Vec2& size) {
  if (size.x > 0 && size.y > 0) screenSize_ = size;
}

// --- Canvases ----------------------------------------------------------------------------

void EventSystem::AddCanvas(Canvas& canvas) {
  // Removing first prevents a double entry and gives a canvas that is enabled again a new, higher
  // order number, which puts it on top of its equals.
  RemoveCanvas(canvas);
  canvases_.emplace_back(&canvas, nextCanvasOrder_++);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
  // Entries whose canvas no longer exists are cleared out along the way.
  std::erase_if(canvases_, [&](const auto& entry) { return !entry.first || entry.first.Get() == &canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
  std::vector<std::pair<Canvas*, uint64_t>> running;
  for (const auto& [ref, order] : canvases_)
    if (Canvas* c = ref.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) running.emplace_back(c, order);
  // std::sort does not keep equal elements in place, so the registration number has to break ties.
  std::sort(running.begin(), running.end(), [](const auto& a, const auto& b) {
    if (a.first->sortOrder != b.first->sortOrder) return a.first->sortOrder < b.first->sortOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> out;
  out.reserve(running.size());
  for (const auto& entry : running) out.push_back(entry.first);
  return out;
}

// --- Hit testing ---------------------------------------------------------------------------

GameObject* EventSystem::HitTree(GameObject& object, const UiLayout& layout, const Vec2& point, bool blocks) const {
  if (!object.activeInHierarchy()) return nullptr;
  bool groupsBlock = true, ignoreParents = false;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    groupsBlock = groupsBlock && g->blocksRaycasts;
    ignoreParents = ignoreParents || g->ignoreParentGroups;
  }
  // A group that ignores its parents discards the inherited answer but not those of groups on the
  // same object. With false inherited, an ignoring group that blocks gives true; a second group
  // here that does not block makes it false again.
  blocks = (ignoreParents || blocks) && groupsBlock;

  const UiRect rect = layout.screenRect();
  // Tested before the children are visited, because a child may reach outside the mask's rect and
  // would otherwise still be hit there.
  if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->isActiveAndEnabled() && !rect.Contains(point))
    return nullptr;

  const auto& children = object.children();
  // The children are searched even when blocks is false, since a group further down may ignore its
  // parents and block again. They are also searched when the point is outside this object's rect,
  // as only a mask confines them.
  for (size_t i = children.size(); i-- > 0;) {
    GameObject& child = *children[i];
    if (!child.activeInHierarchy()) continue;
    const UiLayout childLayout = RectTransform::ChildLayout(layout, child, screenSize_);
    if (GameObject* hit = HitTree(child, childLayout, point, blocks)) return hit;
  }
  if (!blocks || !rect.Contains(point)) return nullptr;
  for (const Graphic* g : object.GetComponents<Graphic>())
    if (g->isActiveAndEnabled() && g->raycastTarget) return &object;
  return nullptr;
}

GameObject* EventSystem::Raycast(const Vec2& position) const {
  const std::vector<Canvas*> list = canvases();
  // The list is in drawing order, so walking it backwards lets the top canvas answer first.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Canvas* canvas = *it;
    if (GameObject* hit = HitTree(*canvas->gameObject(), canvas->LayoutFor(screenSize_), position, true)) return hit;
  }
  return nullptr;
}

GameObject* EventSystem::PressTargetAt(const Vec2& position) const {
  GameObject* hit = Raycast(position);
  // A press handler anywhere up the chain wins over a nearer click handler. PointerDown chooses in
  // the same order, and the two must agree for FindWidget and Tap to predict a press correctly.
  if (GameObject* press = FindHandlerObject<PointerDownHandler>(hit)) return press;
  return FindHandlerObject<PointerClickHandler>(hit);
}

// --- Pointers ------------------------------------------------------------------------------

void EventSystem::PointerDown(int pointerId, const Vec2& position) {
  // The old press still gets its OnPointerUp and a running drag its OnEndDrag, but no click,
  // before the entry is replaced.
  if (pointers_.count(pointerId)) Release(pointerId, position, false);  // its release was lost

  GameObject* hit = Raycast(position);
  // A press outside the selected widget deselects it; the pressed widget may then select itself.
  if (FindHandlerObject<Selectable>(hit) != selected_.Get()) selected_.Reset();

  Pointer pointer;
  pointer.pressPosition = pointer.position = position;
  // The drag object is looked up separately from the press object, so a button inside a draggable
  // list can take the press while the list waits for movement.
  pointer.drag = FindHandlerObject<DragHandler>(hit);
  GameObject* press = FindHandlerObject<PointerDownHandler>(hit);
  if (!press) press = FindHandlerObject<PointerClickHandler>(hit);
  pointer.press = press;
  // Stored before the handlers run, so that one calling CancelPointers or PointerUp finds this
  // press.
  pointers_[pointerId] = pointer;

  if (press) {
    const PointerEventData event{pointerId, position, position, {0, 0}};
    for (PointerDownHandler* h : HandlersOn<PointerDownHandler>(*press)) h->OnPointerDown(event);
  }
}

void EventSystem::PointerMove(int pointerId, const Vec2& position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  // The delta is taken from the last position, so it must be computed before that position is
  // overwritten.
  const PointerEventData event{pointerId, position, pointer.pressPosition, position - pointer.position};
  pointer.position = position;
  GameObject* drag = pointer.drag.Get();
  if (!drag) return;
  std::vector<DragHandler*> handlers = HandlersOn<DragHandler>(*drag);
  if (handlers.empty()) return;

  if (!pointer.dragging) {
    // One handler that wants the threshold is enough to hold back the drag for all handlers on the
    // object.
    const bool threshold = std::any_of(handlers.begin(), handlers.end(), [](DragHandler* h) { return h->UseDragThreshold(); });
    const Vec2 moved = position - pointer.pressPosition;
    // Compares squared lengths. With a threshold of 10, a move of (6, 7) gives 85 against 100 and
    // waits, while (6, 8) gives exactly 100 and starts the drag.
    if (threshold && glm::dot(moved, moved) < pixelDragThreshold * pixelDragThreshold) return;
    pointer.dragging = true;
    // The drag takes the pointer over from a different pressed object: that one is let go unclicked.
    GameObject* press = pointer.press.Get();
    // An object that takes both the press and the drag keeps its press.
    if (press != drag) {
      pointer.press.Reset();
      pointer.eligibleForClick = false;
      if (press)
        for (PointerUpHandler* h : HandlersOn<PointerUpHandler>(*press)) h->OnPointerUp(event);
    }
    // The drag starts where the pointer went down, so the content follows the whole movement.
    const PointerEventData begin{pointerId, pointer.pressPosition, pointer.pressPosition, {0, 0}};
    for (DragHandler* h : HandlersOn<DragHandler>(*drag)) h->OnBeginDrag(begin);
    // The handlers may have released the pointer or destroyed the object.
    it = pointers_.find(pointerId);
    // The entry is looked up again because a released pointer is gone from the map, and one
    // pressed anew may have a different drag object.
    if (it == pointers_.end() || it->second.drag.Get() != drag) return;
  }
  for (DragHandler* h : HandlersOn<DragHandler>(*drag)) h->OnDrag(event);
}

void EventSystem::PointerUp(int pointerId, const Vec2& position) { Release(pointerId, position, true); }

void EventSystem::Release(int pointerId, const Vec2& position, bool allowClick) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  const Pointer pointer = it->second;
  // Works on a copy and erases the entry first, so a handler that releases or cancels this pointer
  // again finds nothing and no event is sent twice.
  pointers_.erase(it);
  const PointerEventData event{pointerId, position, pointer.pressPosition, position - pointer.position};

  // Chosen before OnPointerUp runs, so what those handlers move or hide cannot change where the
  // click lands.
  GameObject* clickTarget = nullptr;
  if (allowClick && pointer.eligibleForClick && pointer.press)
    clickTarget = FindHandlerObject<PointerClickHandler>(Raycast(position));

  if (GameObject* press = pointer.press.Get())
    for (PointerUpHandler* h : HandlersOn<PointerUpHandler>(*press)) h->OnPointerUp(event);
  // Reading the reference again skips the click if an up handler destroyed the object. The
  // comparison also means that a press object without a click handler gets no click, and neither
  // does an ancestor that has one.
  if (clickTarget && clickTarget == pointer.press.Get())
    for (PointerClickHandler* h : HandlersOn<PointerClickHandler>(*clickTarget)) h->OnPointerClick(event);
  if (pointer.dragging)
    if (GameObject* drag = pointer.drag.Get())
      for (DragHandler* h : HandlersOn<DragHandler>(*drag)) h->OnEndDrag(event);
}

void EventSystem::CancelPointers() {
  std::vector<std::pair<int, Vec2>> down;
  // Release erases from pointers_, so the ids are copied out first. Passing each pointer's own
  // last position makes the delta zero.
  for (const auto& [id, pointer] : pointers_) down.emplace_back(id, pointer.position);
  for (const auto& [id, position] : down) Release(id, position, false);
}

// --- Widgets by name -------------------------------------------------------------------------

GameObject* EventSystem::FindWidget(std::string_view nameOrPath) const {
  const std::vector<std::string_view> parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  std::vector<GameObject*> matches;
  const std::vector<Canvas*> list = canvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it) CollectMatches(*(*it)->gameObject(), parts, matches);
  if (matches.empty()) return nullptr;

  // First choice: a match whose centre is not covered by something else. A press object without a
  // running Selectable counts as interactable, as there is nothing to refuse the press.
  for (GameObject* m : matches) {
    const GameObject* press = PressTargetAt(RectTransform::ScreenRectOf(*m).center());
    if (!Reaches(press, *m)) continue;
    const Selectable* s = RunningSelectable(*press);
    if (!s || s->IsInteractable()) return m;
  }
  // Second choice: covered matches, judged by a Selectable on the match itself and not on an
  // ancestor.
  for (GameObject* m : matches)
    if (const Selectable* s = RunningSelectable(*m); s && s->IsInteractable()) return m;
  return matches.front();
}

EventSystem::TapResult EventSystem::Tap(std::string_view nameOrPath) {
  GameObject* widget = FindWidget(nameOrPath);
  if (!widget) {
    Log::Warning("ui", "tap: no active widget '", nameOrPath, "'");
    return TapResult::NotFound;
  }
  // Everything the result depends on is worked out before the press, because the handlers may
  // move, disable or destroy the widget.
  const Vec2 centre = RectTransform::ScreenRectOf(*widget).center();
  GameObject* hit = Raycast(centre);
  GameObject* press = PressTargetAt(centre);
  const bool reaches = Reaches(press, *widget);
  const Selectable* selectable = reaches ? RunningSelectable(*press) : nullptr;
  const bool interactable = !selectable || selectable->IsInteractable();

  // The pointer events are sent even when the widget is covered or not interactable, so whatever
  // lies on top receives the press, as it would from a finger.
  PointerDown(kScriptPointerId, centre);
  PointerUp(kScriptPointerId, centre);

  if (!reaches) {
    Log::Warning("ui", "tap '", nameOrPath, "': ", hit ? "'" + hit->name() + "' is" : std::string("nothing is"),
                 " on top at its centre");
    return TapResult::Blocked;
  }
  if (!interactable) {
    Log::Info("ui", "tap '", nameOrPath, "': not interactable");
    return TapResult::NotInteractable;
  }
  return TapResult::Clicked;
}

}  // namespace engine
