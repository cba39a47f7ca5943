#pragma once
// A small widget tree for tests: one canvas on an 800 x 600 screen at one pixel per canvas unit,
// and widgets placed by their bottom-left corner and size inside a parent.
#include <string>

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::test {

class UiTestScene {
 public:
  UiTestScene() : events(EventSystem::Get(world)) {
    events.SetScreenSize({800, 600});
    canvasObject = world.CreateGameObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  }

  /// An object with a rect from `min` of size `size` in the parent's rect, with an image unless
  /// told otherwise.
  GameObject* Panel(const std::string& name, Vec2 min, Vec2 size, GameObject* parent = nullptr, bool image = true) {
    GameObject* o = world.CreateGameObject(name, (parent ? parent : canvasObject)->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = min;
    rt->sizeDelta = size;
    if (image) o->AddComponent<Image>();
    return o;
  }

  /// A button that counts its clicks.
  Button* AddButton(const std::string& name, Vec2 min, Vec2 size, GameObject* parent = nullptr) {
    Button* b = Panel(name, min, size, parent)->AddComponent<Button>();
    b->onClick.Subscribe([this, b] { lastClicked = b; ++clicks; });
    return b;
  }

  void Tap(Vec2 at, int pointer = 0) {
    events.PointerDown(pointer, at);
    events.PointerUp(pointer, at);
  }

  World world;
  EventSystem& events;
  GameObject* canvasObject;
  Canvas* canvas;
  Button* lastClicked = nullptr;
  int clicks = 0;
};

}  // namespace engine::test
