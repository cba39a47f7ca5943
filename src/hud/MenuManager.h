#pragma once

#include "core/SingeltonBase.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace game {

/// The screen router on the persistent main canvas. For now it holds the objects other parts
/// reach through it (the canvas, the dialogue template, the overlays); showing and hiding the
/// screens by game state comes with the screens themselves.
class MenuManager : public SingeltonBase<MenuManager> {
 public:
  static void Describe(engine::TypeBuilder<MenuManager>& t);

  engine::Ref<engine::GameObject> mainCanvas;
  engine::Ref<engine::GameObject> noteObj;   // the dialogue template (inactive)
  engine::Ref<engine::GameObject> loading;   // the loading indicator
  engine::Ref<engine::GameObject> AdLoad;    // the rewarded-ad overlay

 protected:
  /// Keeps the canvas across scene loads; the first Instance access finds it by lookup.
  void Awake() override;
};

}  // namespace game
