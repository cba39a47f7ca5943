#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// Base of the widgets a pointer presses (Button, Toggle): interactable flag, target graphic,
/// pressed state and the tint the renderer applies to the target graphic. A press on an
/// interactable one makes it the event system's selected object.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Selectable() = default;
  Selectable(const Selectable& other);

  bool interactable = true;
  /// The image that shows the state; the image on the same object when left empty.
  Ref<Image> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
  }

  /// interactable, and every canvas group above lets it interact.
  bool IsInteractable() const;
  /// A pointer holds it down.
  bool isPressed() const { return pressedBy_ != kNoPointer; }
  /// The tint for drawing: disabled, pressed or normal.
  Color CurrentTint() const;

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 private:
  static constexpr int kNoPointer = -1 << 30;
  int pressedBy_ = kNoPointer;
};

}  // namespace engine
