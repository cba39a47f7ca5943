#pragma once
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

#define ENGINE_UI_CANVAS_SCALE_MODES(X) X(ConstantPixelSize, 0) X(ScaleWithScreenSize, 1)

/// Root of a widget tree drawn over the whole screen. Its rect is the screen, in canvas units:
/// pixels divided by the scale factor. Canvases draw in increasing sort order (equal orders: the
/// one enabled later on top). A canvas inside another canvas's tree is laid out as part of it.
class Canvas : public Component {
 public:
  ENGINE_NESTED_ENUM(ScaleMode, int, ENGINE_UI_CANVAS_SCALE_MODES)

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  /// The screen size the widgets were authored for (ScaleWithScreenSize).
  Vec2 referenceResolution{1920, 1080};
  /// 0 scales with the width, 1 with the height, between them a logarithmic blend.
  float matchWidthOrHeight = 0;
  /// Pixels per canvas unit with ConstantPixelSize.
  float scaleFactor = 1;
  int sortOrder = 0;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortOrder", &Canvas::sortOrder);
  }

  /// Pixels per canvas unit on a screen of this size.
  float ScaleFor(const Vec2& screenSize) const;
  /// The frame and rect the canvas gives its children on a screen of this size.
  UiLayout LayoutFor(const Vec2& screenSize) const;
  /// No canvas above it in the object tree.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
