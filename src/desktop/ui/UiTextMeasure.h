#pragma once
#include <string_view>

namespace engine {

/// How wide text comes out in the interface's fonts: what text layout needs of them.
class UiTextMeasure {
 public:
  virtual ~UiTextMeasure() = default;
  /// Pixels one line of UTF-8 text covers at a font size in pixels.
  virtual float Width(std::string_view text, float pixelSize, bool bold) const = 0;
  /// Pixels from one line's top to the next line's.
  virtual float LineHeight(float pixelSize) const { return pixelSize; }
};

}  // namespace engine
