#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class Canvas;
class GameObject;

#define ENGINE_UI_TAP_RESULTS(X) X(Clicked, 0) X(NotFound, 1) X(Blocked, 2) X(NotInteractable, 3)

/// Pointer and touch input for the widget trees of the running canvases: hit testing, press,
/// release, click and drag, and the selected object. Positions are in UI space (pixels, origin
/// at the bottom left, y up). The frontend sets the screen size and feeds pointer events between
/// frames; every pointer id (mouse, each finger) is tracked on its own.
///
/// Hit testing finds the top-most running graphic with raycastTarget under the point: canvases
/// by sort order, inside a canvas later siblings above earlier ones and children above their
/// parent. Inactive objects, subtrees under a canvas group that does not block raycasts, and
/// children of a mask outside the mask's rect are passed over.
class EventSystem : public EngineSystem {
 public:
  ENGINE_NESTED_ENUM(TapResult, int, ENGINE_UI_TAP_RESULTS)

  /// The pointer id scripted taps use.
  static constexpr int kScriptPointerId = -100;

  /// The world's event system, created on first use.
  static EventSystem& Get(World& world);

  Vec2 screenSize() const { return screenSize_; }
  /// Non-positive sizes are ignored.
  void SetScreenSize(const Vec2& size);
  /// Pixels a pointer must move before a press becomes a drag.
  float pixelDragThreshold = 10;

  /// The last interactable widget pressed; a press anywhere else clears it.
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }

  void PointerDown(int pointerId, const Vec2& position);
  void PointerMove(int pointerId, const Vec2& position);
  void PointerUp(int pointerId, const Vec2& position);
  /// Lets go of every pointer without clicking (the window lost focus).
  void CancelPointers();
  bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }

  /// The object whose graphic a pointer at this position hits, or null.
  GameObject* Raycast(const Vec2& position) const;
  /// The object a press at this position goes to: the nearest from the hit one up that takes
  /// presses or clicks.
  GameObject* PressTargetAt(const Vec2& position) const;

  /// An active widget on a running canvas by name or by a path of names ("Panel/Close", matched
  /// from the end). Among several, one a tap at its centre would press and that is interactable
  /// comes first, then any interactable one, then the top-most.
  GameObject* FindWidget(std::string_view nameOrPath) const;
  /// Presses and releases a pointer at the centre of the widget, through the same hit testing as
  /// a finger. Clicked when the press reached the widget (or the button it is part of).
  TapResult Tap(std::string_view nameOrPath);

  /// The running root canvases in drawing order, bottom first.
  std::vector<Canvas*> canvases() const;

 private:
  friend class Canvas;
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  struct Pointer {
    Ref<GameObject> press;
    Ref<GameObject> drag;
    Vec2 pressPosition{0, 0};
    Vec2 position{0, 0};
    bool dragging = false;
    bool eligibleForClick = true;
  };
  void Release(int pointerId, const Vec2& position, bool allowClick);
  GameObject* HitTree(GameObject& object, const UiLayout& layout, const Vec2& point, bool blocks) const;

  Vec2 screenSize_{1280, 720};
  Ref<GameObject> selected_;
  std::vector<std::pair<Ref<Canvas>, uint64_t>> canvases_;
  uint64_t nextCanvasOrder_ = 0;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
