#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

/// The arrows of the store's tools list: each glides the list half a view on, and an arrow hides
/// at its end of the list.
class ShopToolsTab : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ShopToolsTab>& t);

  void NextClicked();
  void PreviousClicked();
  /// A change of the list's position; `position` is its normalised position.
  void OnScroll(engine::Vec2 position);

  engine::Ref<engine::ScrollRect> toolsScrollRect;
  engine::Ref<engine::GameObject> scrollRectNextBtn, scrollRectPreviousBtn;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GlideTo(float target);
};

}  // namespace game
