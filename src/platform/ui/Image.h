#pragma once
#include <algorithm>
#include <string>

#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/ui/Graphic.h"

namespace engine {

#define ENGINE_UI_IMAGE_TYPES(X) X(Simple, 0) X(Sliced, 1) X(Filled, 2)
#define ENGINE_UI_FILL_METHODS(X) X(Horizontal, 0) X(Vertical, 1) X(Radial90, 2) X(Radial180, 3) X(Radial360, 4)

/// A picture (by asset name) drawn in the rect, tinted by the colour. A Filled image shows only
/// the fraction fillAmount of itself, cut by the fill method from the fill origin.
class Image : public Graphic {
 public:
  ENGINE_NESTED_ENUM(Type, int, ENGINE_UI_IMAGE_TYPES)
  ENGINE_NESTED_ENUM(FillMethod, int, ENGINE_UI_FILL_METHODS)

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Edge or corner the fill starts from: 0 left/bottom, counting around as the renderer defines.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Graphic::Describe(t);
    t.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in content
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
  }

  /// 0..1 (content outside that range reads clamped).
  float fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }
  void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
